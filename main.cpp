#include "controls/placement.h"
#include "controls/twips.h"
#include "msgbox/messageboxokonly.h"
#include "platform/applicationstart.h"
#include "platform/desktophost.h"
#include "platform/desktopsingleinstance.h"
#include "platform/qsettingsstore.h"
#include "platform/regionalformats.h"
#include "platform/screenscale.h"
#include "version.h"
#include "window/frmwizard.h"
#include "window/wizarddefinition.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> app = ApplicationStart::create(argc, argv);
    QApplication::setApplicationName(QStringLiteral(VANTOREL_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION_SHOWN));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_INTERNAL_NAME));

    // A second start writes nothing and starts nothing: the first wizard
    // comes to the front instead.  (The caption finds it on Windows.)
    DesktopSingleInstance instance(QStringLiteral("Vantorel Wizard"));
    if (!instance.Claim())
        return 0;

    // The window is drawn at the desktop's scale, or at the largest below it
    // at which it is seen whole; that is settled before it is first shown.
    ScreenScale::fitEveryScreen(QSize(Twips::toPixels(WizardDefinition::ClientWidth),
                                      Twips::toPixels(WizardDefinition::ClientHeight)));

    DesktopHost host;
    QSettingsStore store;
    const RegionalFormats formats;
    MessageBoxOKOnly messageBox;
    FrmWizard wizard(host, store, formats, messageBox);
    instance.OnRaiseAsked([&wizard] {
        wizard.setWindowState(wizard.windowState() & ~Qt::WindowMinimized);
        wizard.show();
        wizard.raise();
        wizard.activateWindow();
    });
    wizard.Form_Load();
    Placement::centreOnScreen(wizard);
    wizard.show();
    return QApplication::exec();
}
