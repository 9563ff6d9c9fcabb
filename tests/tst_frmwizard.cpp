#include "wizardfixture.h"

#include "window/bannerview.h"
#include "window/wizarddefinition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

class TestFrmWizard : public WizardTestCase
{
    Q_OBJECT

private:
    QString hint() const { return f->control<QLabel>("Label6(0)")->text(); }

private Q_SLOTS:
    void windowAsDefined()
    {
        QCOMPARE(f->wizard->windowTitle(), QStringLiteral("Vantorel Wizard"));
        QCOMPARE(f->wizard->size(), QSize(644, 528));
        QCOMPARE(f->wizard->minimumSize(), f->wizard->maximumSize());
        QVERIFY(!(f->wizard->windowFlags() & Qt::WindowMaximizeButtonHint));
        for (const ControlDef &def : WizardDefinition::controls())
            QVERIFY2(f->wizard->control(def.name), qPrintable(def.name));
    }

    void startsOnTheWelcomePageWhateverTheStoreHolds()
    {
        // What an earlier run left in the store is never read back into the page.
        f.reset();
        f = std::make_unique<WizardFixture>();
        for (const char *key : {"chkIEFavSheild", "chkStartupGaurd", "chkAutomaticScanYesOrNo", "Day"})
            f->store.values.insert(QStringLiteral("Vantorel/UserSettings/") + QLatin1String(key),
                                   QStringLiteral("1"));
        QVERIFY(f->start());

        QCOMPARE(f->wizard->CurrentStep(), 0);
        QCOMPARE(f->visiblePanel(), QString());
        QCOMPARE(hint(), QStringLiteral(" Click On NEXT to begin the Wizard ..."));
        int boxes = 0;
        for (const ControlDef &def : WizardDefinition::controls()) {
            if (def.kind == ControlKind::CheckBox) {
                ++boxes;
                QCOMPARE(f->wizard->control<QCheckBox>(def.name)->checkState(), Qt::Unchecked);
            }
        }
        QCOMPARE(boxes, 13);
        QCOMPARE(f->control<QComboBox>("cmbDays")->currentIndex(), -1);
        QVERIFY(f->control("Picture2")->isVisible());
        QVERIFY(!f->control("WebBrowser1")->isVisible());
    }

    void windowHandlerRunsOnlyWhereNoControlLies_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("runs");
        QTest::newRow("bare window") << 0 << QPoint(300, 505) << true;
        QTest::newRow("where a hidden panel lies") << 0 << QPoint(600, 450) << true;
        QTest::newRow("transparent welcome label") << 0 << QPoint(100, 196) << false;
        QTest::newRow("hint line") << 0 << QPoint(320, 425) << false;
        QTest::newRow("strip") << 0 << QPoint(300, 125) << false;
        QTest::newRow("strip icon without handler") << 0 << QPoint(620, 130) << false;
        QTest::newRow("banner") << 0 << QPoint(300, 50) << false;
        QTest::newRow("panel") << 1 << QPoint(600, 165) << false;
        QTest::newRow("explanation label on a panel") << 1 << QPoint(200, 240) << false;
        QTest::newRow("band under the first panel") << 1 << QPoint(300, 490) << true;
        QTest::newRow("column right of a panel") << 3 << QPoint(643, 300) << true;
    }

    void windowHandlerRunsOnlyWhereNoControlLies()
    {
        QFETCH(int, step);
        QFETCH(QPoint, at);
        QFETCH(bool, runs);
        for (int i = 0; i < step; ++i)
            f->next();
        QCOMPARE(f->wizard->CurrentStep(), step);

        QTest::mouseMove(f->wizard.get(), QPoint(620, 130));
        f->control<QLabel>("Label6(0)")->setText(QStringLiteral("marker"));
        QTest::mouseMove(f->wizard.get(), at);
        QCOMPARE(hint() != QStringLiteral("marker"), runs);
    }

    void clickingAnExplanationLabelLeavesItsCheckBox()
    {
        f->next();
        QLabel *label = f->control<QLabel>("Label38");
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 8));
        QCOMPARE(f->control<QCheckBox>("chkIEFavSheild")->checkState(), Qt::Unchecked);
    }

    void walkThroughEveryPage()
    {
        const char *const panels[] = {"PicIESheilds",      "PicWindowsMessagingSheild",
                                      "PicHostFileSheild", "PicWindowsSratup",
                                      "PicSpySettings",    "PicAutoScan",
                                      "PicFinish"};
        const QSet<QString> toCheck{QStringLiteral("chkIETrackingCookieShiled"),
                                    QStringLiteral("chkHostFileSheild"), QStringLiteral("chkVeiwNews")};
        for (const char *panel : panels) {
            f->next();
            QCOMPARE(f->visiblePanel(), QString::fromLatin1(panel));
            for (QCheckBox *box : f->control(panel)->findChildren<QCheckBox *>()) {
                if (toCheck.contains(box->objectName()))
                    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            }
        }
        f->next();
        QCOMPARE(f->store.writes(),
                 (QStringList{"chkIEFavSheild=0", "chkIETrackingCookieShiled=1", "chkIEHijackSheild=0",
                              "ChkTimelyScanMemorySheild=0", "chkSpyInstallationSheild=0",
                              "chkWindowsMessagingService=0", "chkHostFileSheild=1", "chkStartupGaurd=0",
                              "chkAutomaticUpdate=0", "chkRunAtStartup=0", "chkDisableSplashScreen=0",
                              "chkVeiwNews=1", "chkAutomaticScanYesOrNo=0", "ShowWizardScreen=NO"}));
        // The final panel stays on screen while the main program starts.
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicFinish"));
        QCOMPARE(f->host.starts.size(), 1);
        QCOMPARE(f->host.doEventsCallsAtEnd, 2000);
        QVERIFY(f->log.indexOf(QStringLiteral("save Vantorel/UserSettings/ShowWizardScreen=NO")) <
                f->log.indexOf(QStringLiteral("start /opt/vantorel/Vantorel.exe")));
    }

    void waysToTheHandOff_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("title-bar close") << "close" << QStringList{};
        QTest::newRow("cancel") << "cancel" << QStringList{"ShowWizardScreen=NO"};
    }

    void waysToTheHandOff()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, writes);
        f->next();
        f->next();
        f->control<QCheckBox>("chkSpyInstallationSheild")->setChecked(true);
        f->log.clear();

        if (way == QLatin1String("close"))
            f->wizard->close();
        else
            f->clickButton("ImgCancelNormal");

        QCOMPARE(f->store.writes(), writes);
        QCOMPARE(f->host.starts.size(), 1);
        QCOMPARE(f->host.starts[0].window, f->wizard->winId());
        QCOMPARE(f->host.doEventsCallsAtEnd, 2000);
        // The window stays on screen, with its panel, until the process ends.
        QVERIFY(f->wizard->isVisible());
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicWindowsMessagingSheild"));
    }

    void cancelDuringTheWaitStartsNothingMore()
    {
        f->host.onDoEvents = [this] {
            if (f->host.doEventsCalls == 5)
                f->clickButton("ImgCancelNormal");
        };
        f->clickButton("ImgCancelNormal");
        QCOMPARE(f->host.starts.size(), 1);
        QCOMPARE(f->host.endCalls, 1);
    }

    void backNeverReturnsToTheWelcomePage()
    {
        f->back();
        QCOMPARE(f->wizard->CurrentStep(), 0);
        f->next();
        f->back();
        QCOMPARE(f->wizard->CurrentStep(), 1);
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicIESheilds"));
        QVERIFY(f->store.writes().isEmpty());
    }

    void tabVisitsTheCheckBoxesOfAPanelInItsOrder_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("shields") << 1
                                 << QStringList{"PicIESheilds", "chkIEHijackSheild",
                                                "chkIETrackingCookieShiled", "chkIEFavSheild"};
        QTest::newRow("options") << 5
                                 << QStringList{"PicSpySettings", "chkAutomaticUpdate", "chkVeiwNews",
                                                "chkDisableSplashScreen", "chkRunAtStartup"};
    }

    void tabVisitsTheCheckBoxesOfAPanelInItsOrder()
    {
        QFETCH(int, step);
        QFETCH(QStringList, order);
        for (int i = 0; i < step; ++i)
            f->next();
        f->wizard->activateWindow();
        f->wizard->control(order.first())->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f->wizard->control(order.first()));
        for (const QString &next : order.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    void handPointerOverTheOptionCheckBoxes()
    {
        for (const char *name :
             {"chkAutomaticUpdate", "chkRunAtStartup", "chkDisableSplashScreen", "chkVeiwNews"}) {
            const QCursor cursor = f->control(name)->cursor();
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
        }
        QCOMPARE(f->control("chkIEFavSheild")->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestFrmWizard)
#include "tst_frmwizard.moc"
