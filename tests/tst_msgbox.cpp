#include "msgbox/frmmessageboxokonly.h"
#include "msgbox/messageboxokonly.h"
#include "msgbox/transientowner.h"

#include "controls/buttonface.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

// A spot of the box where no control lies: left of OK, below the message.
const QPoint Background(20, 140);

QColor messageColour(const FrmMessageBoxOKOnly *box)
{
    return box->lblwhatToshow->palette().color(QPalette::WindowText);
}

void setMessageColour(FrmMessageBoxOKOnly *box, const QColor &colour)
{
    QPalette palette = box->lblwhatToshow->palette();
    palette.setColor(QPalette::WindowText, colour);
    box->lblwhatToshow->setPalette(palette);
}

QLabel *okUnderPointer(const FrmMessageBoxOKOnly *box)
{
    return qobject_cast<QLabel *>(box->childAt(box->Image1->geometry().center()));
}

// Brings the pointer onto the OK button from the background, as a hand does;
// starting from the background also makes sure the pointer really moves.
void pointAtOk(FrmMessageBoxOKOnly *box)
{
    QTest::mouseMove(box, Background);
    QTest::mouseMove(box, box->Image1->geometry().center());
}

// Whether the window's gaps to the left and right (top and bottom) of the
// screen's available area differ by at most a pixel.
bool isCentred(const QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int horizontal = (frame.left() - area.left()) - (area.right() - frame.right());
    const int vertical = (frame.top() - area.top()) - (area.bottom() - frame.bottom());
    return qAbs(horizontal) <= 1 && qAbs(vertical) <= 1;
}

// Runs ShowModal with `script` called from inside its modal loop.  False if
// the box had to be unloaded by the watchdog, which keeps a failing script
// from hanging the test.
bool runModal(MessageBoxOKOnly &holder, const std::function<void(FrmMessageBoxOKOnly *)> &script)
{
    QObject context;
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &context, [&] {
        timedOut = true;
        if (FrmMessageBoxOKOnly *box = holder.box())
            box->Unload();
    });
    QTimer::singleShot(0, &context, [&] {
        watchdog.start(10s);
        script(holder.box());
    });
    holder.ShowModal();
    return !timedOut;
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void loadShowUnloadTwice();
    void rollover();
    void okClick_data();
    void okClick();
    void onlyOkCloses();
    void keysPressOk_data();
    void keysPressOk();
    void drag_data();
    void drag();
    void roundedShape_data();
    void roundedShape();
    void roundedShapeAtDevicePixels_data();
    void roundedShapeAtDevicePixels();
    void paintedWithAndWithoutShape_data();
    void paintedWithAndWithoutShape();
    void ownerFoundWithNoActiveWindow_data();
    void ownerFoundWithNoActiveWindow();
};

void TestMessageBox::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            open << window->objectName();
            window->hide();
        }
    }
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1String(", ")) + QLatin1String(" left open")));
}

void TestMessageBox::loadShowUnloadTwice()
{
    QWidget caller;
    caller.setObjectName(QStringLiteral("caller"));
    caller.resize(300, 200);
    caller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caller));

    MessageBoxOKOnly holder;
    QVERIFY(!holder.box());

    // Setting the message loads the box, shaped before it is ever shown.
    holder.SetMessage(QStringLiteral("Please choose the date of the scan."));
    QPointer<FrmMessageBoxOKOnly> first = holder.box();
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QCOMPARE(first->mask(), FrmMessageBoxOKOnly::roundRectRegion(0, 0, 450, 165, 40, 40));
    QPointer<QLabel> firstMessage = first->lblwhatToshow;

    QPoint draggedTo;
    QVERIFY(runModal(holder, [&](FrmMessageBoxOKOnly *box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box, first.data());
        QCOMPARE(QApplication::activeModalWidget(), box);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QVERIFY(isCentred(box));
        QCOMPARE(box->lblwhatToshow->text(), QStringLiteral("Please choose the date of the scan."));

        const QPoint grab(60, 10);
        QTest::mousePress(box->ImgFormMove, Qt::LeftButton, {}, grab);
        QTest::mouseMove(box->ImgFormMove, grab + QPoint(140, 90));
        QTest::mouseRelease(box->ImgFormMove, Qt::LeftButton, {}, grab + QPoint(140, 90));
        draggedTo = box->pos();
        QVERIFY(!isCentred(box));

        pointAtOk(box);
        QCOMPARE(okUnderPointer(box), box->Image2);
        QTest::mouseClick(box->Image2, Qt::LeftButton);
    }));
    // Unloaded: window and controls are gone by the time ShowModal returns.
    QVERIFY(!holder.box());
    QVERIFY(!first);
    QVERIFY(!firstMessage);
    QVERIFY(!draggedTo.isNull());

    holder.SetMessage(QStringLiteral("Please choose the time of the scan."));
    QVERIFY(holder.box());
    QVERIFY(runModal(holder, [&](FrmMessageBoxOKOnly *box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(isCentred(box));
        QVERIFY(box->pos() != draggedTo);
        QCOMPARE(box->lblwhatToshow->text(), QStringLiteral("Please choose the time of the scan."));
        QCOMPARE(okUnderPointer(box), box->Image1);

        pointAtOk(box);
        QTest::mouseClick(box->Image2, Qt::LeftButton);
    }));
    QVERIFY(!holder.box());
}

void TestMessageBox::rollover()
{
    MessageBoxOKOnly holder;
    holder.SetMessage(QStringLiteral("Rollover"));
    FrmMessageBoxOKOnly *box = holder.box();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->childAt(Background), nullptr);
    QCOMPARE(okUnderPointer(box), box->Image1);

    pointAtOk(box);
    QVERIFY(!box->Image1->isVisible());
    QVERIFY(box->Image2->isVisible());
    QCOMPARE(okUnderPointer(box), box->Image2);

    // Over the hover picture, the message and the title strip the pointer
    // never reaches the background, so the hover picture stays; so it does
    // when the pointer leaves the window altogether.
    setMessageColour(box, Qt::red);
    QTest::mouseMove(box, box->Image2->geometry().topLeft() + QPoint(3, 3));
    QTest::mouseMove(box, box->lblwhatToshow->geometry().center());
    QTest::mouseMove(box, box->ImgFormMove->geometry().center());
    QTest::mouseMove(box, QPoint(225, -40));
    QCOMPARE(okUnderPointer(box), box->Image2);
    QCOMPARE(messageColour(box), QColor(Qt::red));

    QTest::mouseMove(box, Background);
    QVERIFY(box->Image1->isVisible());
    QVERIFY(!box->Image2->isVisible());
    QCOMPARE(messageColour(box), QColor(Qt::white));

    // Every move over the background resets the colour, also when the
    // button was at rest already.
    setMessageColour(box, Qt::red);
    QTest::mouseMove(box, Background + QPoint(4, 2));
    QCOMPARE(messageColour(box), QColor(Qt::white));
    QCOMPARE(okUnderPointer(box), box->Image1);
}

void TestMessageBox::okClick_data()
{
    QTest::addColumn<bool>("pointedAtOk");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releasedOnOk");
    QTest::addColumn<bool>("unloads");

    QTest::newRow("resting picture, left click") << false << Qt::LeftButton << true << false;
    QTest::newRow("hover picture, right click") << true << Qt::RightButton << true << false;
    QTest::newRow("hover picture, released elsewhere") << true << Qt::LeftButton << false << false;
    QTest::newRow("hover picture, left click") << true << Qt::LeftButton << true << true;
}

void TestMessageBox::okClick()
{
    QFETCH(bool, pointedAtOk);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releasedOnOk);
    QFETCH(bool, unloads);

    MessageBoxOKOnly holder;
    holder.SetMessage(QStringLiteral("OK"));
    QPointer<FrmMessageBoxOKOnly> box = holder.box();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    if (pointedAtOk)
        pointAtOk(box);

    QLabel *ok = okUnderPointer(box);
    QVERIFY(ok);
    const QPoint centre = ok->rect().center();
    QTest::mousePress(ok, button, {}, centre);
    QTest::mouseRelease(ok, button, {}, releasedOnOk ? centre : centre - QPoint(0, 60));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(!holder.box(), unloads);
    QCOMPARE(box.isNull(), unloads);
    if (!unloads)
        QVERIFY(box->isVisible());
}

void TestMessageBox::onlyOkCloses()
{
    MessageBoxOKOnly holder;
    holder.SetMessage(QStringLiteral("Stays"));
    FrmMessageBoxOKOnly *box = holder.box();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));

    // The window manager's close does not close the box; OK, and the keys
    // that press it, do.
    QVERIFY(!box->close());
    QTest::keyClick(box, Qt::Key_F4, Qt::AltModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(holder.box(), box);
    QVERIFY(box->isVisible());
    box->hide();
}

void TestMessageBox::keysPressOk_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keyboardUsedBefore");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
}

void TestMessageBox::keysPressOk()
{
    QFETCH(int, key);
    QFETCH(bool, keyboardUsedBefore);

    // The box opens over a window that the user drives with the keyboard,
    // or with the mouse; the focus mark on OK shows only in the first case.
    QWidget caller;
    caller.setObjectName(QStringLiteral("caller"));
    caller.resize(300, 200);
    caller.show();
    caller.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&caller));
    caller.setAttribute(Qt::WA_KeyboardFocusChange, keyboardUsedBefore);

    MessageBoxOKOnly holder;
    holder.SetMessage(QStringLiteral("Selected date is Invalid."));
    QPointer<FrmMessageBoxOKOnly> shown = holder.box();
    bool pressedByKey = false;
    QVERIFY(runModal(holder, [&](FrmMessageBoxOKOnly *box) {
        QVERIFY(QTest::qWaitForWindowActive(box));
        QCOMPARE(QApplication::focusWidget(), box->cmdOK);
        QCOMPARE(box->cmdOK->showsFocusMark(), keyboardUsedBefore);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        pressedByKey = !holder.box();
    }));
    QVERIFY(pressedByKey);
    QVERIFY(!shown);
}

void TestMessageBox::drag_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("grab"); // in the box
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<bool>("onTitle");

    QTest::newRow("left on the strip") << Qt::LeftButton << QPoint(100, 15) << QPoint(37, 21) << false;
    QTest::newRow("right on the strip") << Qt::RightButton << QPoint(300, 8) << QPoint(-60, 40) << false;
    QTest::newRow("middle on the strip") << Qt::MiddleButton << QPoint(439, 24) << QPoint(5, -7) << false;
    QTest::newRow("left on the title text") << Qt::LeftButton << QPoint(190, 12) << QPoint(-20, 33) << true;
    QTest::newRow("right, partly off the screen")
        << Qt::RightButton << QPoint(12, 7) << QPoint(-500, -320) << false;
}

void TestMessageBox::drag()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, shift);
    QFETCH(bool, onTitle);

    MessageBoxOKOnly holder;
    holder.SetMessage(QStringLiteral("Drag"));
    FrmMessageBoxOKOnly *box = holder.box();
    box->move(150, 200);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QPoint start = box->pos();

    // The strip lies over the title, so whatever the hand grabs there is the strip.
    QCOMPARE(box->lblMessageBoxTitle->geometry().contains(grab), onTitle);
    QCOMPARE(box->childAt(grab), box->ImgFormMove);
    const QPoint local = box->ImgFormMove->mapFrom(box, grab);
    QTest::mousePress(box->ImgFormMove, button, {}, local);
    QVERIFY(box->isDragging());
    QCOMPARE(box->dragStartX(), qint16(local.x() * 15));
    QCOMPARE(box->dragStartY(), qint16(local.y() * 15));

    // While the button is held the strip gets the moves wherever the pointer
    // is; each move brings the grabbed point back under the pointer.
    QTest::mouseMove(box->ImgFormMove, local + shift);
    QCOMPARE(box->pos(), start + shift);
    QTest::mouseMove(box->ImgFormMove, local + QPoint(-3, 4));
    QCOMPARE(box->pos(), start + shift + QPoint(-3, 4));

    QTest::mouseRelease(box->ImgFormMove, button, {}, local + QPoint(-3, 4));
    QVERIFY(!box->isDragging());
    const QPoint dropped = box->pos();
    QTest::mouseMove(box->ImgFormMove, local + QPoint(30, 5));
    QCOMPARE(box->pos(), dropped);
}

void TestMessageBox::roundedShape_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("ellipse");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");

    QTest::newRow("the box") << QSize(450, 165) << 40
                             << QList<QPoint>{{225, 82},  {0, 82}, {449, 82}, {225, 0},
                                              {225, 164}, {6, 6},  {443, 158}}
                             << QList<QPoint>{{0, 0}, {449, 0},   {0, 164}, {449, 164},
                                              {4, 4}, {445, 160}, {450, 82}};
    QTest::newRow("ellipse too small to round")
        << QSize(100, 50) << 1 << QList<QPoint>{{0, 0}, {99, 0}, {0, 49}, {99, 49}}
        << QList<QPoint>{{100, 25}, {50, 50}};
    QTest::newRow("ellipse larger than the window")
        << QSize(60, 30) << 200 << QList<QPoint>{{30, 15}, {0, 15}, {59, 15}, {30, 0}, {30, 29}}
        << QList<QPoint>{{0, 0}, {59, 0}, {0, 29}, {59, 29}, {8, 3}};
}

void TestMessageBox::roundedShape()
{
    QFETCH(QSize, size);
    QFETCH(int, ellipse);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);

    QWidget window;
    window.setFixedSize(size);
    FrmMessageBoxOKOnly::MakeFormCornerRounded(window, ellipse, ellipse);
    const QRegion shape = window.mask();
    QCOMPARE(shape.boundingRect(), QRect(QPoint(0, 0), size));
    for (const QPoint &point : std::as_const(inside))
        QVERIFY2(shape.contains(point), qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
    for (const QPoint &point : std::as_const(outside))
        QVERIFY2(!shape.contains(point),
                 qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
}

void TestMessageBox::roundedShapeAtDevicePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("2") << qreal(2);
    QTest::newRow("3") << qreal(3);
    QTest::newRow("1.5") << qreal(1.5);
}

// At a scale factor above 1 the corners are cut at device pixels: a finer
// staircase, not the 1x one with every step made ratio times as large.
void TestMessageBox::roundedShapeAtDevicePixels()
{
    QFETCH(qreal, ratio);
    const QRegion logical = FrmMessageBoxOKOnly::roundRectRegion(0, 0, 450, 165, 40, 40);
    const QRegion device = FrmMessageBoxOKOnly::deviceRoundRectRegion(450, 165, 40, 40, ratio);
    const QSize deviceSize(qRound(450 * ratio), qRound(165 * ratio));
    QCOMPARE(device.boundingRect(), QRect(QPoint(0, 0), deviceSize));

    // Row by row along the top-left corner: where the region starts.
    const auto startOf = [](const QRegion &region, int row) {
        for (int x = 0;; ++x) {
            if (region.contains(QPoint(x, row)))
                return x;
        }
    };
    int finerSteps = 0;
    for (int row = 0; row < qRound(20 * ratio); ++row) {
        const int start = startOf(device, row);
        const int logicalRow = int(row / ratio);
        // A step inside what one logical row covers.
        if (row > 0 && start != startOf(device, row - 1) && int((row - 1) / ratio) == logicalRow)
            ++finerSteps;
    }
    QVERIFY2(finerSteps > 0, "the 1x staircase, scaled");

    // The box itself, shown at scale 1 here, keeps the logical shape.
    QWidget window;
    window.setFixedSize(450, 165);
    FrmMessageBoxOKOnly::MakeFormCornerRounded(window, 40, 40);
    QCOMPARE(window.mask(), logical);
}

// Where the box's corners are left transparent (under a compositor), its
// paint is clipped to its shape; a box whose shape could not be made is
// rectangular and painted whole, never left blank.
void TestMessageBox::paintedWithAndWithoutShape_data()
{
    QTest::addColumn<bool>("shaped");
    QTest::newRow("rounded") << true;
    QTest::newRow("no shape") << false;
}

void TestMessageBox::paintedWithAndWithoutShape()
{
    QFETCH(bool, shaped);
    FrmMessageBoxOKOnly box;
    box.setAttribute(Qt::WA_TranslucentBackground);
    if (!shaped)
        box.clearMask();
    // The box's own paint, on a transparent ground and not cut by the window's shape.
    QImage shot(box.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    box.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    // The background picture's middle, and its white corner outside the rounding.
    QCOMPARE(qAlpha(shot.pixel(225, 100)), 255);
    QCOMPARE(qAlpha(shot.pixel(0, 0)), shaped ? 0 : 255);
}

// The box is owned by the window the user was working in.  Where no window
// of the program is active (a refusal told after a wait, the user in
// another program's window), it is the program's main window: never a
// pop-up or a tool tip, and never nothing while a main window is open.
void TestMessageBox::ownerFoundWithNoActiveWindow_data()
{
    QTest::addColumn<QStringList>("windows"); // the program's other top-level windows, by kind
    QTest::addColumn<QString>("owner");
    QTest::newRow("the main window") << QStringList{"window"} << "window";
    QTest::newRow("the main window beside a pop-up and a tool tip")
        << QStringList{"pop-up", "tool tip", "window", "tool"} << "window";
    QTest::newRow("a dialog") << QStringList{"tool tip", "dialog"} << "dialog";
    QTest::newRow("only a pop-up and a tool tip") << QStringList{"pop-up", "tool tip"} << "";
    QTest::newRow("a hidden main window") << QStringList{"hidden window"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestMessageBox::ownerFoundWithNoActiveWindow()
{
    QFETCH(QStringList, windows);
    QFETCH(QString, owner);
    const QHash<QString, Qt::WindowType> types = {{"window", Qt::Window},    {"hidden window", Qt::Window},
                                                  {"dialog", Qt::Dialog},    {"pop-up", Qt::Popup},
                                                  {"tool tip", Qt::ToolTip}, {"tool", Qt::Tool}};
    std::vector<std::unique_ptr<QWidget>> others;
    for (const QString &kind : std::as_const(windows)) {
        others.push_back(std::make_unique<QWidget>(nullptr, types.value(kind)));
        others.back()->setObjectName(kind);
        others.back()->resize(100, 100);
        if (!kind.startsWith(QLatin1String("hidden")))
            others.back()->show();
    }
    FrmMessageBoxOKOnly box;
    QWindowSystemInterface::handleWindowActivated(nullptr);
    QWindowSystemInterface::flushWindowSystemEvents();
    QVERIFY(!QApplication::activeWindow());

    const QWidget *found = TransientOwner::find(box);
    QCOMPARE(found ? found->objectName() : QString(), owner);
    for (auto &window : others)
        window->hide();
}

QTEST_MAIN(TestMessageBox)
#include "tst_msgbox.moc"
