#include "controls/datetimepicker.h"
#include "controls/placement.h"
#include "controls/twips.h"
#include "msgbox/messageboxokonly.h"
#include "platform/applicationstart.h"
#include "platform/consolelines.h"
#include "platform/desktophost.h"
#include "platform/desktopsingleinstance.h"
#include "platform/hanforms.h"
#include "platform/openwizards.h"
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
#include "wizard/answersfile.h"
#include "wizard/answersrecorder.h"
#include "wizard/answersrun.h"
#include "wizard/commandoptions.h"
#include "wizard/languagechoice.h"
#include "wizard/settingskeys.h"
#include "wizard/steptable.h"
#include "wizard/uitranslation.h"

#include <QApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <QSaveFile>

#include <optional>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace {

void nameTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral(VANTOREL_PRODUCT_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION_SHOWN));
}

QStringList optionsOf(int argc, char **argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    // The wide command line: a file name in any script, whatever the code page.
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    int count = 0;
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            arguments.append(QString::fromWCharArray(wide[i]));
        LocalFree(wide);
    }
#else
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
#endif
    return arguments;
}

void printLines(ConsoleLines &lines, const QString &text, bool error)
{
    const QString whole = text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
    for (const QString &line : whole.split(QLatin1Char('\n'))) {
        if (error)
            lines.err(line);
        else
            lines.out(line);
    }
}

// --answers: no window is made, so no display is needed, and Qt's core
// application is enough.
int applyAnswers(int &argc, char **argv, const CommandOptions &options, ConsoleLines &lines)
{
    // Qt's own remarks (such as a runtime folder it had to make) are not
    // the program's lines; a script reads only those.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QCoreApplication app(argc, argv);
    nameTheApplication();
    DesktopHost host;
#ifdef Q_OS_WIN
    RegistryStore store;
#else
    IniFileStore store;
#endif
    const RegionalFormats formats;
    AnswersRun run({store, host, formats, [] { return OpenWizards::any(); },
                    [&lines](const QString &line) { lines.out(line); },
                    [&lines](const QString &line) { lines.err(line); }});
    return run.Run(options.answersFile, !options.noStart);
}

int walk(int &argc, char **argv, const CommandOptions &options, ConsoleLines *lines)
{
    if (lines)
        ApplicationStart::alsoWriteLineTo([lines](const QString &line) { lines->log(line); });
    // The desktop's language, chosen before the start, which may have to say
    // in it that there is no display.
    const QString language =
        LanguageChoice::choose(QLocale::system().uiLanguages(), LanguageChoice::shipped());
    ApplicationStart::translateLinesBy([&language](const char *reason) {
        return UiTranslation::translated(language, "ApplicationStart", reason);
    });
    HanForms hanForms(language);
    const std::unique_ptr<QApplication> app = ApplicationStart::create(argc, argv);
    hanForms.settle();
    nameTheApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_INTERNAL_NAME));

    // Before any text is made; English loads nothing.
    UiTranslation::install(language);

    // A second start in the same graphical session writes nothing and
    // starts nothing: the first wizard comes to the front instead.  (The
    // caption finds it on Windows.)
    DesktopSingleInstance instance(
        // The window's caption in the language it is shown in.
        QCoreApplication::translate("FrmWizard", "Vantorel Wizard"), {},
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
    RegistryStore platformStore;
#else
    // While a write waits for another program's lock the window repaints,
    // but takes no input that would run more of the wizard meanwhile.
    IniFileStore platformStore({},
                               [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
#endif
    SettingsStore *store = &platformStore;

    // --save-answers: the walk's writes are watched for the choices.
    FrmWizard *shown = nullptr;
    std::optional<AnswersRecorder> recorder;
    if (!options.saveAnswersFile.isEmpty()) {
        const auto picker = [&shown](const QString &key) -> std::optional<PickerValue> {
            const QString name = key == SettingsKeys::Time ? QStringLiteral("dtpScheduleTime")
                                                           : QStringLiteral("dtpScheduleDate");
            const auto *control = shown ? shown->control<DateTimePicker>(name) : nullptr;
            return control ? control->Value() : std::nullopt;
        };
        const auto finished = [&shown] { return shown && shown->CurrentStep() == StepTable::End; };
        const auto save = [file = options.saveAnswersFile, lines](const Answers &answers) {
            QSaveFile out(file);
            if (out.open(QIODevice::WriteOnly) && out.write(AnswersFile::text(answers)) >= 0 && out.commit())
                lines->out(QStringLiteral("VantorelWizard: the choices were saved in %1.").arg(file));
            else
                lines->err(QStringLiteral("VantorelWizard: the choices could not be saved in %1: %2")
                               .arg(file, out.errorString()));
        };
        recorder.emplace(platformStore, AnswersRecorder::Walk{picker, finished, save});
        store = &*recorder;
    }

    const RegionalFormats formats;
    MessageBoxOKOnly messageBox;
    FrmWizard wizard(host, *store, formats, messageBox);
    shown = &wizard;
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

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return walk(argc, argv, {}, nullptr);

    const CommandOptions options = CommandOptions::parse(optionsOf(argc, argv));
    ConsoleLines lines;
    if (!options.logFile.isEmpty()) {
        QString why;
        if (!lines.logTo(options.logFile, &why)) {
            lines.err(
                QStringLiteral("VantorelWizard: the log %1 cannot be written: %2").arg(options.logFile, why));
            return AnswersRun::WrongAnswers;
        }
    }
    switch (options.mode) {
    case CommandOptions::Mode::Help:
        printLines(lines, CommandOptions::usage(), false);
        return 0;
    case CommandOptions::Mode::Version:
        lines.out(QStringLiteral(VANTOREL_INTERNAL_NAME " " VANTOREL_VERSION_SHOWN));
        return 0;
    case CommandOptions::Mode::Wrong:
        lines.err(QStringLiteral("VantorelWizard: ") + options.error);
        printLines(lines, CommandOptions::usage(), true);
        return AnswersRun::WrongAnswers;
    case CommandOptions::Mode::Answers:
        return applyAnswers(argc, argv, options, lines);
    case CommandOptions::Mode::Walk:
        break;
    }
    return walk(argc, argv, options, &lines);
}
