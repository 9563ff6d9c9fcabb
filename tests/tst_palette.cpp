// The windows look the same whatever colour scheme the desktop has.

#include "wizardfixture.h"

#include "controls/datetimepicker.h"
#include "controls/fixedpalette.h"
#include "msgbox/frmmessageboxokonly.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A scheme as colour scheme files list it: the colour of every role, in
// the order of QPalette::ColorRole, for the active, disabled and inactive
// groups.
struct Scheme
{
    // The colours of one group, separated by a comma and a space; paletteOf splits on exactly that
    // separator and reads each entry's position as its role.
    const char *active;
    const char *disabled;
    const char *inactive;
};

// Debian's qt6ct "darker" scheme.
constexpr Scheme Darker{
    "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, #ffffffff, "
    "#ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
    "#ff3f3f36, #ffffffff, #80ffffff",
    "#ff808080, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff808080, #ffffffff, #ff808080, "
    "#ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #ff808080, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
    "#ff3f3f36, #ffffffff, #80ffffff",
    "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, #ffffffff, "
    "#ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
    "#ff3f3f36, #ffffffff, #80ffffff"};

// A high-contrast scheme, white and yellow on black: every ground and every
// text colour differs from the light default.
constexpr Scheme HighContrast{
    "#ffffffff, #ff000000, #ff404040, #ff202020, #ff808080, #ff606060, #ffffff00, #ff00ffff, #ffffffff, "
    "#ff000000, #ff000000, #ff000000, #ff00ffff, #ff000000, #ffffff00, #ff00ff00, #ff101010, #ff000000, "
    "#ff000000, #ffffffff, #80ffff00",
    "#ff00ff00, #ff000000, #ff404040, #ff202020, #ff808080, #ff606060, #ff00ff00, #ff00ffff, #ff00ff00, "
    "#ff000000, #ff000000, #ff000000, #ff00ff00, #ff000000, #ffffff00, #ff00ff00, #ff101010, #ff000000, "
    "#ff000000, #ffffffff, #80ffff00",
    "#ffffffff, #ff000000, #ff404040, #ff202020, #ff808080, #ff606060, #ffffff00, #ff00ffff, #ffffffff, "
    "#ff000000, #ff000000, #ff000000, #ff00ffff, #ff000000, #ffffff00, #ff00ff00, #ff101010, #ff000000, "
    "#ff000000, #ffffffff, #80ffff00"};

// Starts from a default-constructed QPalette and, for each of the three groups, overwrites roles
// in list order. Roles past the end of a list keep their default colour, and entries past
// NColorRoles are ignored.
QPalette paletteOf(const Scheme &scheme)
{
    QPalette palette;
    const std::pair<QPalette::ColorGroup, const char *> groups[] = {{QPalette::Active, scheme.active},
                                                                    {QPalette::Disabled, scheme.disabled},
                                                                    {QPalette::Inactive, scheme.inactive}};
    for (const auto &[group, colours] : groups) {
        const QStringList list = QString::fromLatin1(colours).split(QStringLiteral(", "));
        for (int role = 0; role < list.size() && role < QPalette::NColorRoles; ++role) {
            // The entry at NoRole's index is read but not applied, so the entries after it still
            // land on the role matching their position.
            if (QPalette::ColorRole(role) != QPalette::NoRole)
                palette.setColor(group, QPalette::ColorRole(role), QColor::fromString(list[role]));
        }
    }
    return palette;
}

// One capture: the label that pairs it with the same capture from the other run, and its pixels.
struct Shot
{
    QString name;
    QImage image;
};

// Both runs convert to RGB32, so differingPixels compares QRgb values of one format.
void grab(QList<Shot> &shots, const QString &name, QWidget *widget)
{
    shots.append({name, widget->grab().toImage().convertToFormat(QImage::Format_RGB32)});
}

// Every page as it first shows and with its check boxes ticked, the schedule
// row in each of its looks, the open day list, the open calendar and the
// message box.
QList<Shot> shotsOfEverything()
{
    QList<Shot> shots;
    // Each call builds its own fixture, so the default run and the desktop run both begin at the
    // wizard's first step.
    WizardFixture f;
    // Any failure yields an empty list. The caller fails an empty expected list outright, and an
    // empty actual list fails the size comparison.
    if (!f.start())
        return {};
    QWidget *window = f.wizard.get();
    // Steps 0 to 7 are captured; next() runs before every step but the first, so step 0 shows the
    // window as it opens.
    for (int step = 0; step <= 7; ++step) {
        if (step > 0)
            f.next();
        grab(shots, QStringLiteral("step %1").arg(step), window);
        bool ticked = false;
        for (QCheckBox *box : window->findChildren<QCheckBox *>()) {
            // Boxes inside a DateTimePicker are left alone here; the schedule date's box is
            // clicked at step 6, after the day list has moved to its last item.
            if (box->isVisible() && !box->isChecked() && !qobject_cast<DateTimePicker *>(box->parent())) {
                box->click();
                ticked = true;
            }
        }
        // A second capture is taken only when some box was clicked, so both runs produce the same
        // names in the same order as long as they show the same boxes.
        if (ticked)
            grab(shots, QStringLiteral("step %1, ticked").arg(step), window);
        // Only step 6 carries the schedule row and its pop-ups.
        if (step != 6)
            continue;

        // The schedule row: "Dated" with the date empty, then with a date.
        auto *days = f.control<QComboBox>("cmbDays");
        days->setFocus();
        QTest::keyClick(days, Qt::Key_End);
        grab(shots, QStringLiteral("dated, no date"), window);
        auto *date = f.control<DateTimePicker>("dtpScheduleDate");
        date->checkBox()->click();
        grab(shots, QStringLiteral("dated"), window);

        days->showPopup();
        // The day list is its own top-level window; it is grabbed only once it is exposed.
        if (!QTest::qWaitForWindowExposed(days->view()->window()))
            return {};
        grab(shots, QStringLiteral("day list"), days->view()->window());
        days->hidePopup();

        // Clicking the drop-down button opens the calendar; it is captured only after it is
        // exposed, and a null calendar ends the run.
        QTest::mouseClick(date->dropDownButton(), Qt::LeftButton);
        QCalendarWidget *calendar = date->calendar();
        if (!calendar || !QTest::qWaitForWindowExposed(calendar))
            return {};
        grab(shots, QStringLiteral("calendar"), calendar);
        calendar->close();
        // Lets the close take effect before Home returns the day list to its first item for the
        // remaining steps.
        QTest::qWait(0);
        days->setFocus();
        QTest::keyClick(days, Qt::Key_Home);
    }

    // Shown apart from the wizard; being local, it is destroyed when the function returns.
    FrmMessageBoxOKOnly box;
    box.lblwhatToshow->setText(QStringLiteral("Selected date is Invalid."));
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        return {};
    grab(shots, QStringLiteral("message box"), &box);
    return shots;
}

// A size mismatch counts as every pixel of the first image differing. For example, 10x20 against
// 10x21 reports 200.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private:
    // The application palette and style name as they were before any test ran; cleanup puts both
    // back after every test.
    QPalette m_default;
    QString m_defaultStyle;
    // Holds images of differing captures; it is deleted with the test object unless a difference
    // turned auto-removal off.
    QTemporaryDir m_keep;

private Q_SLOTS:
    void initTestCase()
    {
        m_default = QApplication::palette();
        m_defaultStyle = QApplication::style()->name();
    }

    void cleanup()
    {
        // Tests replace the application-wide style and palette, so the defaults are restored after
        // each test function and each data row.
        QApplication::setStyle(QStyleFactory::create(m_defaultStyle));
        QApplication::setPalette(m_default);
        QVERIFY(noWindowLeftOpen());
    }

    // Without a desktop scheme the windows look as they always have: the
    // fixed palette is the one Qt gives them then, colour for colour.
    void fixedPaletteIsTheDefault()
    {
        // Brushes are compared, not just colours, so a brush of the same colour with a different
        // style also fails. The message prints both colours in hex ARGB.
        const QPalette fixed = FixedPalette::palette();
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                if (r == QPalette::NoRole)
                    continue;
                QVERIFY2(fixed.brush(g, r) == m_default.brush(g, r),
                         qPrintable(QStringLiteral("group %1, role %2: %3 against %4")
                                        .arg(group)
                                        .arg(role)
                                        .arg(fixed.color(g, r).name(QColor::HexArgb),
                                             m_default.color(g, r).name(QColor::HexArgb))));
            }
        }
    }

    // The calendar's month menu, a pop-up of its own made with the calendar,
    // is drawn with the fixed palette too, not with the desktop's.
    void calendarMonthMenuHasTheFixedPalette()
    {
        // The desktop palette is set before the fixture starts, so the wizard is built under it.
        QApplication::setPalette(paletteOf(Darker));
        WizardFixture f;
        QVERIFY(f.start());
        // The schedule row is on step 6.
        while (f.wizard->CurrentStep() < 6)
            f.next();
        f.control<QCheckBox>("chkAutomaticScanYesOrNo")->click();
        auto *days = f.control<QComboBox>("cmbDays");
        days->setFocus();
        QTest::keyClick(days, Qt::Key_End);
        auto *date = f.control<DateTimePicker>("dtpScheduleDate");
        date->checkBox()->click();
        QTest::mouseClick(date->dropDownButton(), Qt::LeftButton);
        QCalendarWidget *calendar = date->calendar();
        QVERIFY(calendar);
        const QList<QMenu *> menus = calendar->findChildren<QMenu *>();
        // Exactly one menu must be among the calendar's children; none or several fail before any
        // palette is read.
        QCOMPARE(menus.size(), 1);
        const QPalette fixed = FixedPalette::palette();
        // Only the active and disabled groups of these four roles are checked.
        for (const auto role :
             {QPalette::Window, QPalette::WindowText, QPalette::Highlight, QPalette::Base}) {
            QCOMPARE(menus.first()->palette().color(QPalette::Active, role),
                     fixed.color(QPalette::Active, role));
            QCOMPARE(menus.first()->palette().color(QPalette::Disabled, role),
                     fixed.color(QPalette::Disabled, role));
        }
        calendar->close();
        // Lets the close be processed before cleanup checks that no window is left open.
        QTest::qWait(0);
    }

    void everythingLooksAsWithoutScheme_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QPalette>("desktop");
        // Four rows: each style paired with each scheme.
        for (const char *style : {"Fusion", "Windows"}) {
            QTest::addRow("%s, darker", style) << QString::fromLatin1(style) << paletteOf(Darker);
            QTest::addRow("%s, high contrast", style)
                << QString::fromLatin1(style) << paletteOf(HighContrast);
        }
    }

    void everythingLooksAsWithoutScheme()
    {
        QFETCH(QString, style);
        QFETCH(QPalette, desktop);
        // The style is set once before both captures, so expected and actual differ only in the
        // application palette.
        QApplication::setStyle(QStyleFactory::create(style));

        QApplication::setPalette(m_default);
        // Captured under the default palette; this is the look the desktop scheme must not change.
        const QList<Shot> expected = shotsOfEverything();
        QApplication::setPalette(desktop);
        const QList<Shot> actual = shotsOfEverything();

        QVERIFY(!expected.isEmpty());
        QCOMPARE(actual.size(), expected.size());
        QStringList differing;
        // Captures are paired by index and must carry the same name, so a box visible in only one
        // run fails here instead of comparing unrelated images.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(actual[i].name, expected[i].name);
            const int pixels = differingPixels(actual[i].image, expected[i].image);
            if (pixels == 0)
                continue;
            differing << QStringLiteral("%1 (%2 pixels)").arg(expected[i].name).arg(pixels);
            // Kept for a look at what differs.
            const QString stem = m_keep.filePath(QString::fromLatin1(QTest::currentDataTag()) +
                                                 QLatin1String(" - ") + expected[i].name);
            expected[i].image.save(stem + QLatin1String(", expected.png"));
            actual[i].image.save(stem + QLatin1String(", actual.png"));
        }
        // The directory is kept when anything differs, so the saved images outlive the test
        // object.
        if (!differing.isEmpty())
            m_keep.setAutoRemove(false);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String("; ")) +
                                                 QLatin1String(" differ; see ") + m_keep.path()));
    }
};

// Creates the application and runs every private slot in declaration order, with cleanup after
// each.
QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
