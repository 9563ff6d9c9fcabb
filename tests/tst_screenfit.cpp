// The wizard on small screens and at the scales that desktops use: the scale
// it is drawn at, where it and its popups go, and how its finest lines and
// captions come out in device pixels.

#include "wizardfixture.h"

#include "controls/datetimepicker.h"
#include "controls/placement.h"
#include "controls/screenarea.h"
#include "controls/twips.h"
#include "platform/screenscale.h"
#include "window/wizarddefinition.h"

#include <QBackingStore>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {

const QSize Design(Twips::toPixels(WizardDefinition::ClientWidth),
                   Twips::toPixels(WizardDefinition::ClientHeight));

// Gives the offscreen platform these screens, each from its name ("" for
// the first), its place and size in device pixels and the dots per inch
// that the desktop asks for.
void setScreens(const QJsonArray &screens)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    const auto set =
        reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    QVERIFY(set);
    set(QJsonObject{{"screens", screens}}, native);
    QWindowSystemInterface::flushWindowSystemEvents();
}

void setScreen(QSize size, int dotsPerInch = 96)
{
    setScreens({QJsonObject{
        {"name", ""}, {"width", size.width()}, {"height", size.height()}, {"logicalDpi", dotsPerInch}}});
}

bool near(QRgb pixel, QColor colour, int tolerance = 60)
{
    return qAbs(qRed(pixel) - colour.red()) + qAbs(qGreen(pixel) - colour.green()) +
               qAbs(qBlue(pixel) - colour.blue()) <=
           tolerance;
}

// A control's rectangle in the window's device pixels.
QRect deviceRect(const QWidget *control, const QWidget *window, qreal ratio)
{
    const QRectF logical(QPointF(control->mapTo(window, QPoint(0, 0))), QSizeF(control->size()));
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
}

// Whether a line of `colour` runs along at least 95 % of `length` pixels
// from `start`, at any of the positions `at` - 2 to `at` + 2 across it.
bool lineNear(const QImage &image, bool horizontal, int at, int start, int length, QColor colour)
{
    for (int across = at - 2; across <= at + 2; ++across) {
        int hits = 0;
        for (int along = start; along < start + length; ++along) {
            const QPoint p = horizontal ? QPoint(along, across) : QPoint(across, along);
            if (image.rect().contains(p) && near(image.pixel(p), colour))
                ++hits;
        }
        if (hits * 100 >= length * 95)
            return true;
    }
    return false;
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void largestFitting_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("desktop");
        QTest::addColumn<qreal>("expected");
        // Where the window fits, the desktop's scale stands, also between steps.
        QTest::newRow("1920x1080 at 1.5") << QSize(1920, 1080) << 1.5 << 1.5;
        QTest::newRow("1920x1200 at 2") << QSize(1920, 1200) << 2.0 << 2.0;
        QTest::newRow("1600x900 at 1.3") << QSize(1600, 900) << 1.3 << 1.3;
        QTest::newRow("1024x600 at 1") << QSize(1024, 600) << 1.0 << 1.0;
        // Where it does not, the largest quarter step below that fits.
        QTest::newRow("1024x600 at 1.25") << QSize(1024, 600) << 1.25 << 1.0;
        QTest::newRow("1366x768 at 1.5") << QSize(1366, 768) << 1.5 << 1.25;
        QTest::newRow("1366x768 at 2") << QSize(1366, 768) << 2.0 << 1.25;
        QTest::newRow("1280x1024 at 2") << QSize(1280, 1024) << 2.0 << 1.75;
        QTest::newRow("1920x1080 at 2") << QSize(1920, 1080) << 2.0 << 1.75;
        QTest::newRow("1600x900 at 1.8, to a step") << QSize(1600, 900) << 1.8 << 1.5;
        // Too narrow, not too low.
        QTest::newRow("800x1280 at 1.5") << QSize(800, 1280) << 1.5 << 1.0;
        // Never below 1, even where 1 does not fit either.
        QTest::newRow("800x480 at 1.5") << QSize(800, 480) << 1.5 << 1.0;
        QTest::newRow("800x480 at 1") << QSize(800, 480) << 1.0 << 1.0;
    }

    void largestFitting()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, desktop);
        QFETCH(qreal, expected);
        QCOMPARE(ScreenScale::largestFitting(Design, desktop, screen), expected);
    }

    // Where the available area is the whole screen (Wayland), room is left
    // for a panel above the window's frame.
    void roomForAPanelWhereNoneIsKnown()
    {
        QMargins withPanel = ScreenScale::FrameAllowance;
        withPanel.setTop(withPanel.top() + ScreenScale::PanelAllowance);
        QCOMPARE(ScreenScale::largestFitting(Design, 2.5, QSize(2560, 1440)), 2.5);
        QCOMPARE(ScreenScale::largestFitting(Design, 2.5, QSize(2560, 1440), withPanel), 2.25);
        QCOMPARE(ScreenScale::largestFitting(Design, 2.0, QSize(1366, 768), withPanel), 1.0);
    }

    void keepInside_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect area(0, 0, 1024, 600);
        QTest::newRow("inside") << QRect(100, 20, 700, 560) << area << QPoint(100, 20);
        QTest::newRow("above the top") << QRect(109, -42, 807, 683) << area << QPoint(109, 0);
        QTest::newRow("below the bottom") << QRect(100, 100, 700, 560) << area << QPoint(100, 40);
        QTest::newRow("past the right") << QRect(400, 20, 700, 560) << area << QPoint(324, 20);
        QTest::newRow("wider and taller: the top-left corner")
            << QRect(-5, -28, 1290, 1084) << area << QPoint(0, 0);
        QTest::newRow("a panel above and beside")
            << QRect(109, -42, 807, 683) << QRect(48, 27, 976, 573) << QPoint(109, 27);
    }

    void keepInside()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(ScreenArea::keepInside(wanted, area), expected);
    }

    void dropDown_data()
    {
        QTest::addColumn<QRect>("field");
        QTest::addColumn<QPoint>("expected");
        // A 250 x 200 popup on a 1024 x 600 area.
        QTest::newRow("room below") << QRect(300, 300, 105, 22) << QPoint(300, 322);
        QTest::newRow("none below: above") << QRect(300, 420, 105, 22) << QPoint(300, 220);
        QTest::newRow("just room below") << QRect(300, 378, 105, 22) << QPoint(300, 400);
        QTest::newRow("near the right edge") << QRect(900, 300, 105, 22) << QPoint(774, 322);
        QTest::newRow("room on neither side: at the bottom") << QRect(300, 150, 105, 300) << QPoint(300, 400);
    }

    void dropDown()
    {
        QFETCH(QRect, field);
        QFETCH(QPoint, expected);
        QCOMPARE(ScreenArea::dropDown(field, QSize(250, 200), QRect(0, 0, 1024, 600)), expected);
    }

    void cleanup() { QVERIFY(noWindowLeftOpen()); }

    // The whole window at every scale from 1 to 2 on the small screens that
    // people use: where it goes, and its finest details in device pixels.
    void wizardAtScale_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("desktop");
        // The last two: smaller than the window at any scale, and large enough at all.
        for (const QSize screen : {QSize(800, 600), QSize(1024, 600), QSize(1366, 768), QSize(1280, 1024),
                                   QSize(800, 480), QSize(2560, 1600)}) {
            for (const qreal desktop : {1.0, 1.25, 1.5, 1.75, 2.0}) {
                QTest::addRow("%dx%d at %g", screen.width(), screen.height(), desktop) << screen << desktop;
            }
        }
    }

    void wizardAtScale()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, desktop);
        setScreen(screen);
        QScreen *primary = QGuiApplication::primaryScreen();
        ScreenScale::setScale(*primary, desktop);
        ScreenScale::fitEveryScreen(Design);
        const qreal ratio = primary->devicePixelRatio();
        QCOMPARE(ratio, ScreenScale::largestFitting(Design, desktop, screen));

        WizardFixture f;
        f.wizard = std::make_unique<FrmWizard>(f.host, f.store, f.formats, f.messageBox);
        f.wizard->Form_Load();
        Placement::centreOnScreen(*f.wizard);
        f.wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.wizard.get()));
        QCOMPARE(f.wizard->devicePixelRatio(), ratio);

        // The frame within the available area, its top edge wherever it can.
        const QRect area = primary->availableGeometry();
        QTRY_VERIFY(f.wizard->frameGeometry() != f.wizard->geometry());
        const QRect frame = f.wizard->frameGeometry();
        if (frame.height() <= area.height() && frame.width() <= area.width())
            QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                          .arg(frame.x())
                                                          .arg(frame.y())
                                                          .arg(frame.width())
                                                          .arg(frame.height())));
        else
            QCOMPARE(frame.topLeft().y(), area.top());

        // To the schedule page, the scan switched on and a date asked for.
        for (int step = 1; step <= 6; ++step)
            f.next();
        auto *scan = f.control<QCheckBox>("chkAutomaticScanYesOrNo");
        scan->setChecked(true);
        auto *days = f.control<QComboBox>("cmbDays");
        days->setCurrentIndex(8);
        Q_EMIT days->activated(8);
        QApplication::processEvents();

        // The window's own pixels as the platform got them, in device pixels.
        const QImage shot = f.wizard->backingStore()->handle()->toImage();
        if (qEnvironmentVariableIsSet("SHOTDIR"))
            shot.save(qEnvironmentVariable("SHOTDIR") +
                      QStringLiteral("/%1-%2.png").arg(screen.width()).arg(desktop));
        QCOMPARE(shot.width(), qRound(Design.width() * ratio));

        // All four sides of the orange outline round the schedule row.
        const QRect shape = deviceRect(f.control("Shape1"), f.wizard.get(), ratio);
        const QColor orange(0xE9, 0x3A, 0x07);
        QVERIFY2(lineNear(shot, true, shape.top(), shape.left() + 3, shape.width() - 6, orange), "top");
        QVERIFY2(lineNear(shot, true, shape.bottom(), shape.left() + 3, shape.width() - 6, orange), "bottom");
        QVERIFY2(lineNear(shot, false, shape.left(), shape.top() + 3, shape.height() - 6, orange), "left");
        QVERIFY2(lineNear(shot, false, shape.right(), shape.top() + 3, shape.height() - 6, orange), "right");

        // The captions of Cancel, Back and Next on the same rows.
        const auto rows = [&](const char *face) {
            return captionInkRows(shot, deviceRect(f.control(face), f.wizard.get(), ratio), ratio);
        };
        const auto back = rows("ImgRegNormal");
        const auto next = rows("ImgNextNormal");
        const auto cancel = rows("ImgCancelNormal");
        // The capitals' tops on one row (the l of Cancel stands above its
        // capitals) and the three baselines on one row.
        QVERIFY(back.first > 0 && next.first > 0 && cancel.first > 0);
        QCOMPARE(back.first, next.first);
        QCOMPARE(back.second, next.second);
        QCOMPARE(back.second, cancel.second);

        // The whole check box inside its control: its rim along the right
        // and bottom edges, darker than the white inside of the box.
        const QImage box = scan->grab().toImage();
        const QRgb inside = box.pixel(box.width() / 2, box.height() / 4);
        const auto rimAt = [&](std::function<QPoint(int)> at, int count) {
            int darkest = 255;
            for (int i = 0; i < count; ++i)
                darkest = qMin(darkest, qGray(box.pixel(at(i))));
            return darkest < qGray(inside) - 40;
        };
        const int middle = box.height() / 2;
        QVERIFY2(rimAt([&](int i) { return QPoint(box.width() - 1 - i, middle); }, qCeil(ratio)),
                 "right edge");
        QVERIFY2(rimAt([&](int i) { return QPoint(box.width() / 2, box.height() - 1 - i); }, qCeil(ratio)),
                 "bottom edge");

        // The calendar within the available area, also near its bottom.
        auto *date = f.control<DateTimePicker>("dtpScheduleDate");
        date->findChild<QCheckBox *>(QStringLiteral("check"))->setChecked(true);
        QTest::mouseClick(date->dropDownButton(), Qt::LeftButton);
        QTRY_VERIFY(date->calendar() && date->calendar()->isVisible());
        const QRect calendar = date->calendar()->frameGeometry();
        QVERIFY2(area.contains(calendar), "calendar");
        date->calendar()->close();
        QTRY_VERIFY(!date->calendar());
        f.wizard->hide();
    }

    // A screen plugged in later gets the largest scale that fits it, and
    // the window moved there is drawn at that scale.
    void windowMovedToAnotherScreen()
    {
        setScreen(QSize(1920, 1200));
        QScreen *first = QGuiApplication::primaryScreen();
        ScreenScale::setScale(*first, 1.0);
        ScreenScale::fitEveryScreen(Design);
        setScreens(
            {QJsonObject{{"name", ""}, {"width", 1920}, {"height", 1200}},
             QJsonObject{
                 {"name", "laptop"}, {"x", 1920}, {"width", 1280}, {"height", 1024}, {"logicalDpi", 192}}});
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QScreen *laptop = QGuiApplication::screens().at(1);
        QCOMPARE(laptop->devicePixelRatio(), 1.75);

        WizardFixture f;
        QVERIFY(f.start());
        QCOMPARE(f.wizard->devicePixelRatio(), 1.0);
        f.wizard->move(laptop->availableGeometry().topLeft() + QPoint(10, 10));
        QTRY_COMPARE(f.wizard->screen(), laptop);
        QTRY_COMPARE(f.wizard->devicePixelRatio(), 1.75);
        f.wizard->hide();
        setScreen(QSize(1920, 1200));
    }

    // Where Qt is asked to round scale factors (Round makes 1.5 of 144 dots
    // per inch into 2), the wizard is drawn at the exact scale, and the
    // screen's dots per inch, by which the styles size their check boxes
    // and fonts given in points, stay those of scale 1, as by default.
    void roundingPolicySetAside()
    {
        setScreen(QSize(2560, 1600), 144);
        QScreen *primary = QGuiApplication::primaryScreen();
        primary->setProperty("_q_scaleFactor", QVariant()); // the desktop's own scale again
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
        QCOMPARE(primary->devicePixelRatio(), 2.0);
        ScreenScale::fitEveryScreen(Design);
        QCOMPARE(primary->devicePixelRatio(), 1.5);
        QCOMPARE(primary->logicalDotsPerInch(), 96.0);
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
