#include "controls/placement.h"
#include "msgbox/messageboxokonly.h"
#include "platform/desktophost.h"
#include "platform/qsettingsstore.h"
#include "platform/regionalformats.h"
#include "version.h"
#include "window/frmwizard.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(VANTOREL_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION_SHOWN));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_INTERNAL_NAME));

    DesktopHost host;
    QSettingsStore store;
    const RegionalFormats formats;
    MessageBoxOKOnly messageBox;
    FrmWizard wizard(host, store, formats, messageBox);
    wizard.Form_Load();
    Placement::centreOnScreen(wizard);
    wizard.show();
    return app.exec();
}
