/*
 * Turns the argument list into CommandOptions. Each argument is read as --name, as /name (the
 * Windows form, lower-cased), or as -h or -?, then split at its first "=" into a name and a value.
 * The name is looked up in the Options table, which also says whether a value is needed. The first
 * error returns at once as Mode::Wrong with the reason in error. After the loop, help wins over
 * version, then the pairings are checked, and the mode becomes Answers only when an answers file
 * was given, otherwise it stays Walk.
 */
#include "commandoptions.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct Option
{
    const char *name;
    bool takesValue;
};

// "?" is reached as "/?" or "--?" and shares the canonical name "help"; "-h" and "-?" bypass this
// table.
constexpr std::array<Option, 7> Options{{
    {"answers", true},
    {"save-answers", true},
    {"no-start", false},
    {"log", true},
    {"help", false},
    {"version", false},
    {"?", false},
}};

} // namespace

CommandOptions CommandOptions::parse(const QStringList &arguments)
{
    CommandOptions options;
    // Sets the mode and reason on options and returns a copy, so each error site can return it
    // directly.
    const auto wrong = [&options](const QString &why) {
        options.mode = Mode::Wrong;
        options.error = why;
        return options;
    };
    bool help = false;
    bool version = false;
    QStringList seen;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString body;
        bool windowsForm = false;
        if (argument.startsWith(QLatin1String("--"))) {
            body = argument.sliced(2);
        } else if (argument.startsWith(QLatin1Char('/')) && argument.size() > 1) {
            body = argument.sliced(1);
            windowsForm = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("-?")) {
            body = QStringLiteral("help");
        } else {
            return wrong(QStringLiteral("unexpected argument \"%1\"").arg(argument));
        }
        QString name = body;
        std::optional<QString> value;
        // Only the first "=" splits: "--log=a=b" gives name "log" and value "a=b".
        const qsizetype equals = body.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            name = body.first(equals);
            value = body.sliced(equals + 1);
        }
        // Windows' own form: case does not matter there.
        if (windowsForm)
            name = name.toLower();
        // Only the Windows form was lower-cased, so "--Answers" is an unknown option while
        // "/Answers" is accepted.
        const auto *option = std::find_if(Options.begin(), Options.end(),
                                          [&name](const Option &o) { return name == QLatin1String(o.name); });
        if (option == Options.end())
            return wrong(QStringLiteral("unknown option \"%1\"").arg(argument));
        const QString canonical = QLatin1String(option->name) == QLatin1String("?")
                                      ? QStringLiteral("help")
                                      : QLatin1String(option->name);
        // Duplicates are found by canonical name: "/? --help" or "--log a /LOG=b" is rejected as
        // given twice.
        if (seen.contains(canonical))
            return wrong(QStringLiteral("--%1 is given twice").arg(canonical));
        seen.append(canonical);
        if (option->takesValue) {
            if (!value) {
                // Without "=", the next argument is taken as the value whatever it looks like:
                // "--log --help" logs to a file named "--help", and i skips past it.
                if (i + 1 >= arguments.size())
                    return wrong(QStringLiteral("--%1 needs a file name").arg(canonical));
                value = arguments.at(++i);
            }
            // An empty value, as in "--answers=", is refused like a missing one.
            if (value->isEmpty())
                return wrong(QStringLiteral("--%1 needs a file name").arg(canonical));
        } else if (value) {
            return wrong(QStringLiteral("--%1 takes no value").arg(canonical));
        }
        // Dereferencing value is sound here, since every option that takes a value has passed the
        // checks above.
        if (canonical == QLatin1String("answers"))
            options.answersFile = *value;
        else if (canonical == QLatin1String("save-answers"))
            options.saveAnswersFile = *value;
        else if (canonical == QLatin1String("log"))
            options.logFile = *value;
        else if (canonical == QLatin1String("no-start"))
            options.noStart = true;
        else if (canonical == QLatin1String("help"))
            help = true;
        else if (canonical == QLatin1String("version"))
            version = true;
    }
    // Help and version are decided before the pairings, so "--help --answers a --save-answers b"
    // returns Help with no error.
    if (help) {
        options.mode = Mode::Help;
        return options;
    }
    if (version) {
        options.mode = Mode::Version;
        return options;
    }
    if (!options.answersFile.isEmpty() && !options.saveAnswersFile.isEmpty())
        return wrong(QStringLiteral("--answers and --save-answers do not go together"));
    if (options.noStart && options.answersFile.isEmpty())
        return wrong(QStringLiteral("--no-start goes only with --answers"));
    // Otherwise the mode stays Walk, possibly with saveAnswersFile and logFile set.
    if (!options.answersFile.isEmpty())
        options.mode = Mode::Answers;
    return options;
}

QString CommandOptions::usage()
{
    return QStringLiteral("Usage: VantorelWizard [--save-answers FILE] [--log FILE]\n"
                          "       VantorelWizard --answers FILE [--no-start] [--log FILE]\n"
                          "\n"
                          "Without options the wizard walks you through Vantorel's settings.\n"
                          "\n"
                          "  --answers FILE       Apply the answers in FILE without any window, as a walk\n"
                          "                       with those choices that is finished would, then start\n"
                          "                       Vantorel.  Needs no display.\n"
                          "  --no-start           With --answers: do not start Vantorel afterwards.\n"
                          "  --save-answers FILE  When the walk is finished with Next on its last page,\n"
                          "                       write the choices made to FILE, as an answers file.\n"
                          "  --log FILE           Write the program's messages to FILE as well.\n"
                          "  --help, -h, /?       Show this text.\n"
                          "  --version            Show the version.\n"
                          "\n"
                          "On Windows each option may also be written /answers=FILE, /no-start, ...\n"
                          "\n"
                          "Exit codes of --answers:\n"
                          "  0  the answers were applied\n"
                          "  1  the answers are wrong, or the command line is: nothing was written\n"
                          "  2  the settings store refused the write: nothing was written\n"
                          "  3  a wizard is open for this user: nothing was written\n"
                          "  4  the answers were applied, but Vantorel could not be started\n");
}
