/*
 * Checks the wizard's hover behaviour through the shared fixture f. Each button has a resting
 * picture and a hover picture; moving the pointer onto it swaps them and turns the Back label
 * blue, and moving onto the background restores everything. Moving onto an icon writes its hint
 * line. The pointer goes to fixed wizard coordinates, so the tests depend on where the controls
 * lie. Further slots check that a resting picture ignores a bare tap, that a click in Back's
 * margin does not step back, and that controls give screen readers names and roles.
 */
#include "wizardfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>

namespace {
// The hint shown at rest; like every icon hint, it begins with a blank.
const QString WelcomeHint = QStringLiteral(" Click On NEXT to begin the Wizard ...");
const QColor White(255, 255, 255);
// Text colour of the Back label while its button is hovered.
const QColor BackBlue(46, 118, 199);
} // namespace

class TestRollover : public WizardTestCase
{
    Q_OBJECT

private:
    QString hint() const { return f->control<QLabel>("Label6(0)")->text(); }
    // Reads WindowText from lblback's palette, which these tests take as the label's text colour.
    QColor backColour() const { return f->control("lblback")->palette().color(QPalette::WindowText); }
    bool shown(const char *name) const { return f->control(name)->isVisible(); }
    // Points are in wizard coordinates.
    void moveTo(QPoint at) { QTest::mouseMove(f->wizard.get(), at); }

private Q_SLOTS:
    void firstShowsAtRest()
    {
        QCOMPARE(hint(), WelcomeHint);
        for (const char *resting : {"ImgCancelNormal", "ImgNextNormal", "ImgRegNormal"})
            QVERIFY2(shown(resting), resting);
        for (const char *hover : {"ImgCancelMouseMove", "ImgNextMoiuseMove", "ImgRegMouseMove"})
            QVERIFY2(!shown(hover), hover);
        // At rest the Back label is white.
        QCOMPARE(backColour(), White);
    }

    void buttonHoversAndRests_data()
    {
        QTest::addColumn<QString>("resting");
        QTest::addColumn<QString>("hover");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("backText");
        QTest::newRow("cancel") << "ImgCancelNormal"
                                << "ImgCancelMouseMove" << QPoint(60, 506) << White;
        QTest::newRow("next") << "ImgNextNormal"
                              << "ImgNextMoiuseMove" << QPoint(578, 506) << White;
        // Three points on the Back button, over its label, in its right margin and in its top
        // margin; each must show the hover picture.
        QTest::newRow("back, over its label") << "ImgRegNormal"
                                              << "ImgRegMouseMove" << QPoint(457, 506) << BackBlue;
        QTest::newRow("back, right margin") << "ImgRegNormal"
                                            << "ImgRegMouseMove" << QPoint(507, 506) << BackBlue;
        QTest::newRow("back, top margin") << "ImgRegNormal"
                                          << "ImgRegMouseMove" << QPoint(450, 496) << BackBlue;
    }

    void buttonHoversAndRests()
    {
        QFETCH(QString, resting);
        QFETCH(QString, hover);
        QFETCH(QPoint, at);
        QFETCH(QColor, backText);
        const QByteArray r = resting.toLatin1();
        const QByteArray h = hover.toLatin1();

        // Starts from the background, so a hover left by an earlier row cannot hide the change.
        f->restOnBackground();
        moveTo(at);
        QVERIFY(!shown(r));
        QVERIFY(shown(h));
        QCOMPARE(backColour(), backText);

        // Moving about on the hover picture changes nothing.
        moveTo(at + QPoint(-1, 1));
        QVERIFY(shown(h));

        // Back on the background, the resting picture returns and the label goes white again.
        f->restOnBackground();
        QVERIFY(shown(r));
        QVERIFY(!shown(h));
        QCOMPARE(backColour(), White);
    }

    void hoverStaysWhenThePointerLeavesOntoAPanel()
    {
        // After one Next the PicIESheilds panel covers (578, 470), just above the Next button.
        f->next();
        moveTo(QPoint(578, 506));
        QVERIFY(shown("ImgNextMoiuseMove"));
        moveTo(QPoint(578, 470));
        // Confirms the point lies on the panel, so the pointer really leaves the button onto it.
        QVERIFY(f->control("PicIESheilds")->geometry().contains(QPoint(578, 470)));
        // The hover picture stays until the pointer reaches the background.
        QVERIFY(shown("ImgNextMoiuseMove"));
        f->restOnBackground();
        QVERIFY(shown("ImgNextNormal"));
    }

    void restingPictureTakesNoClick()
    {
        // A tap with no move over the button before it lands on the resting picture.
        QWidget *resting = f->control("ImgNextNormal");
        // Press and release go straight to the resting picture with no move before them, so no
        // hover swap can happen first.
        const QPointF at(50, 10);
        QMouseEvent press(QEvent::MouseButtonPress, at, resting->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, resting->mapToGlobal(at), Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(resting, &press);
        QCoreApplication::sendEvent(resting, &release);
        // Still on the first step: the resting picture did not act as Next.
        QCOMPARE(f->wizard->CurrentStep(), 0);
    }

    void clickOnTheBackMarginDoesNothing()
    {
        f->next();
        f->next();
        // At step 2 Back can go back, so an unwanted step change would show.
        QCOMPARE(f->wizard->CurrentStep(), 2);
        const QPoint margin(507, 506);
        moveTo(margin);
        // The hover picture must be the widget under the margin point, so the click lands on it.
        QWidget *under = f->wizard->childAt(margin);
        QCOMPARE(under->objectName(), QStringLiteral("ImgRegMouseMove"));
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(f->wizard.get(), margin));
        QCOMPARE(f->wizard->CurrentStep(), 2);
        // Back itself still works, so the margin click did nothing only because of where it
        // landed.
        f->back();
        QCOMPARE(f->wizard->CurrentStep(), 1);
    }

    void iconsWriteTheirHints_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("text");
        QTest::newRow("shield") << "ImgPicSheildTabGotoTab2(4)"
                                << " Complete Internet Explorer Shield ...";
        QTest::newRow("dial") << "ImgPicSheildTabGotoTab3(4)"
                              << " Windows Messaging and Memory Shield ...";
        QTest::newRow("checklist") << "ImgPicSheildTabGotoTab4(4)"
                                   << " Host File Shield and Common AD Shield ...";
        QTest::newRow("gears") << "ImgPicSheildTabGotoTab5(4)"
                               << " Windows Programs Startup Shield ...";
        QTest::newRow("beetle, check") << "ImgOptionTabGotoProgramOptions(4)"
                                       << " Vantorel Settings ...";
        QTest::newRow("beetle, clock") << "ImgOptionGotoSweepOptions(4)"
                                       << " Vantorel Auto Scan / Schedule Settings ...";
    }

    void iconsWriteTheirHints()
    {
        QFETCH(QString, icon);
        QFETCH(QString, text);
        QWidget *w = f->wizard->control(icon);
        // Centre of the icon, mapped into wizard coordinates for moveTo.
        const QPoint centre = w->mapTo(f->wizard.get(), w->rect().center());
        moveTo(centre);
        QCOMPARE(hint(), text);
        // The icons stand apart: the pointer crosses the background between two.
        moveTo(centre + QPoint(w->width() / 2 + 5, 0));
        QCOMPARE(hint(), WelcomeHint);
    }

    void screenReaderNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        const int button = QAccessible::Button;
        const int checkBox = QAccessible::CheckBox;
        // One face per button speaks for its pictures.
        QTest::newRow("cancel") << "cmdCancel"
                                << "Cancel" << button;
        QTest::newRow("next") << "cmdNext"
                              << "Next" << button;
        QTest::newRow("back") << "cmdBack"
                              << "Back" << button;
        // Picture-only controls report the Graphic role and the hint text without its leading
        // blank and trailing dots.
        QTest::newRow("icon") << "ImgOptionTabGotoProgramOptions(4)"
                              << "Vantorel Settings" << int(QAccessible::Graphic);
        QTest::newRow("panel icon") << "ImgPicSheildTabGotoTab2(0)"
                                    << "Complete Internet Explorer Shield" << int(QAccessible::Graphic);
        QTest::newRow("shield") << "chkIEFavSheild"
                                << "Internet Explorer Favorites Shield" << checkBox;
        QTest::newRow("option") << "chkVeiwNews"
                                << "View News at startup" << checkBox;
        QTest::newRow("day list") << "cmbDays"
                                  << "Run Scan on" << int(QAccessible::ComboBox);
    }

    void screenReaderNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        // Null if the control has no accessible interface; QVERIFY then fails the row before any
        // dereference.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(f->wizard->control(control));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(int(face->role()), role);
    }
};

QTEST_MAIN(TestRollover)
#include "tst_rollover.moc"
