/*
 * Drives DateTimePicker through real mouse and key events. Each test builds a shown, focused
 * picker in Date or Time mode with make, acts on its field's line edit, and reads back Value() and
 * the shown text. The rules tested include the 12-hour display with no marker, a check box that
 * empties the value but keeps the text, digit entry that fills one field after another, arrow
 * steps that wrap or clamp within one field, and the calendar drop-down of Date mode. Some rows
 * change the process time zone through setZone; cleanup destroys the picker, restores the zone and
 * fails if any top-level widget is still visible.
 */
#include "controls/datetimepicker.h"
#include "controls/pickerfield.h"
#include "controls/textstyles.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <ctime>

class TestDateTimePicker : public QObject
{
    Q_OBJECT

private:
    // Replaced by each call to make; cleanup resets it before looking for visible windows.
    std::unique_ptr<DateTimePicker> picker;

    // Focus arrives only after the window is activated, hence the retrying check. Every clickInto
    // and key event below relies on the field having focus.
    void make(DateTimePicker::Mode mode)
    {
        picker = std::make_unique<DateTimePicker>(mode);
        picker->resize(160, 22);
        picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
        picker->activateWindow();
        picker->setFocus();
        QTRY_VERIFY(picker->field()->hasFocus());
    }

    // The process's time zone, as Qt's own date-time tests change it.
    QByteArray m_zone = qgetenv("TZ");
    // qgetenv gives an empty array both when TZ is unset and when it is set to empty, so this flag
    // tells the two apart when the zone is restored.
    bool m_zoneSet = qEnvironmentVariableIsSet("TZ");
    void setZone(const QByteArray &zone)
    {
        // An empty zone unsets TZ only if TZ was unset when the test object was built; otherwise
        // the value is put back, empty or not.
        if (zone.isEmpty() && !m_zoneSet)
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        // tzset makes the C library reread TZ, so local-time conversions pick up the new zone.
        tzset();
    }

    // The text of the first QLineEdit inside the field, which is what the user sees.
    QString shown() const { return picker->field()->findChild<QLineEdit *>()->text(); }

    void clickInto(int characterIndex)
    {
        QLineEdit *edit = picker->field()->findChild<QLineEdit *>();
        // The click lands 3 px to the right of where character characterIndex begins, inside that
        // character; index 0 picks the first field.
        const int x = edit->fontMetrics().horizontalAdvance(edit->text().left(characterIndex)) + 3;
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
    }

private Q_SLOTS:
    void cleanup()
    {
        picker.reset();
        setZone(m_zone);
        for (const QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    void displayFormats_data()
    {
        QTest::addColumn<bool>("date");
        QTest::addColumn<PickerValue>("value");
        QTest::addColumn<QString>("text");
        const QDate day(2002, 5, 16);
        QTest::newRow("date") << true << PickerValue(day, QTime(0, 0)) << "16/05/2002";
        QTest::newRow("earliest date") << true << PickerValue(QDate(1601, 1, 1), QTime(0, 0)) << "01/01/1601";
        // Hours use a 12-hour clock with no AM/PM marker: 00:00 shows as 12 and 15:30 as 03.
        QTest::newRow("midnight shows 12") << false << PickerValue(day, QTime(0, 0)) << "12:00:00";
        QTest::newRow("noon shows 12") << false << PickerValue(day, QTime(12, 5, 9)) << "12:05:09";
        QTest::newRow("afternoon, no marker") << false << PickerValue(day, QTime(15, 30, 0)) << "03:30:00";
    }

    void displayFormats()
    {
        QFETCH(bool, date);
        QFETCH(PickerValue, value);
        QFETCH(QString, text);
        QCOMPARE(PickerField::textOf(date ? PickerField::Format::Date : PickerField::Format::Time, value),
                 text);
    }

    void startsWithItsStartValue()
    {
        make(DateTimePicker::Mode::Time);
        // The start value is a fixed day at midnight, which Time mode shows as 12:00:00.
        QCOMPARE(picker->Value(), std::optional<PickerValue>(PickerValue(QDate(2002, 5, 16), QTime(0, 0))));
        QCOMPARE(shown(), QStringLiteral("12:00:00"));
    }

    void checkBoxEmptiesAndRefills()
    {
        make(DateTimePicker::Mode::Date);
        const PickerValue christmas(QDate(2026, 12, 24), QTime(0, 0));
        picker->setValue(christmas);
        // Unchecking empties the value but leaves the last date on screen, read-only; checking
        // again brings back the same value.
        QTest::mouseClick(picker->checkBox(), Qt::LeftButton, {}, picker->checkBox()->rect().center());
        QCOMPARE(picker->Value(), std::nullopt);
        QVERIFY(picker->field()->isReadOnly());
        QCOMPARE(shown(), QStringLiteral("24/12/2026"));
        QTest::mouseClick(picker->checkBox(), Qt::LeftButton, {}, picker->checkBox()->rect().center());
        QCOMPARE(picker->Value(), std::optional<PickerValue>(christmas));
        QVERIFY(!picker->field()->isReadOnly());
    }

    void spaceTogglesTheCheckBox()
    {
        make(DateTimePicker::Mode::Time);
        QTest::keyClick(picker->field(), Qt::Key_Space);
        QCOMPARE(picker->Value(), std::nullopt);
        // Digits do nothing to an empty picker.
        QTest::keyClicks(picker->field(), "0945");
        // The second space refills the picker with the start time 00:00, which proves the typed
        // 0945 was not kept.
        QTest::keyClick(picker->field(), Qt::Key_Space);
        QCOMPARE(picker->Value()->time, QTime(0, 0));
    }

    void typingFillsOneFieldAfterTheOther()
    {
        make(DateTimePicker::Mode::Date);
        // Clicking at index 0 chooses the day; the eight digits then fill day, month and year in
        // turn, two, two and four.
        clickInto(0);
        QTest::keyClicks(picker->field(), "24122026");
        QCOMPARE(picker->Value()->date, QDate(2026, 12, 24));
        QCOMPARE(shown(), QStringLiteral("24/12/2026"));
    }

    void hourKeepsTheHalfOfTheDay_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("expected");
        QTest::newRow("morning") << QTime(9, 15) << "03" << QTime(3, 15);
        // Typing an hour keeps the current half of the day: over 15:15, typing 04 gives 16:15.
        QTest::newRow("afternoon") << QTime(15, 15) << "04" << QTime(16, 15);
        // 12 is the first hour of either half: typed over 09:00 it gives 00:00, and over 13:00 it
        // gives 12:00.
        QTest::newRow("twelve in the morning is midnight") << QTime(9, 0) << "12" << QTime(0, 0);
        QTest::newRow("twelve in the afternoon is noon") << QTime(13, 0) << "12" << QTime(12, 0);
        // After the two hour digits the next two go to the minutes: 03 keeps 15 in the afternoon,
        // then 45 fills the minutes.
        QTest::newRow("minutes after the hour") << QTime(15, 0) << "0345" << QTime(15, 45);
    }

    void hourKeepsTheHalfOfTheDay()
    {
        QFETCH(QTime, start);
        QFETCH(QString, typed);
        QFETCH(QTime, expected);
        make(DateTimePicker::Mode::Time);
        picker->setValue(PickerValue(QDate(2002, 5, 16), start));
        clickInto(0);
        QTest::keyClicks(picker->field(), typed);
        QCOMPARE(picker->Value()->time, expected);
        QCOMPARE(picker->Value()->date, QDate(2002, 5, 16));
    }

    void arrowsStepTheFieldUnderTheCursor_data()
    {
        QTest::addColumn<bool>("date");
        QTest::addColumn<PickerValue>("start");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<PickerValue>("expected");
        const QDate day(2002, 5, 16);
        // Stepping the hour up from 11:00 reaches 12:00, moving into the afternoon.
        QTest::newRow("hour up past eleven") << false << PickerValue(day, QTime(11, 0)) << 0
                                             << int(Qt::Key_Up) << PickerValue(day, QTime(12, 0));
        // Minutes wrap from 59 to 0 without carrying into the hour.
        QTest::newRow("minute wraps alone") << false << PickerValue(day, QTime(10, 59)) << 1
                                            << int(Qt::Key_Up) << PickerValue(day, QTime(10, 0));
        // Days wrap within their month: the 28th of a 28-day month steps to the 1st.
        QTest::newRow("day wraps in its month")
            << true << PickerValue(QDate(2002, 2, 28), QTime(0, 0)) << 0 << int(Qt::Key_Up)
            << PickerValue(QDate(2002, 2, 1), QTime(0, 0));
        // A month step clamps the day to the new month's length, here 31 down to 28.
        QTest::newRow("month keeps the day valid")
            << true << PickerValue(QDate(2002, 1, 31), QTime(0, 0)) << 1 << int(Qt::Key_Up)
            << PickerValue(QDate(2002, 2, 28), QTime(0, 0));
        // Years clamp at both ends of the range instead of wrapping.
        QTest::newRow("year stops at the earliest")
            << true << PickerValue(QDate(1601, 3, 1), QTime(0, 0)) << 2 << int(Qt::Key_Down)
            << PickerValue(QDate(1601, 3, 1), QTime(0, 0));
        QTest::newRow("year stops at the latest")
            << true << PickerValue(QDate(9999, 3, 1), QTime(0, 0)) << 2 << int(Qt::Key_Up)
            << PickerValue(QDate(9999, 3, 1), QTime(0, 0));
    }

    void arrowsStepTheFieldUnderTheCursor()
    {
        QFETCH(bool, date);
        QFETCH(PickerValue, start);
        QFETCH(int, field);
        QFETCH(int, key);
        QFETCH(PickerValue, expected);
        make(date ? DateTimePicker::Mode::Date : DateTimePicker::Mode::Time);
        picker->setValue(start);
        // Each field is two characters plus a separator, so field * 3 + 1 lands on a field's
        // second character: field 0 gives index 1, field 1 gives 4, and field 2 gives 7, inside
        // the four-digit year.
        clickInto(field * 3 + 1);
        QTest::keyClick(picker->field(), Qt::Key(key));
        QCOMPARE(*picker->Value(), expected);
    }

    void calendarDropsDownAndPicks()
    {
        make(DateTimePicker::Mode::Date);
        QVERIFY(picker->dropDownButton());
        // Date mode has a drop-down button that opens a calendar set to the current value.
        QTest::mouseClick(picker->dropDownButton(), Qt::LeftButton);
        QCalendarWidget *calendar = picker->calendar();
        QVERIFY(calendar);
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2002, 5, 16));
        // A date picked in the calendar becomes the value, the time of day kept.
        Q_EMIT calendar->clicked(QDate(2002, 5, 20));
        // Picking a date closes the calendar, and calendar() then returns null.
        QTRY_VERIFY(!picker->calendar());
        QCOMPARE(*picker->Value(), PickerValue(QDate(2002, 5, 20), QTime(0, 0)));
    }

    // Days on which the zone skips its midnight: a local date-time would be
    // invalid there, but the date itself is a good one and must stay.
    void daysWhoseMidnightIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::newRow("Santiago") << QByteArray("America/Santiago") << QDate(2025, 9, 7);
        QTest::newRow("Sao Paulo") << QByteArray("America/Sao_Paulo") << QDate(2018, 11, 4);
        QTest::newRow("Beirut") << QByteArray("Asia/Beirut") << QDate(2025, 3, 30);
        QTest::newRow("Havana") << QByteArray("America/Havana") << QDate(2025, 3, 9);
        QTest::newRow("Cairo") << QByteArray("Africa/Cairo") << QDate(2025, 4, 25);
        QTest::newRow("London, gap at one") << QByteArray("Europe/London") << QDate(2025, 3, 30);
        QTest::newRow("UTC") << QByteArray("UTC") << QDate(2025, 9, 7);
    }

    void daysWhoseMidnightIsSkipped()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        // The zone file must exist, because the C library does not treat an unknown TZ as an error
        // and the rows would then prove nothing.
        QVERIFY2(QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zone)),
                 "tzdata is missing");
        setZone(zone);
        // The starting point for the arrow and calendar checks, one day before the day whose
        // midnight is skipped.
        const PickerValue dayBefore{day.addDays(-1), QTime(0, 0)};

        // Typed.
        make(DateTimePicker::Mode::Date);
        clickInto(0);
        // ddMMyyyy produces the eight digits in the order the field takes them.
        QTest::keyClicks(picker->field(), day.toString(QStringLiteral("ddMMyyyy")));
        QCOMPARE(picker->Value()->date, day);
        QCOMPARE(shown(), day.toString(QStringLiteral("dd/MM/yyyy")));

        // Stepped with the arrow key from the day before.
        picker->setValue(dayBefore);
        clickInto(0);
        QTest::keyClick(picker->field(), Qt::Key_Up);
        QCOMPARE(picker->Value()->date, day);

        // Chosen in the calendar with the keyboard.
        picker->setValue(dayBefore);
        QTest::mouseClick(picker->dropDownButton(), Qt::LeftButton);
        QTRY_VERIFY(picker->calendar() && picker->calendar()->isVisible());
        QCalendarWidget *calendar = picker->calendar();
        // Keys go to the widget with focus inside the calendar, or to the calendar itself if none
        // has it. Right moves the selection one day on from dayBefore, and Return picks it.
        QWidget *days = calendar->focusWidget() ? calendar->focusWidget() : calendar;
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Return);
        QTRY_VERIFY(!picker->calendar());
        QCOMPARE(picker->Value()->date, day);
        QCOMPARE(picker->Value()->time, QTime(0, 0));

        // A time in the skipped hour of that day is a time of day like any other.
        make(DateTimePicker::Mode::Time);
        // A fresh make replaces the Date picker with a Time one.
        picker->setValue(PickerValue{day, QTime(9, 0)});
        clickInto(0);
        // Typing 12 over 09:00 means hour 00, then 30 fills the minutes, giving 00:30 on that day.
        QTest::keyClicks(picker->field(), "1230");
        QCOMPARE(*picker->Value(), (PickerValue{day, QTime(0, 30)}));
        QCOMPARE(shown(), QStringLiteral("12:30:00"));
    }

    void emptyPickerShowsNoFieldChosen()
    {
        make(DateTimePicker::Mode::Time);
        QLineEdit *edit = picker->field()->findChild<QLineEdit *>();
        clickInto(0);
        // Clicking at index 0 selects the hour, which shows 12 at the start value.
        QCOMPARE(edit->selectedText(), QStringLiteral("12"));
        QTest::keyClick(picker->field(), Qt::Key_Space);
        QCOMPARE(picker->Value(), std::nullopt);
        QVERIFY2(!edit->hasSelectedText(), qPrintable(edit->selectedText()));
        // Steps and digits leave an empty picker alone and choose nothing.
        QTest::keyClick(picker->field(), Qt::Key_Up);
        QTest::keyClick(picker->field(), Qt::Key_Right);
        QVERIFY(!edit->hasSelectedText());
        QTest::keyClick(picker->field(), Qt::Key_Space);
        // Once refilled, the picker selects a field again; that field shows 00, so it is not the
        // hour, which shows 12.
        QCOMPARE(edit->selectedText(), QStringLiteral("00"));
    }

    void looksLikeTheControlsBesideIt_data()
    {
        QTest::addColumn<bool>("date");
        QTest::newRow("date") << true;
        QTest::newRow("time") << false;
    }

    void looksLikeTheControlsBesideIt()
    {
        QFETCH(bool, date);
        make(date ? DateTimePicker::Mode::Date : DateTimePicker::Mode::Time);
        QLineEdit *edit = picker->field()->findChild<QLineEdit *>();
        // The edit must use TextStyles::defaultFont.
        QCOMPARE(edit->font(), TextStyles::defaultFont());
        // The arrow pointer everywhere over it, the text included.
        for (const QWidget *w : picker->findChildren<QWidget *>())
            QVERIFY2(w->cursor().shape() == Qt::ArrowCursor, qPrintable(w->metaObject()->className()));
        // A gap of a few pixels between the box and the first digit.
        const QRect box = picker->checkBox()->geometry();
        // With the cursor at 0, the centre of the cursor rectangle marks the left edge of the
        // first digit; it is mapped into picker coordinates to compare with the box.
        edit->setCursorPosition(0);
        const int textLeft =
            edit->mapTo(picker.get(), edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()).x();
        // QRect::right() is left plus width minus one, hence the +1 to reach the first pixel past
        // the box.
        QVERIFY2(textLeft - (box.right() + 1) >= 4, qPrintable(QString::number(textLeft - box.right() - 1)));
    }

    void timePickerHasNoCalendar()
    {
        make(DateTimePicker::Mode::Time);
        QVERIFY(!picker->dropDownButton());
        // Without a calendar, F4 opens nothing and Alt+Down still steps the field.
        QTest::keyClick(picker->field(), Qt::Key_F4);
        QCOMPARE(picker->Value(), std::optional(DateTimePicker::StartValue));
        QTest::keyClick(picker->field(), Qt::Key_Down, Qt::AltModifier);
        // Alt+Down steps the field under the cursor, so the time moves away from the start
        // value's.
        QVERIFY(picker->Value()->time != DateTimePicker::StartValue.time);
    }
};

QTEST_MAIN(TestDateTimePicker)
#include "tst_datetimepicker.moc"
