/*
 * Drives the wizard's automatic-scan page through the fixture f the way a user would, with clicks
 * on the check box and keyboard or mouse picks in the day list. Each test then checks visibility,
 * enabled state, positions in twips, and what Next writes to the fixture's store. The day list has
 * nine entries, Monday to Sunday, Everday and Dated; only Dated shows the date controls, which
 * push the time controls to the right. Most tests call goToSchedule first: it steps six times to
 * the PicAutoScan panel and clears the log, so only this page's writes are compared.
 */
#include "wizardfixture.h"

#include "controls/datetimepicker.h"
#include "controls/twips.h"
#include "wizard/schedulepage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

namespace {
// A date with no time, used as the date picker's value for Dated.
const PickerValue Christmas{QDate(2026, 12, 24), QTime(0, 0)};
// Time picker value; its date part also shows up in the written Time text.
const PickerValue HalfPastThree{QDate(2002, 5, 16), QTime(15, 30, 0)};
} // namespace

class TestSchedulePage : public WizardTestCase
{
    Q_OBJECT

private:
    QCheckBox *automaticScan() const { return f->control<QCheckBox>("chkAutomaticScanYesOrNo"); }
    QComboBox *days() const { return f->control<QComboBox>("cmbDays"); }
    DateTimePicker *datePicker() const { return f->control<DateTimePicker>("dtpScheduleDate"); }
    DateTimePicker *timePicker() const { return f->control<DateTimePicker>("dtpScheduleTime"); }
    double left(const char *name) const { return Twips::Left(f->control(name)); }
    double width(const char *name) const { return Twips::Width(f->control(name)); }

    void goToSchedule()
    {
        // Six presses of Next reach the schedule panel from the first step.
        for (int i = 0; i < 6; ++i)
            f->next();
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicAutoScan"));
        // Clears earlier writes, so store.writes() holds only what this page does.
        f->log.clear();
    }

    void setAutomaticScan(bool on)
    {
        // Clicks only when the state differs, since each click toggles the box.
        if (automaticScan()->isChecked() != on)
            QTest::mouseClick(automaticScan(), Qt::LeftButton, {}, automaticScan()->rect().center());
        QCOMPARE(automaticScan()->isChecked(), on);
    }

    // Picks an entry with the keyboard, as a user does.
    void pick(int index)
    {
        days()->setFocus();
        // Home goes to entry 0, then one Down per step, so index 8 takes eight presses.
        QTest::keyClick(days(), Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(days(), Qt::Key_Down);
        QCOMPARE(days()->currentIndex(), index);
    }

    // Opens the list with a click and clicks the entry that reads `name`, as
    // a user who goes by the words on screen does.
    void pickByName(const QString &name)
    {
        QTest::mouseClick(days(), Qt::LeftButton, {}, days()->rect().center());
        QAbstractItemView *const view = days()->view();
        QTRY_VERIFY(view->isVisible());
        const QModelIndexList entries =
            view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name, -1, Qt::MatchExactly);
        // Exactly one entry must read the name, or the pick would be ambiguous.
        QCOMPARE(entries.size(), 1);
        // The open list ignores a release that follows its opening too closely.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entries.first()).center());
        // The list closing confirms the click was taken as a choice.
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(days()->currentText(), name);
    }

private Q_SLOTS:
    void rowAsDefinedBeforeTheFirstVisit()
    {
        // Before the page is entered no entry is chosen and the row keeps its designed positions,
        // with the time picker at 6915 twips.
        QCOMPARE(days()->currentIndex(), -1);
        QCOMPARE(datePicker()->Value(), std::optional<PickerValue>(DateTimePicker::StartValue));
        QCOMPARE(timePicker()->Value(), std::optional<PickerValue>(DateTimePicker::StartValue));
        QCOMPARE(left("lblAt"), 6615.0);
        QCOMPARE(left("dtpScheduleTime"), 6915.0);
    }

    void firstVisitLaysOutMondayWithTheBoxClear()
    {
        goToSchedule();
        // Entering the page picks Monday and lays the row out for a weekday.
        QCOMPARE(days()->currentIndex(), 0);
        QCOMPARE(days()->currentText(), QStringLiteral("Monday"));
        for (const char *hidden : {"lblAfterDays", "dtpScheduleDate", "lblDate"})
            QVERIFY2(!f->control(hidden)->isVisible(), hidden);
        QVERIFY(!days()->isEnabled());
        QVERIFY(!datePicker()->isEnabled());
        QVERIFY(timePicker()->isEnabled());
        // The date picker is emptied even though it is hidden.
        QCOMPARE(datePicker()->Value(), std::nullopt);
        // The list stands at 2130 and is 1815 wide.
        QCOMPARE(left("lblAt"), 3995.0);
        // lblAt sits at 2130 + 1815 + 50 = 3995, and the time picker starts 50 twips past the
        // label's end.
        QCOMPARE(left("dtpScheduleTime"), 3995.0 + 50 + width("lblAt"));
    }

    void checkBoxEnablesTheRow()
    {
        goToSchedule();
        setAutomaticScan(true);
        QVERIFY(days()->isEnabled());
        QVERIFY(datePicker()->isEnabled());
        QVERIFY(timePicker()->isEnabled());
        // Clearing the box disables all three controls, the time picker included.
        setAutomaticScan(false);
        QVERIFY(!days()->isEnabled());
        QVERIFY(!datePicker()->isEnabled());
        QVERIFY(!timePicker()->isEnabled());
    }

    void layouts_data()
    {
        QTest::addColumn<int>("index");
        const char *const entries[] = {"Monday",   "Tuesday", "Wednesday", "Thursday", "Friday",
                                       "Saturday", "Sunday",  "Everday",   "Dated"};
        // Rows 0 to 8 cover every entry; the names serve only as row labels.
        for (int index = 0; index <= 8; ++index)
            QTest::newRow(entries[index]) << index;
    }

    void layouts()
    {
        QFETCH(int, index);
        goToSchedule();
        setAutomaticScan(true);
        pick(index);

        const bool dated = index == SchedulePage::Dated;
        for (const char *dateControl : {"lblAfterDays", "dtpScheduleDate", "lblDate"})
            QCOMPARE(f->control(dateControl)->isVisible(), dated);
        QVERIFY(f->control("lblAt")->isVisible());
        QVERIFY(timePicker()->isVisible());
        QVERIFY(timePicker()->isEnabled());

        if (dated) {
            // Each control starts 50 twips after the one before ends: the list at 2130 and 1815
            // wide gives 3995, and the date picker is taken as 1575 wide.
            const double afterDays = 2130 + 50 + 1815;
            QCOMPARE(left("lblAfterDays"), afterDays);
            const double date = afterDays + 50 + width("lblAfterDays");
            QCOMPARE(left("dtpScheduleDate"), date);
            const double dateLabel = date + 50 + 1575;
            QCOMPARE(left("lblDate"), dateLabel);
            const double at = dateLabel + 50 + width("lblDate");
            QCOMPARE(left("lblAt"), at);
            QCOMPARE(left("dtpScheduleTime"), at + 50 + width("lblAt"));
            QCOMPARE(datePicker()->Value(), std::nullopt);
        } else {
            QCOMPARE(left("lblAt"), 3995.0);
            QCOMPARE(left("dtpScheduleTime"), 3995.0 + 50 + width("lblAt"));
        }
        // No control of the row ever moves up or down.
        QCOMPARE(f->control("lblAt")->y(), Twips::toPixels(2820));
        QCOMPARE(timePicker()->y(), Twips::toPixels(2805));
    }

    // The main program reads the stored number, the user reads the name: each
    // name on screen must store the number that the main program takes for it.
    void eachEntryStoresTheDayItNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("day");
        const char *const entries[][2] = {{"Monday", "0"},   {"Tuesday", "1"}, {"Wednesday", "2"},
                                          {"Thursday", "3"}, {"Friday", "4"},  {"Saturday", "5"},
                                          {"Sunday", "6"},   {"Everday", "7"}, {"Dated", "8"}};
        for (const auto &[name, day] : entries)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(day);
    }

    void eachEntryStoresTheDayItNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, day);
        goToSchedule();
        setAutomaticScan(true);
        pickByName(name);
        // Dated needs a date before Next accepts the page.
        if (name == QLatin1String("Dated"))
            datePicker()->setValue(Christmas);
        f->next();

        QCOMPARE(f->visiblePanel(), QStringLiteral("PicFinish"));
        // Index 1 of the writes is the Day entry, which comes after the check box value.
        QCOMPARE(f->store.writes().value(1), QStringLiteral("Day=") + day);
    }

    void weekdayAfterDatedEmptiesTheDateAgain()
    {
        goToSchedule();
        setAutomaticScan(true);
        pick(SchedulePage::Dated);
        datePicker()->setValue(Christmas);
        pick(SchedulePage::Friday);
        // Leaving Dated empties the date, and it stays empty when Dated is picked again.
        QCOMPARE(datePicker()->Value(), std::nullopt);
        pick(SchedulePage::Dated);
        QCOMPARE(datePicker()->Value(), std::nullopt);
    }

    void next_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hasDate");
        QTest::addColumn<bool>("hasTime");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("writes");

        const QStringList none;
        // A missing date is reported before a missing time; when both are missing only the date
        // message shows.
        QTest::newRow("dated, date missing")
            << true << 8 << false << true << QStringList{SchedulePage::DateMessage()} << none;
        QTest::newRow("dated, time missing")
            << true << 8 << true << false << QStringList{SchedulePage::TimeMessage()} << none;
        QTest::newRow("dated, both missing")
            << true << 8 << false << false << QStringList{SchedulePage::DateMessage()} << none;
        // With the box clear only the box's 0 is written, and neither picker is checked.
        QTest::newRow("dated with the box clear")
            << false << 8 << false << false << none << QStringList{"chkAutomaticScanYesOrNo=0"};
        // For a weekday, empty pickers are accepted and stored as 'Null'.
        QTest::newRow("weekday with empty pickers")
            << true << 2 << false << false << none
            << QStringList{"chkAutomaticScanYesOrNo=1", "Day=2", "Time=Null", "Date=Null"};
        // The untouched start value is written as the date alone, '5/16/2002'.
        QTest::newRow("every day, time untouched")
            << true << 7 << false << true << none
            << QStringList{"chkAutomaticScanYesOrNo=1", "Day=7", "Time=5/16/2002", "Date=Null"};
        // Dated with both pickers set writes the full date and time, and the date alone for Date.
        QTest::newRow("dated") << true << 8 << true << true << none
                               << QStringList{"chkAutomaticScanYesOrNo=1", "Day=8",
                                              "Time=5/16/2002 3:30:00 PM", "Date=12/24/2026"};
    }

    void next()
    {
        QFETCH(bool, on);
        QFETCH(int, index);
        QFETCH(bool, hasDate);
        QFETCH(bool, hasTime);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, writes);

        goToSchedule();
        setAutomaticScan(true);
        pick(index);
        // The entry is picked while the box is on, since the list is disabled when it is clear;
        // the box is then set as the row asks.
        setAutomaticScan(on);
        if (hasDate)
            datePicker()->setValue(Christmas);
        // Everday uses the start value, so its Time write reads '5/16/2002'.
        timePicker()->setValue(
            hasTime ? std::optional<PickerValue>(index == 7 ? DateTimePicker::StartValue : HalfPastThree)
                    : std::nullopt);
        f->next();

        QCOMPARE(f->messageBox.shown, messages);
        QCOMPARE(f->store.writes(), writes);
        const bool rejected = !messages.isEmpty();
        // A rejected page stays at step 6; an accepted one moves to step 7, the finish panel.
        QCOMPARE(f->wizard->CurrentStep(), rejected ? 6 : 7);
        QCOMPARE(f->visiblePanel(), rejected ? QStringLiteral("PicAutoScan") : QStringLiteral("PicFinish"));
        // A rejection keeps Dated chosen in the list.
        if (rejected)
            QCOMPARE(days()->currentIndex(), int(SchedulePage::Dated));
    }

    void messagesComeOneAtATime()
    {
        goToSchedule();
        setAutomaticScan(true);
        pick(SchedulePage::Dated);
        // The first Next fails on the missing date and the second on the missing time; each shows
        // only its own message.
        timePicker()->setValue(std::nullopt);
        f->next();
        datePicker()->setValue(Christmas);
        f->next();
        QCOMPARE(f->messageBox.shown,
                 (QStringList{SchedulePage::DateMessage(), SchedulePage::TimeMessage()}));
        timePicker()->setValue(HalfPastThree);
        f->next();
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicFinish"));
        // The third Next is accepted and writes all four values.
        QCOMPARE(f->store.writes().size(), 4);
    }

    void readBackThatIsNoNumberStillWritesTheSchedule()
    {
        goToSchedule();
        // With the box clear, a read-back that is no number still leads to all four values being
        // written, unlike the box-clear row of next, which writes only the box.
        f->store.readBackOverrides.insert(QStringLiteral("chkAutomaticScanYesOrNo"), QStringLiteral("yes"));
        f->next();
        QCOMPARE(f->store.writes(),
                 (QStringList{"chkAutomaticScanYesOrNo=0", "Day=0", "Time=5/16/2002", "Date=Null"}));
    }

    void readBackDecidesNotTheCheckBox()
    {
        goToSchedule();
        setAutomaticScan(true);
        // The box is checked, yet only its value is written: the read-back '0', not the check box,
        // keeps the schedule values from being written.
        f->store.readBackOverrides.insert(QStringLiteral("chkAutomaticScanYesOrNo"), QStringLiteral("0"));
        f->next();
        QCOMPARE(f->store.writes(), QStringList{"chkAutomaticScanYesOrNo=1"});
    }

    void backFromTheFinalPageResetsTheList()
    {
        goToSchedule();
        setAutomaticScan(true);
        pick(SchedulePage::Everday);
        f->next();
        // Back from the finish panel sets the list to Monday, so the following Next writes Day=0
        // although Everday was picked.
        f->back();
        QCOMPARE(days()->currentIndex(), int(SchedulePage::Monday));
        QVERIFY(days()->isEnabled());
        f->log.clear();
        f->next();
        QCOMPARE(f->store.writes().value(1), QStringLiteral("Day=0"));
    }

    void listIndexFromCodeLaysOutAlsoWhenUnchanged()
    {
        goToSchedule();
        setAutomaticScan(true);
        // Still on Monday: the entry of the page lays the row out anyway, so
        // the time picker, disabled by the box, comes back enabled.
        setAutomaticScan(false);
        // Clearing the box disabled the time picker.
        QVERIFY(!timePicker()->isEnabled());
        f->back();
        // Entering the page again with the list already at 0 still lays out the row.
        f->next();
        QCOMPARE(days()->currentIndex(), 0);
        QVERIFY(timePicker()->isEnabled());
        // The list itself stays disabled, since the box is still clear.
        QVERIFY(!days()->isEnabled());
    }
};

// Widget tests need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestSchedulePage)
#include "tst_schedulepage.moc"
