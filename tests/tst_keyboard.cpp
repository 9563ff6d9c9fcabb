// The wizard without a mouse: every key runs the click's own handler, the
// buttons take the focus after each page's controls, and the focus mark
// shows only once the keyboard has been used.

#include "wizardfixture.h"

#include "controls/buttonface.h"
#include "controls/datetimepicker.h"
#include "controls/focusmark.h"
#include "controls/pickerfield.h"
#include "msgbox/frmmessageboxokonly.h"
#include "msgbox/messageboxokonly.h"
#include "wizard/uitranslation.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

namespace {

// Carries a key and its modifiers as one value, so that a single data-table column can describe
// keys such as Alt+N or keypad Enter.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Sends one press and release of k.key to w with k.modifiers, so keyboard and mouse rows go
// through the same helper.
void press(QWidget *w, Key k)
{
    QTest::keyClick(w, k.key, k.modifiers);
}

// What a run left behind, to compare a keyboard run with a mouse run.
QString outcome(const WizardFixture &f)
{
    // Sums up a run in one string: current step, visible panel, the store's writes joined by
    // commas, and the number of host starts. Two runs compare equal only if all four agree, e.g.
    // "step 2 | panel P | writes a,b | starts 0".
    return QStringLiteral("step %1 | panel %2 | writes %3 | starts %4")
        .arg(f.wizard->CurrentStep())
        .arg(f.visiblePanel(), f.store.writes().join(QLatin1Char(',')))
        .arg(f.host.starts.size());
}

} // namespace

// Registers Key with the meta-type system, which addColumn<Key> and QFETCH(Key, ...) need.
Q_DECLARE_METATYPE(Key)

class TestKeyboard : public WizardTestCase
{
    Q_OBJECT

private:
    // Calls next() until the wizard is at least at step; it never goes back, so a fixture already
    // at or past step is left as it is.
    void goTo(WizardFixture &fixture, int step)
    {
        while (fixture.wizard->CurrentStep() < step)
            fixture.next();
    }

    // The focus widget of the wizard, where a key typed now would go.
    QWidget *focus() const
    {
        // Falls back to the wizard itself when no widget has focus, so a key sent here still
        // reaches the wizard window.
        QWidget *w = QApplication::focusWidget();
        return w ? w : f->wizard.get();
    }

    void activate()
    {
        // Key clicks go to the focus widget of the active window, so the wizard must be active
        // before any key test. QVERIFY fails the test if it never becomes active.
        f->wizard->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->wizard.get()));
    }

    // Step 6 with the scan on and "Dated" chosen, the date picker empty.
    void datedWithoutDate()
    {
        // Uses a real mouse click on the scan box rather than setChecked, so the box's own click
        // handling runs. End then picks the last day-list entry. The comparison pins that entry at
        // index 8.
        goTo(*f, 6);
        auto *scan = f->control<QCheckBox>("chkAutomaticScanYesOrNo");
        QTest::mouseClick(scan, Qt::LeftButton, {}, scan->rect().center());
        auto *days = f->control<QComboBox>("cmbDays");
        days->setFocus();
        QTest::keyClick(days, Qt::Key_End);
        QCOMPARE(days->currentIndex(), 8);
        QVERIFY(!f->control<DateTimePicker>("dtpScheduleDate")->Value());
    }

private Q_SLOTS:
    void keyRunsTheClick_data()
    {
        // Each row gives the start step, the control to focus, the key, the picture a mouse would
        // click for the same action, and the step expected afterwards.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("focused"); // empty: wherever the page left it
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("button"); // the picture the mouse clicks instead
        QTest::addColumn<int>("stepAfter");

        // Next rows go up one step, Back rows (Alt+B, Enter on Back) down one, and Cancel rows
        // (Escape, Alt+C, Space on Cancel) keep the step, as in 2 to 2.
        QTest::newRow("Enter on the welcome page")
            << 0 << "" << Key{Qt::Key_Return, {}} << "ImgNextNormal" << 1;
        QTest::newRow("keypad Enter on a page")
            << 2 << "" << Key{Qt::Key_Enter, Qt::KeypadModifier} << "ImgNextNormal" << 3;
        QTest::newRow("Enter in a check box")
            << 1 << "chkIEFavSheild" << Key{Qt::Key_Return, {}} << "ImgNextNormal" << 2;
        QTest::newRow("Enter in the day list")
            << 6 << "cmbDays" << Key{Qt::Key_Return, {}} << "ImgNextNormal" << 7;
        QTest::newRow("Enter on the final page")
            << 7 << "" << Key{Qt::Key_Return, {}} << "ImgNextNormal" << 8;
        QTest::newRow("Alt+N") << 4 << "chkStartupGaurd" << Key{Qt::Key_N, Qt::AltModifier} << "ImgNextNormal"
                               << 5;
        QTest::newRow("Alt+B on step 3") << 3 << "" << Key{Qt::Key_B, Qt::AltModifier} << "lblback" << 2;
        QTest::newRow("Alt+B in the day list")
            << 6 << "cmbDays" << Key{Qt::Key_B, Qt::AltModifier} << "lblback" << 5;
        QTest::newRow("Enter in the time picker")
            << 6 << "dtpScheduleTime" << Key{Qt::Key_Return, {}} << "ImgNextNormal" << 7;
        QTest::newRow("Escape in the time picker")
            << 6 << "dtpScheduleTime" << Key{Qt::Key_Escape, {}} << "ImgCancelNormal" << 6;
        QTest::newRow("Escape") << 2 << "" << Key{Qt::Key_Escape, {}} << "ImgCancelNormal" << 2;
        QTest::newRow("Alt+C") << 5 << "chkVeiwNews" << Key{Qt::Key_C, Qt::AltModifier} << "ImgCancelNormal"
                               << 5;
        QTest::newRow("Space on Next") << 1 << "cmdNext" << Key{Qt::Key_Space, {}} << "ImgNextNormal" << 2;
        QTest::newRow("Enter on Back") << 4 << "cmdBack" << Key{Qt::Key_Return, {}} << "lblback" << 3;
        QTest::newRow("Space on Cancel")
            << 3 << "cmdCancel" << Key{Qt::Key_Space, {}} << "ImgCancelNormal" << 3;
        QTest::newRow("Escape on Next")
            << 3 << "cmdNext" << Key{Qt::Key_Escape, {}} << "ImgCancelNormal" << 3;
    }

    void keyRunsTheClick()
    {
        QFETCH(int, step);
        QFETCH(QString, focused);
        QFETCH(Key, key);
        QFETCH(QString, button);
        QFETCH(int, stepAfter);

        // The same walk twice, one window at a time: once ended by the
        // mouse, once by the key.
        f.reset();
        QString expected;
        {
            WizardFixture byMouse;
            QVERIFY(byMouse.start());
            goTo(byMouse, step);
            // Something to write on the page being left.
            for (QCheckBox *box : byMouse.wizard->findChildren<QCheckBox *>())
                box->setChecked(box->isVisible());
            byMouse.log.clear();
            // The mouse run clicks the picture named in the row; its outcome becomes the reference
            // for the key.
            byMouse.clickButton(button.toLatin1());
            expected = outcome(byMouse);
        }
        f = std::make_unique<WizardFixture>();
        QVERIFY(f->start());

        goTo(*f, step);
        for (QCheckBox *box : f->wizard->findChildren<QCheckBox *>())
            box->setChecked(box->isVisible());
        activate();
        // An empty name leaves the focus where the page put it after goTo.
        if (!focused.isEmpty()) {
            QWidget *target = f->wizard->control(focused);
            target->setFocus(Qt::TabFocusReason);
            // A control with a focus proxy hands the focus on, so the focus widget may be the
            // proxy rather than the control itself.
            QCOMPARE(QApplication::focusWidget(), target->focusProxy() ? target->focusProxy() : target);
        }
        f->log.clear();
        press(focus(), key);

        // The key must leave the same step, panel, writes and starts as the click. stepAfter is
        // also checked, so a row where both runs do the same wrong thing still fails.
        QCOMPARE(outcome(*f), expected);
        QCOMPARE(f->wizard->CurrentStep(), stepAfter);
    }

    void openDropDownTakesEnterAndEscape_data()
    {
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<int>("key");
        QTest::newRow("day list, Enter") << false << int(Qt::Key_Return);
        QTest::newRow("day list, Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("calendar, Enter") << true << int(Qt::Key_Return);
        QTest::newRow("calendar, Escape") << true << int(Qt::Key_Escape);
    }

    void openDropDownTakesEnterAndEscape()
    {
        QFETCH(bool, calendar);
        QFETCH(int, key);
        // Step 6 with "Dated" chosen and no date; opening a drop-down must not trigger any wizard
        // action.
        datedWithoutDate();
        activate();
        auto *days = f->control<QComboBox>("cmbDays");
        auto *date = f->control<DateTimePicker>("dtpScheduleDate");
        f->log.clear();

        if (calendar) {
            // Gives the calendar a selected day to move from: Right moves it one day, from 2
            // January to 3 January 2030.
            date->setValue(PickerValue{QDate(2030, 1, 2), QTime(10, 0)});
            QTest::mouseClick(date->dropDownButton(), Qt::LeftButton);
            QTRY_VERIFY(date->calendar());
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Right);
        } else {
            days->setFocus();
            // Alt+Down opens the combo's list. Home then Down select the second entry, index 1.
            QTest::keyClick(days, Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(days->view()->isVisible());
            QTest::keyClick(days->view(), Qt::Key_Home);
            QTest::keyClick(days->view(), Qt::Key_Down);
        }
        // Where the keyboard goes while a drop-down is open.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget *popup = QApplication::activePopupWidget();
        // Sends the closing key to the popup's own focus widget, or to the day list's view when
        // the popup reports none.
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : days->view(), Qt::Key(key));

        // The popup must close while step, panel, writes and starts stay unchanged, so the
        // drop-down consumed Enter or Escape instead of passing it to Next or Cancel.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f->wizard->CurrentStep(), 6);
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicAutoScan"));
        QVERIFY(f->store.writes().isEmpty());
        QVERIFY(f->host.starts.isEmpty());
        // Only Enter commits a choice; for Escape the checks above are all there is.
        if (key == Qt::Key_Return) {
            // Enter made the choice and nothing else.
            if (calendar) {
                QCOMPARE(date->Value()->date, QDate(2030, 1, 3));
            } else {
                QCOMPARE(days->currentIndex(), 1);
                // With index 1 chosen, lblAfterDays stays hidden within the wizard.
                QVERIFY(!f->control("lblAfterDays")->isVisibleTo(f->wizard.get()));
            }
        }
    }

    void messageBoxClosesByKey_data()
    {
        QTest::addColumn<Key>("key");
        QTest::newRow("Enter") << Key{Qt::Key_Return, {}};
        QTest::newRow("keypad Enter") << Key{Qt::Key_Enter, Qt::KeypadModifier};
        QTest::newRow("Space") << Key{Qt::Key_Space, {}};
        QTest::newRow("Escape") << Key{Qt::Key_Escape, {}};
    }

    void messageBoxClosesByKey()
    {
        QFETCH(Key, key);
        // The wizard is started with this box, so box.box() reaches the message window it opens.
        MessageBoxOKOnly box;
        f.reset();
        f = std::make_unique<WizardFixture>();
        QVERIFY(f->start(&box));
        datedWithoutDate();
        activate();
        f->log.clear();

        bool closedByKey = false;
        QWidget *focusInBox = nullptr;
        // Runs once the event loop turns, which happens inside the Enter at 261. That Enter is
        // expected to raise the box while the date is empty, and the box's wait runs this timer.
        QTimer::singleShot(0, f->wizard.get(), [&] {
            // A QTRY failure here returns only from the lambda, leaving closedByKey false, so the
            // check at 264 fails the test.
            QTRY_VERIFY(box.box() && box.box()->isVisible());
            QTRY_VERIFY(QApplication::focusWidget() == box.box()->cmdOK);
            focusInBox = QApplication::focusWidget();
            press(focusInBox, key);
            // The box counts as closed when box.box() is null right after the key.
            closedByKey = !box.box();
        });
        // If the box is still open after 10 seconds, the watchdog unloads it. The press at 261
        // then returns, and the test fails on closedByKey instead of hanging.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, f->wizard.get(), [&] {
            if (box.box())
                box.box()->Unload();
        });
        watchdog.start(10000);
        press(f->control("cmbDays"), Key{Qt::Key_Return, {}});
        // Stopped at once, so it cannot fire during a later test.
        watchdog.stop();

        QVERIFY(closedByKey);
        QVERIFY(focusInBox);
        QCOMPARE(f->wizard->CurrentStep(), 6);
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicAutoScan"));
        // Closing the box returns to the page as it was: still step 6, the day list still at index
        // 8, nothing written and nothing started.
        QCOMPARE(f->control<QComboBox>("cmbDays")->currentIndex(), 8);
        QVERIFY(f->store.writes().isEmpty());
        QVERIFY(f->host.starts.isEmpty());
    }

    void tabReachesTheButtonsAfterThePage_data()
    {
        QTest::addColumn<int>("step");
        // Each list holds the object names the focus visits, starting at the first and pressing
        // Tab each time. The buttons come after the page's own controls.
        QTest::addColumn<QStringList>("order");
        QTest::newRow("welcome page")
            << 0 << QStringList{"Picture2", "cmdBack", "cmdNext", "cmdCancel", "Picture1"};
        QTest::newRow("shields") << 1
                                 << QStringList{
                                        "PicIESheilds",   "chkIEHijackSheild", "chkIETrackingCookieShiled",
                                        "chkIEFavSheild", "cmdBack",           "cmdNext",
                                        "cmdCancel"};
        QTest::newRow("final page") << 7 << QStringList{"PicFinish", "cmdBack", "cmdNext", "cmdCancel"};
    }

    void tabReachesTheButtonsAfterThePage()
    {
        QFETCH(int, step);
        QFETCH(QStringList, order);
        goTo(*f, step);
        activate();
        f->wizard->control(order.first())->setFocus();
        // Waits until the start widget really holds the focus before counting Tabs from it.
        QTRY_COMPARE(QApplication::focusWidget(), f->wizard->control(order.first()));
        // Each Tab must land exactly on the next name; mid(1) skips the start widget.
        for (const QString &next : order.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    void focusFollowsThePage()
    {
        activate();
        // On the welcome page, Enter runs Next, and step 1's picture takes the focus.
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->control("PicIESheilds"));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->control("chkIEHijackSheild"));
        // Enter inside a check box also runs Next; step 2's picture takes the focus.
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->control("PicWindowsMessagingSheild"));
        // Alt+B returns to step 1 and gives the focus back to that page's picture.
        QTest::keyClick(focus(), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f->control("PicIESheilds"));
        // Space on Next moves on, and the new page takes the focus, so that
        // a screen reader reads its title.
        f->control("cmdNext")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus(), Qt::Key_Space);
        QCOMPARE(f->wizard->CurrentStep(), 2);
        QCOMPARE(QApplication::focusWidget(), f->control("PicWindowsMessagingSheild"));
        // From the page, Enter still runs Next.
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(f->wizard->CurrentStep(), 3);
    }

    void keysOpenTheCalendar_data()
    {
        QTest::addColumn<Key>("open");
        QTest::addColumn<int>("close");
        QTest::addColumn<QDate>("after");
        // Enter after one Right picks the next day; Escape keeps the start day.
        const QDate start = DateTimePicker::StartValue.date;
        QTest::newRow("F4, Enter picks") << Key{Qt::Key_F4, {}} << int(Qt::Key_Return) << start.addDays(1);
        QTest::newRow("Alt+Down, Enter picks")
            << Key{Qt::Key_Down, Qt::AltModifier} << int(Qt::Key_Return) << start.addDays(1);
        QTest::newRow("F4, Escape keeps") << Key{Qt::Key_F4, {}} << int(Qt::Key_Escape) << start;
    }

    void keysOpenTheCalendar()
    {
        QFETCH(Key, open);
        QFETCH(int, close);
        QFETCH(QDate, after);
        datedWithoutDate();
        activate();
        auto *date = f->control<DateTimePicker>("dtpScheduleDate");
        // Sets a known date, so the one-day step after Right can be checked.
        date->setValue(DateTimePicker::StartValue);
        date->setFocus();
        press(focus(), open);
        QTRY_VERIFY(date->calendar());
        QTRY_VERIFY(date->calendar()->isVisible());
        // The month stays as it was: the key opened, it did not step.
        QCOMPARE(date->Value()->date, DateTimePicker::StartValue.date);
        // The calendar's focused widget receives Right and then the closing key.
        QWidget *grid = QApplication::focusWidget();
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key(close));
        // Accepts either a destroyed or a hidden calendar as closed.
        QTRY_VERIFY(!date->calendar() || !date->calendar()->isVisible());
        QCOMPARE(date->Value()->date, after);
        // Neither Enter nor Escape reached the wizard: the step is still 6.
        QCOMPARE(f->wizard->CurrentStep(), 6);
    }

    void pickerCheckBoxIsATabStop()
    {
        datedWithoutDate();
        activate();
        auto *date = f->control<DateTimePicker>("dtpScheduleDate");
        f->control("cmbDays")->setFocus();
        // Tab from the day list lands on the picker's check box, which is a stop of its own. Space
        // there gives the picker a value.
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), date->checkBox());
        QTest::keyClick(focus(), Qt::Key_Space);
        QVERIFY(date->Value());
        QTest::keyClick(focus(), Qt::Key_Tab);
        // The next Tab moves into the picker's field.
        QCOMPARE(QApplication::focusWidget(), date->field());
        // A click on the box does not take the focus from the field.
        QTest::mouseClick(date->checkBox(), Qt::LeftButton, {}, date->checkBox()->rect().center());
        // Clicking the box clears the value again.
        QVERIFY(!date->Value());
        QCOMPARE(QApplication::focusWidget(), date->field());
    }

    void focusMarkOnlyAfterTheKeyboard()
    {
        activate();
        const auto faces = f->wizard->findChildren<ButtonFace *>();
        // Exactly three button faces exist; the loops below hide and show all of them.
        QCOMPARE(faces.size(), 3);
        // Hiding the focused face moves the focus on, which the focus mark
        // would follow: it is hidden too, and the focus put back.
        auto *mark = f->wizard->findChild<FocusMark *>();
        QVERIFY(mark);
        // Grabs the window with every face and the mark hidden, then restores their visibility and
        // the focus. The result is the reference picture of "no focus drawn".
        const auto withoutFaces = [&] {
            QWidget *focused = QApplication::focusWidget();
            for (ButtonFace *face : faces)
                face->hide();
            const bool marked = mark->isVisible();
            mark->hide();
            const QImage image = f->wizard->grab().toImage();
            for (ButtonFace *face : faces)
                face->show();
            mark->setVisible(marked);
            if (focused)
                focused->setFocus();
            return image;
        };

        // A mouse user's walk, with the focus on Next all the while: the
        // window looks exactly as it does without the faces.
        f->control("cmdNext")->setFocus();
        f->next();
        auto *box = f->control<QCheckBox>("chkIEFavSheild");
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        f->control("cmdNext")->setFocus();
        // Hovering swaps in ImgNextMoiuseMove. Even so, the window must equal the faceless
        // picture, since no key has been used yet.
        QTest::mouseMove(f->wizard.get(), f->centreOf("ImgNextNormal"));
        QVERIFY(f->control("ImgNextMoiuseMove")->isVisible());
        QCOMPARE(f->wizard->grab().toImage(), withoutFaces());
        f->restOnBackground();
        QCOMPARE(f->wizard->grab().toImage(), withoutFaces());
        // After a mouse-only walk, Next draws no focus mark even though it holds the focus.
        QVERIFY(!f->control<ButtonFace>("cmdNext")->showsFocusMark());

        // Tab from the last check box to Back, then to Next: the mark shows
        // on the focused button, and only there.
        f->control("chkIEFavSheild")->setFocus();
        QTest::keyClick(focus(), Qt::Key_Tab);
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->control("cmdNext"));
        QVERIFY(f->control<ButtonFace>("cmdNext")->showsFocusMark());
        const QImage marked = f->wizard->grab().toImage();
        const QImage plain = withoutFaces();
        const QRect next = f->control("cmdNext")->geometry();
        // The marked picture must differ somewhere, and the scan below confines every difference
        // to Next's geometry. The first pixel outside it fails with its coordinates.
        QVERIFY(marked != plain);
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                if (!next.contains(x, y) && marked.pixel(x, y) != plain.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("changed outside Next at %1, %2").arg(x).arg(y)));
            }
        }
    }

    void checkBoxMarkFramesItsLabel()
    {
        goTo(*f, 1);
        activate();
        auto *box = f->control<QCheckBox>("chkIEFavSheild");
        auto *mark = f->wizard->findChild<FocusMark *>();
        // A click focuses nothing that the mark shows.
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QVERIFY(!mark->shows());
        f->control("chkIETrackingCookieShiled")->setFocus();
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(mark->shows());
        QCOMPARE(mark->marked(), box);
        // Around the box and the whole of its explanation.
        QCOMPARE(mark->parentWidget(), box->parentWidget());
        QVERIFY(mark->geometry().contains(box->geometry()));
        // The label's rectangle is first clipped to the parent's rect, so only the part inside the
        // parent has to be framed.
        QVERIFY(mark->geometry().contains(f->control("Label38")->geometry() & box->parentWidget()->rect()));
        // Its pixels show on the page.
        const QImage image = box->parentWidget()->grab().toImage();
        const QPoint corner = mark->geometry().topLeft();
        // The pixel at the mark's corner differs from its right neighbour, showing that the
        // outline is really painted on the page.
        QVERIFY(image.pixel(corner) != image.pixel(corner + QPoint(1, 0)));
        // On to the page's end: the mark leaves the check boxes.
        QTest::keyClick(focus(), Qt::Key_Tab);
        QVERIFY(!mark->shows());
    }

    void bandAndPageStopsShowTheMark()
    {
        activate();
        auto *mark = f->wizard->findChild<FocusMark *>();
        // The first focus is on the strip; no key yet, no mark.
        QCOMPARE(QApplication::focusWidget(), f->control("Picture1"));
        QVERIFY(!mark->shows());
        QTest::keyClick(focus(), Qt::Key_Tab);
        QVERIFY(mark->shows());
        QCOMPARE(mark->marked(), f->control("Picture2"));
        // Only what shows of the banner: the strip in front of it is not framed.
        QVERIFY(!mark->geometry().intersects(f->control("Picture1")->geometry()));
        QVERIFY(f->wizard->rect().contains(mark->geometry()));
        QTest::keyClick(focus(), Qt::Key_Backtab);
        QCOMPARE(mark->marked(), f->control("Picture1"));
        QVERIFY(f->wizard->rect().contains(mark->geometry()));
        // Enter from Picture1 runs Next. On step 1, the mark takes PicIESheilds' exact geometry.
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(mark->marked(), f->control("PicIESheilds"));
        QVERIFY(mark->shows());
        QCOMPARE(mark->geometry(), f->control("PicIESheilds")->geometry());
    }

    // In another language the captions' own letters press the buttons, each
    // underlined in its caption; English letters that are not among them do
    // nothing, and Enter and Escape keep their work.
    void accessKeysFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // Gives the language code, the access keys in the order Back, Next, Cancel, and a letter
        // that must do nothing.
        QTest::addColumn<QList<Qt::Key>>("backNextCancel");
        QTest::addColumn<Qt::Key>("unused");
        QTest::newRow("German") << "de" << QList<Qt::Key>{Qt::Key_Z, Qt::Key_W, Qt::Key_A} << Qt::Key_N;
        QTest::newRow("Dutch, not the first letter")
            << "nl" << QList<Qt::Key>{Qt::Key_O, Qt::Key_V, Qt::Key_A} << Qt::Key_B;
        QTest::newRow("Russian") << "ru" << QList<Qt::Key>{Qt::Key(u'Н'), Qt::Key(u'Д'), Qt::Key(u'О')}
                                 << Qt::Key_N;
        QTest::newRow("Japanese, Latin in brackets")
            << "ja" << QList<Qt::Key>{Qt::Key_B, Qt::Key_N, Qt::Key_C} << Qt::Key_A;
    }

    void accessKeysFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QList<Qt::Key>, backNextCancel);
        QFETCH(Qt::Key, unused);
        // Deletes every QTranslator under the application when the test ends, even after an early
        // QVERIFY return, so later tests run untranslated.
        const auto english = qScopeGuard([] { qDeleteAll(qApp->findChildren<QTranslator *>()); });
        // Installed before the fixture is built, so the wizard is created with the translated
        // captions.
        QVERIFY(UiTranslation::install(language));
        f = std::make_unique<WizardFixture>();
        QVERIFY(f->start());
        activate();
        // With the letter's text: Qt Test knows only Latin keys by their codes.
        const auto alt = [this](Qt::Key key) {
            // QChar(key) takes the key code as a character. For Latin letters this is the capital,
            // so toLower gives the text a real Alt+letter press carries.
            QTest::sendKeyEvent(QTest::Click, focus(), key, QString(QChar(key)).toLower(), Qt::AltModifier);
        };

        // From step 3: the unused letter keeps 3, Next's letter gives 4, Back's returns to 3, and
        // Enter still runs Next, giving 4.
        goTo(*f, 3);
        alt(unused);
        QCOMPARE(f->wizard->CurrentStep(), 3);
        alt(backNextCancel[1]);
        QCOMPARE(f->wizard->CurrentStep(), 4);
        alt(backNextCancel[0]);
        QCOMPARE(f->wizard->CurrentStep(), 3);
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(f->wizard->CurrentStep(), 4);

        // While Alt is held, each button must underline its access letter, and the underline must
        // lie inside its face.
        QTest::keyPress(focus(), Qt::Key_Alt, Qt::AltModifier);
        for (const char *name : {"cmdBack", "cmdNext", "cmdCancel"}) {
            auto *face = f->control<ButtonFace>(name);
            QTRY_VERIFY(face->accessKeyUnderlined());
            QVERIFY2(face->rect().contains(face->accessLetter()), name);
        }
        QTest::keyRelease(focus(), Qt::Key_Alt, Qt::NoModifier);

        // Cancel's letter leaves the step alone but adds one start on the host, from 0 to 1.
        QCOMPARE(f->host.starts.size(), 0);
        alt(backNextCancel[2]);
        QCOMPARE(f->host.starts.size(), 1);
    }

    void altUnderlinesTheAccessLetters()
    {
        activate();
        // The picture before Alt is pressed; the window must return to exactly this picture after
        // Alt is released.
        const QImage plain = f->wizard->grab().toImage();
        auto *next = f->control<ButtonFace>("cmdNext");
        QTest::keyPress(focus(), Qt::Key_Alt, Qt::AltModifier);
        QTRY_VERIFY(next->accessKeyUnderlined());
        const QImage held = f->wizard->grab().toImage();
        QVERIFY(held != plain);
        // Each underline lies under its button's first letter, within its face.
        for (const char *name : {"cmdBack", "cmdNext", "cmdCancel"}) {
            auto *face = f->control<ButtonFace>(name);
            QVERIFY2(!face->accessLetter().isEmpty(), name);
            QVERIFY2(face->rect().contains(face->accessLetter()), name);
        }
        // Moves lblback's left edge into cmdBack's coordinates and adds 8 pixels. For example,
        // lblback at x 100 and cmdBack at x 90 give 18, so Back's letter must start right of x 18
        // in the face.
        QVERIFY(f->control<ButtonFace>("cmdBack")->accessLetter().left() >
                f->control("lblback")->geometry().left() - f->control("cmdBack")->x() + 8);
        QTest::keyRelease(focus(), Qt::Key_Alt, Qt::NoModifier);
        QTRY_VERIFY(!next->accessKeyUnderlined());
        // With Alt released, no trace of the underlines may remain.
        QCOMPARE(f->wizard->grab().toImage(), plain);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
