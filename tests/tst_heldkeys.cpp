// A key held down presses a button once, as a click does: it moves one page,
// and never closes the message box that its first press opened.  The keys
// come as the window system delivers them, repeats included, in the two
// forms they take: marked as repeats, or (under X11) as a release and a
// press stamped with the same time that Qt did not mark.

#include "wizardfixture.h"

#include "controls/buttonface.h"
#include "msgbox/frmmessageboxokonly.h"
#include "msgbox/messageboxokonly.h"

#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

namespace {

// How the repeats of a held key arrive.
enum class Repeats
{
    Marked,   // as Qt marks them (Wayland, Windows, X11 at times)
    Unmarked, // a release and a press at one time, unmarked
    Ticked,   // the same, with the server's clock a millisecond on between them
};

// A key on a keyboard: its Qt key, modifiers and the code X11 gives it.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
};

const Key Enter{Qt::Key_Return, Qt::NoModifier, 36};
const Key KeypadEnter{Qt::Key_Enter, Qt::KeypadModifier, 104};
const Key Escape{Qt::Key_Escape, Qt::NoModifier, 9};
const Key AltN{Qt::Key_N, Qt::AltModifier, 57};
const Key AltB{Qt::Key_B, Qt::AltModifier, 56};
const Key Tab{Qt::Key_Tab, Qt::NoModifier, 23};

const std::pair<Repeats, const char *> RepeatForms[] = {
    {Repeats::Marked, "marked"},
    {Repeats::Unmarked, "unmarked"},
    {Repeats::Ticked, "unmarked, a tick apart"},
};

// The keyboard as the window system drives it, with its own clock.
class Keyboard
{
public:
    void send(QWindow *window, QEvent::Type type, const Key &k, bool marked = false)
    {
        QWindowSystemInterface::handleExtendedKeyEvent(window, m_time, type, k.key, k.modifiers, k.scanCode,
                                                       0, 0, QString(), marked);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    void press(QWindow *window, const Key &k)
    {
        m_time += 200;
        send(window, QEvent::KeyPress, k);
    }

    // Repeats of a key held down since its press, every 33 ms.
    void repeat(QWindow *window, const Key &k, Repeats how, int count)
    {
        for (int i = 0; i < count; ++i) {
            m_time += 33;
            const bool marked = how == Repeats::Marked;
            send(window, QEvent::KeyRelease, k, marked);
            if (how == Repeats::Ticked)
                ++m_time;
            send(window, QEvent::KeyPress, k, marked);
        }
    }

    // The release, some time after the last repeat: `afterMs` later.
    void release(QWindow *window, const Key &k, int afterMs = 20)
    {
        m_time += afterMs;
        send(window, QEvent::KeyRelease, k);
    }

    ulong time() const { return m_time; }
    void wait(int ms) { m_time += ulong(ms); }

private:
    ulong m_time = 100000;
};

} // namespace

Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(Repeats)

class TestHeldKeys : public WizardTestCase
{
    Q_OBJECT

private:
    Keyboard keyboard;

    QWindow *wizardWindow() const { return f->wizard->windowHandle(); }

    void activate(QWidget *window)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private Q_SLOTS:
    void heldKeyMovesOnePage_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("focused"); // empty: wherever the page left it
        QTest::addColumn<Key>("key");
        QTest::addColumn<int>("stepAfter");
        QTest::addColumn<Repeats>("repeats");
        for (const auto &[how, form] : RepeatForms) {
            QTest::addRow("Enter on the welcome page, %s", form) << 0 << QString() << Enter << 1 << how;
            QTest::addRow("Enter on a page, %s", form) << 2 << QString() << Enter << 3 << how;
            QTest::addRow("keypad Enter, %s", form) << 3 << QString() << KeypadEnter << 4 << how;
            QTest::addRow("Enter on Next, %s", form) << 1 << QStringLiteral("cmdNext") << Enter << 2 << how;
            QTest::addRow("Alt+N, %s", form) << 1 << QString() << AltN << 2 << how;
            QTest::addRow("Alt+B, %s", form) << 5 << QString() << AltB << 4 << how;
        }
    }

    void heldKeyMovesOnePage()
    {
        QFETCH(int, step);
        QFETCH(QString, focused);
        QFETCH(Key, key);
        QFETCH(int, stepAfter);
        QFETCH(Repeats, repeats);
        while (f->wizard->CurrentStep() < step)
            f->next();
        activate(f->wizard.get());
        if (!focused.isEmpty())
            f->wizard->control(focused)->setFocus(Qt::TabFocusReason);

        keyboard.press(wizardWindow(), key);
        QCOMPARE(f->wizard->CurrentStep(), stepAfter);
        keyboard.repeat(wizardWindow(), key, repeats, 30);
        keyboard.release(wizardWindow(), key);
        QCOMPARE(f->wizard->CurrentStep(), stepAfter);

        // A new press, however quick, moves again.
        if (!focused.isEmpty())
            f->wizard->control(focused)->setFocus(Qt::TabFocusReason);
        keyboard.wait(2);
        keyboard.send(wizardWindow(), QEvent::KeyPress, key);
        QCOMPARE(f->wizard->CurrentStep(), stepAfter + (stepAfter - step));
    }

    // Only the keys that press buttons are held to one press: others repeat
    // as they always did.
    void otherKeysStillRepeat()
    {
        f->next();
        activate(f->wizard.get());
        QWidget *page = f->control("PicIESheilds");
        page->setFocus(Qt::TabFocusReason);
        keyboard.press(wizardWindow(), Tab);
        keyboard.repeat(wizardWindow(), Tab, Repeats::Unmarked, 2);
        keyboard.release(wizardWindow(), Tab);
        // The page's three check boxes, in their Tab order.
        QCOMPARE(QApplication::focusWidget(), f->control("chkIEFavSheild"));
    }

    // The key whose press opened the box is still down as it opens: its
    // repeats never close it, a new press does.
    void heldKeyNeverClosesTheBoxItOpened_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<Repeats>("repeats");
        for (const auto &[how, form] : RepeatForms) {
            QTest::addRow("Enter leaving a page, %s", form)
                << Enter << QStringLiteral("chkIEFavSheild") << how;
            QTest::addRow("keypad Enter leaving a page, %s", form)
                << KeypadEnter << QStringLiteral("chkIEFavSheild") << how;
            QTest::addRow("Escape on the way out, %s", form)
                << Escape << QStringLiteral("ShowWizardScreen") << how;
        }
    }

    void heldKeyNeverClosesTheBoxItOpened()
    {
        QFETCH(Key, key);
        QFETCH(QString, refused);
        QFETCH(Repeats, repeats);
        MessageBoxOKOnly box;
        f.reset();
        f = std::make_unique<WizardFixture>();
        QVERIFY(f->start(&box));
        f->store.refusedKeys = {refused};
        f->next();
        activate(f->wizard.get());

        bool stayedWhileHeld = false;
        bool stayedAfterRelease = false;
        bool closedByNewPress = false;
        QTimer::singleShot(0, f->wizard.get(), [&] {
            QTRY_VERIFY(box.box() && box.box()->isVisible());
            activate(box.box());
            QWindow *boxWindow = box.box()->windowHandle();
            keyboard.repeat(boxWindow, key, repeats, 30);
            stayedWhileHeld = box.box() && box.box()->isVisible();
            keyboard.release(boxWindow, key);
            stayedAfterRelease = box.box() && box.box()->isVisible();
            keyboard.press(boxWindow, key);
            closedByNewPress = !box.box();
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, f->wizard.get(), [&] {
            if (box.box())
                box.box()->Unload();
        });
        watchdog.start(10000);
        keyboard.press(wizardWindow(), key);
        watchdog.stop();

        QVERIFY(stayedWhileHeld);
        QVERIFY(stayedAfterRelease);
        QVERIFY(closedByNewPress);
        // The wizard went on from the one press: one page, or its end.
        if (key.key == Qt::Key_Escape) {
            QCOMPARE(f->host.starts.size(), 1);
        } else {
            QCOMPARE(f->wizard->CurrentStep(), 2);
            QVERIFY(f->host.starts.isEmpty());
        }
    }

    // An access key on its own, without the window's guard, fires once for
    // a key held down, as a click does.
    void accessKeyFiresOncePerPress()
    {
        f.reset();
        QWidget window;
        auto *face = new ButtonFace(QStringLiteral("Next"), QKeySequence(Qt::ALT | Qt::Key_N), &window);
        int pressed = 0;
        connect(face, &ButtonFace::pressed, &window, [&pressed] { ++pressed; });
        window.show();
        activate(&window);
        keyboard.press(window.windowHandle(), AltN);
        keyboard.repeat(window.windowHandle(), AltN, Repeats::Marked, 5);
        keyboard.release(window.windowHandle(), AltN);
        QCOMPARE(pressed, 1);
    }
};

QTEST_MAIN(TestHeldKeys)
#include "tst_heldkeys.moc"
