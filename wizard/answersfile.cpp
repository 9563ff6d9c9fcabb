/*
 * Turns an answers file's bytes into Answers plus a list of problems, and turns Answers back into
 * such a file. parse decodes the text, then reads the lines into a table of given keys, indexed by
 * the table's own spelling; this is where unknown sections, unknown keys and repeated keys are
 * reported. It then runs one reader per key; each reader either fills Answers or says what is
 * wrong with the value. Last, it applies the schedule page's rules, but only to values that were
 * good on their own. Checker keeps every problem with a line to sort by, so the list follows the
 * file.
 */
#include "answersfile.h"

#include "controls/pickerfield.h"
#include "schedulechoice.h"
#include "schedulepage.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The length is passed because a string_view need not end in a null; the table names are read as
// Latin-1.
QString qs(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Where a key was given, and what with.
struct Given
{
    int line = 0;
    QString key; // as the file spells it
    QString value;
    // Set only once the key's reader accepts the value; the schedule rules skip keys that stay
    // false.
    bool valid = false;
};

class Checker
{
public:
    explicit Checker(const QString &fileName)
        : m_fileName(fileName)
    {}

    void problem(int line, const QString &key, const QString &what)
    {
        // Gives "FILE:LINE: key: what", e.g. "a.ini:7: Day: ...".
        m_problems.append({line, QStringLiteral("%1:%2: %3: %4").arg(m_fileName).arg(line).arg(key, what)});
    }
    void fileProblem(const QString &what)
    {
        m_problems.append({0, m_fileName + QStringLiteral(": ") + what});
    }
    // In the order of the lines, as a reader goes through the file.
    QStringList problems() const
    {
        QList<std::pair<int, QString>> sorted = m_problems;
        // The sort is stable so problems on the same line keep the order they were found in.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QStringList out;
        for (const auto &[line, text] : sorted)
            out.append(text);
        return out;
    }

private:
    QString m_fileName;
    QList<std::pair<int, QString>> m_problems;
};

// "yes" gives 1 and "no" gives 0, in any case; anything else, empty included, gives no value.
std::optional<qint16> yesNo(const QString &value)
{
    if (value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return 1;
    if (value.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        return 0;
    return std::nullopt;
}

// The index in AnswerKeys::Days is the day list's index, e.g. "everyday" gives 7 and "dated" gives
// 8.
std::optional<int> dayIndex(const QString &value)
{
    for (std::size_t i = 0; i < AnswerKeys::Days.size(); ++i) {
        if (value.compare(qs(AnswerKeys::Days[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return std::nullopt;
}

QString quoted(const QString &value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// Only ASCII digits: a regional digit is no part of the format.
const QRegularExpression &dateShape()
{
    // The shape takes only two-digit months and days, so a one-digit month fails here before any
    // calendar check.
    static const QRegularExpression shape(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    return shape;
}

const QRegularExpression &timeShape()
{
    // The seconds group is optional; for "07:30" capture 3 is empty and the seconds become 0.
    static const QRegularExpression shape(QStringLiteral("^([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?$"));
    return shape;
}

// The date picker's value for the date: the picker keeps the midnight of
// its start value, whatever day is picked.
std::optional<PickerValue> dateValue(const QString &value, QString *why)
{
    const QRegularExpressionMatch match = dateShape().match(value);
    if (!match.hasMatch()) {
        *why = quoted(value) + QStringLiteral(" is not a date as YYYY-MM-DD");
        return std::nullopt;
    }
    // QDate is invalid for a day the month lacks, such as day 30 of month 2.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid()) {
        *why = value + QStringLiteral(" is a day that does not exist");
        return std::nullopt;
    }
    const PickerValue picked{date, DateTimePicker::StartValue.time};
    // The bounds are compared as whole picker values, with the picker's start time, through
    // PickerValue's ordering.
    if (picked < PickerField::Earliest || PickerField::Latest < picked) {
        *why = value + QStringLiteral(" is outside the dates the wizard takes, %1 to %2")
                           .arg(PickerField::Earliest.date.toString(Qt::ISODate),
                                PickerField::Latest.date.toString(Qt::ISODate));
        return std::nullopt;
    }
    return picked;
}

// The time picker's value for the time: it keeps the day of its start value.
std::optional<PickerValue> timeValue(const QString &value, QString *why)
{
    const QRegularExpressionMatch match = timeShape().match(value);
    if (!match.hasMatch()) {
        *why = quoted(value) + QStringLiteral(" is not a time as HH:MM or HH:MM:SS");
        return std::nullopt;
    }
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    // The shape allows up to 99 in each field, so "24:00" passes the shape and fails here.
    if (hour > 23 || minute > 59 || second > 59) {
        *why = value + QStringLiteral(" is out of range: 00:00:00 to 23:59:59, on the 24-hour clock");
        return std::nullopt;
    }
    return PickerValue{DateTimePicker::StartValue.date, QTime(hour, minute, second)};
}

} // namespace

namespace AnswersFile {

Parsed parse(const QString &fileName, const QByteArray &bytes)
{
    Checker checker(fileName);
    Parsed parsed;

    // The decoder drops a byte-order mark at the start.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The Stateless flag decodes the whole buffer in one call, so hasError covers all of it; a NUL
    // character marks binary data even in valid UTF-8.
    const QString whole = decoder.decode(bytes);
    if (decoder.hasError() || whole.contains(QChar(0))) {
        checker.fileProblem(QStringLiteral("is not a text file (UTF-8)"));
        // Nothing more is checked: the answers stay the defaults and this is the only problem.
        parsed.problems = checker.problems();
        return parsed;
    }

    // The keys by their lower-case names.
    QHash<QString, QString> keys;
    // Lower-case names lead to the table's spelling, so "memoryshield" finds "MemoryShield"; that
    // spelling is then the key into given.
    for (const auto &[box, key] : AnswerKeys::CheckBoxes)
        keys.insert(qs(key).toLower(), qs(key));
    for (const std::string_view key :
         {AnswerKeys::AutomaticScan, AnswerKeys::Day, AnswerKeys::Date, AnswerKeys::Time})
        keys.insert(qs(key).toLower(), qs(key));

    QHash<QString, Given> given; // by the table's spelling
    // Lines are split on LF alone; the CR of a CRLF line is removed by trimmed().
    const QStringList lines = whole.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i + 1);
        const QString line = lines.at(i).trimmed();
        // A comment sign counts only at the start of a trimmed line; a ';' after the '=' stays
        // part of the value.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // "[ answers ]" is accepted. A wrong section is reported, but the lines after it are
            // still read, and lines before any header count too.
            const QString section = line.mid(1, line.size() - 2).trimmed();
            if (section.compare(qs(AnswerKeys::Section), Qt::CaseInsensitive) != 0)
                checker.problem(number, line, QStringLiteral("unknown section; the only one is [Answers]"));
            continue;
        }
        // The line splits at the first '=', so "Time = 07:30" gives key "Time" and value "07:30",
        // and any later '=' stays in the value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            checker.problem(number, line, QStringLiteral("not a \"key = value\" line"));
            continue;
        }
        const QString spelled = line.first(equals).trimmed();
        const QString value = line.sliced(equals + 1).trimmed();
        const auto known = keys.constFind(spelled.toLower());
        if (known == keys.cend()) {
            checker.problem(number, spelled, QStringLiteral("unknown key"));
            continue;
        }
        // The first value wins; each repeat is reported and dropped.
        if (given.contains(*known)) {
            checker.problem(number, spelled,
                            QStringLiteral("given twice; first on line %1").arg(given.value(*known).line));
            continue;
        }
        given.insert(*known, Given{number, spelled, value, false});
    }

    Answers &answers = parsed.answers;
    // A key left out is never read, so its field in answers keeps the default a walk that only
    // presses Next would leave.
    const auto check = [&](std::string_view name, auto read) {
        const auto found = given.find(qs(name));
        if (found == given.end())
            return;
        QString why;
        if (read(found->value, &why))
            found->valid = true;
        else
            checker.problem(found->line, found->key, why);
    };
    for (std::size_t i = 0; i < AnswerKeys::CheckBoxes.size(); ++i) {
        check(AnswerKeys::CheckBoxes[i].second, [&](const QString &value, QString *why) {
            const auto state = yesNo(value);
            if (state)
                answers.checkBoxes[i] = *state;
            else
                *why = quoted(value) + QStringLiteral(" is not yes or no");
            return state.has_value();
        });
    }
    check(AnswerKeys::AutomaticScan, [&](const QString &value, QString *why) {
        const auto state = yesNo(value);
        if (state)
            answers.automaticScan = *state;
        else
            *why = quoted(value) + QStringLiteral(" is not yes or no");
        return state.has_value();
    });
    check(AnswerKeys::Day, [&](const QString &value, QString *why) {
        const auto index = dayIndex(value);
        if (index)
            answers.day = *index;
        else
            *why = quoted(value) + QStringLiteral(" is not a day: Monday to Sunday, EveryDay or Dated");
        return index.has_value();
    });
    // Empty is a picker left without a value.
    check(AnswerKeys::Date, [&](const QString &value, QString *why) {
        // An empty Date means a picker with no value; reset matches the default.
        if (value.isEmpty()) {
            answers.date.reset();
            return true;
        }
        // A bad date leaves date empty, but valid stays false, so the schedule rules ignore it.
        answers.date = dateValue(value, why);
        return answers.date.has_value();
    });
    check(AnswerKeys::Time, [&](const QString &value, QString *why) {
        if (value.isEmpty()) {
            // An empty Time clears the default start value, which a missing Time key would keep.
            answers.time.reset();
            return true;
        }
        const auto time = timeValue(value, why);
        if (time)
            answers.time = time;
        return time.has_value();
    });
    // Set when any schedule key appears, even with a bad value, since the applier then writes the
    // schedule.
    answers.scheduleGiven = given.contains(qs(AnswerKeys::Day)) || given.contains(qs(AnswerKeys::Date)) ||
                            given.contains(qs(AnswerKeys::Time));

    // The schedule page's rules, where the values they judge are good.  The
    // schedule is written with the scan on, in the last pass or the first.
    const auto valid = [&](std::string_view name) {
        const auto found = given.constFind(qs(name));
        // A key left out counts as good: its default is what the walk would write.
        return found == given.cend() || found->valid;
    };
    const auto where = [&](std::string_view name, std::string_view otherwise) {
        const auto found = given.constFind(qs(name));
        if (found != given.cend())
            return std::pair(found->line, found->key);
        const auto other = given.constFind(qs(otherwise));
        return std::pair(other != given.cend() ? other->line : 0, qs(name));
    };
    // Each rule judges only values that are good themselves.
    if ((answers.automaticScan == 1 || answers.scheduleGiven) && valid(AnswerKeys::Day)) {
        const QString dayName = qs(AnswerKeys::Days[std::size_t(answers.day)]);
        if (answers.day == SchedulePage::Dated) {
            // The time is set to the picker's start value so that a NoDate result comes from the
            // date alone; the same is done with the date at 620 for NoTime.
            const ScheduleChoice withTime{1, answers.day, answers.date, DateTimePicker::StartValue};
            if (valid(AnswerKeys::Date) && withTime.check() == ScheduleChoice::Problem::NoDate) {
                const auto [line, key] = where(AnswerKeys::Date, AnswerKeys::Day);
                checker.problem(line, key, QStringLiteral("a Dated schedule needs a date"));
            }
            const ScheduleChoice withDate{1, answers.day, DateTimePicker::StartValue, answers.time};
            if (valid(AnswerKeys::Time) && withDate.check() == ScheduleChoice::Problem::NoTime) {
                const auto [line, key] = where(AnswerKeys::Time, AnswerKeys::Day);
                checker.problem(line, key, QStringLiteral("a Dated schedule needs a time"));
            }
        } else if (valid(AnswerKeys::Date) && answers.date) {
            // Choosing a weekday or every day empties the date picker.
            const auto [line, key] = where(AnswerKeys::Date, AnswerKeys::Day);
            // "(left out)" tells the reader that Monday is the default and not their own choice.
            checker.problem(line, key,
                            QStringLiteral("only a Dated schedule has a date; Day is %1%2")
                                .arg(dayName, given.contains(qs(AnswerKeys::Day))
                                                  ? QString()
                                                  : QStringLiteral(" (left out)")));
        }
    }

    parsed.problems = checker.problems();
    return parsed;
}

QByteArray text(const Answers &answers)
{
    const auto yes = [](qint16 state) {
        // Only 1 is "yes"; any other state is written as "no".
        return state == 1 ? QByteArrayLiteral("yes") : QByteArrayLiteral("no");
    };
    const auto name = [](std::string_view key) { return QByteArray(key.data(), qsizetype(key.size())); };
    // The comment lines are skipped and the header is accepted by parse, so the output reads back.
    QByteArray out = "; The choices of a walk through the Vantorel Wizard.\n"
                     "; Apply them with: VantorelWizard --answers FILE\n"
                     "[Answers]\n";
    for (std::size_t i = 0; i < AnswerKeys::CheckBoxes.size(); ++i)
        out += name(AnswerKeys::CheckBoxes[i].second) + " = " + yes(answers.checkBoxes[i]) + '\n';
    out += name(AnswerKeys::AutomaticScan) + " = " + yes(answers.automaticScan) + '\n';
    // The three schedule lines are written only with scheduleGiven, since their presence is what
    // sets it again on reading.
    if (answers.scheduleGiven) {
        out += name(AnswerKeys::Day) + " = " + name(AnswerKeys::Days[std::size_t(answers.day)]) + '\n';
        out += name(AnswerKeys::Date) + " = " +
               (answers.date ? answers.date->date.toString(Qt::ISODate).toLatin1() : QByteArray()) + '\n';
        out += name(AnswerKeys::Time) + " = " +
               (answers.time ? answers.time->time.toString(QStringLiteral("HH:mm:ss")).toLatin1()
                             : QByteArray()) +
               '\n';
    }
    return out;
}

} // namespace AnswersFile
