// Enter and Escape in an open day list or calendar act there only, also
// where the keyboard stays with the wizard's window while a pop-up is open
// (a Wayland compositor) and Qt hands each key on to the pop-up.

#include "wizardfixture.h"

#include "controls/datetimepicker.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <qpa/qwindowsysteminterface.h>

class TestPopupKeyGuard : public WizardTestCase
{
    Q_OBJECT

private:
    // A key as the compositor delivers it: to the window that has the
    // keyboard, announced, pressed and released.
    void keyToWindow(Qt::Key key)
    {
        QWindow *window = f->wizard->windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, QEvent::KeyPress, key, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void keyActsOnlyInTheOpenPopup_data()
    {
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<int>("key");
        QTest::newRow("day list, Enter") << false << int(Qt::Key_Return);
        QTest::newRow("day list, keypad Enter") << false << int(Qt::Key_Enter);
        QTest::newRow("day list, Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("calendar, Enter") << true << int(Qt::Key_Return);
        QTest::newRow("calendar, Escape") << true << int(Qt::Key_Escape);
    }

    void keyActsOnlyInTheOpenPopup()
    {
        QFETCH(bool, calendar);
        QFETCH(int, key);
        while (f->wizard->CurrentStep() < 6)
            f->next();
        auto *scan = f->control<QCheckBox>("chkAutomaticScanYesOrNo");
        QTest::mouseClick(scan, Qt::LeftButton, {}, scan->rect().center());
        auto *days = f->control<QComboBox>("cmbDays");
        auto *date = f->control<DateTimePicker>("dtpScheduleDate");
        days->setFocus();
        QTest::keyClick(days, Qt::Key_End); // "Dated"
        date->setValue(PickerValue{QDate(2030, 1, 2), QTime(10, 0)});
        f->wizard->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->wizard.get()));
        f->log.clear();

        if (calendar) {
            QTest::mouseClick(date->dropDownButton(), Qt::LeftButton);
            QTRY_VERIFY(date->calendar() && date->calendar()->isVisible());
            keyToWindow(Qt::Key_Right);
        } else {
            days->showPopup();
            QTRY_VERIFY(days->view()->isVisible());
            keyToWindow(Qt::Key_Home);
            keyToWindow(Qt::Key_Down); // "Tuesday"
        }
        QVERIFY(QApplication::activePopupWidget());
        keyToWindow(Qt::Key(key));

        // The pop-up took the key and closed; the page stays as it is.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f->wizard->CurrentStep(), 6);
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicAutoScan"));
        QVERIFY(f->store.writes().isEmpty());
        QVERIFY(f->host.starts.isEmpty());
        if (key == Qt::Key_Escape)
            return;
        if (calendar)
            QCOMPARE(date->Value()->date, QDate(2030, 1, 3));
        else
            QCOMPARE(days->currentIndex(), 1);
    }

    // With no pop-up open the same keys still run Next and Cancel.
    void keysStillReachTheWindow()
    {
        keyToWindow(Qt::Key_Return);
        QCOMPARE(f->wizard->CurrentStep(), 1);
        keyToWindow(Qt::Key_Return);
        QCOMPARE(f->wizard->CurrentStep(), 2);
        keyToWindow(Qt::Key_Escape);
        QCOMPARE(f->host.starts.size(), 1);
    }
};

QTEST_MAIN(TestPopupKeyGuard)
#include "tst_popupkeyguard.moc"
