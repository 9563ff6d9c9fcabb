#include "controls/placement.h"
#include "controls/twips.h"
#include "msgbox/messageboxokonly.h"
#include "platform/applicationstart.h"
#include "platform/desktophost.h"
#include "platform/desktopsingleinstance.h"
#ifdef Q_OS_WIN
#include "platform/registrystore.h"
#else
#include "platform/inifilestore.h"
#endif
#include "platform/regionalformats.h"
#include "platform/screenscale.h"
#include "version.h"
#include "window/frmwizard.h"
#include "window/wizarddefinition.h"
#include "wizard/languagechoice.h"
#include "wizard/uitranslation.h"

#include <QApplication>
#include <QLocale>
#include <QProcessEnvironment>

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> app = ApplicationStart::create(argc, argv);
    QApplication::setApplicationName(QStringLiteral(VANTOREL_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION_SHOWN));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_INTERNAL_NAME));

    // The desktop's language, before any text is made; English loads nothing.
    UiTranslation::install(
        LanguageChoice::choose(QLocale::system().uiLanguages(), LanguageChoice::shipped()));

    // A second start in the same graphical session writes nothing and
    // starts nothing: the first wizard comes to the front instead.  (The
    // caption finds it on Windows.)
    DesktopSingleInstance instance(
        QStringLiteral("Vantorel Wizard"), {},
        DesktopSingleInstance::sessionOf(QGuiApplication::platformName(),
                                         QProcessEnvironment::systemEnvironment()));
    if (!instance.Claim())
        return 0;

    // The window is drawn at the desktop's scale, or at the largest below it
    // at which it is seen whole; that is settled before it is first shown.
    ScreenScale::fitEveryScreen(QSize(Twips::toPixels(WizardDefinition::ClientWidth),
                                      Twips::toPixels(WizardDefinition::ClientHeight)));

    DesktopHost host;
    // The wizard ends through the host: the lock and socket go with it.
    host.AtEnd([&instance] { instance.Release(); });
#ifdef Q_OS_WIN
    RegistryStore store;
#else
    // While a write waits for another program's lock the window repaints,
    // but takes no input that would run more of the wizard meanwhile.
    IniFileStore store({}, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
#endif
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
