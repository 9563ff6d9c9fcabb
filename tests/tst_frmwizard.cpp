/*
 * Tests the wizard window through a WizardFixture held in f, whose recording store, host and log
 * show what the wizard saves and starts. Each slot drives the window the way a user would: next
 * and back move between steps, clicks on the picture buttons hand off, mouse moves reach the
 * window's own handler, and the results are read back from the store's writes, the host's counters
 * and rendered pixels. WizardDefinition::controls() supplies every control's name and kind, so
 * several checks loop over it instead of naming controls one by one. Some slots rebuild the
 * fixture or install a host callback before acting, to set up the state they need.
 */
#include "wizardfixture.h"

#include "window/bannerview.h"
#include "window/wizarddefinition.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

class TestFrmWizard : public WizardTestCase
{
    Q_OBJECT

private:
    // The hint line; several tests detect the window's mouse handler by whether this text changes.
    QString hint() const { return f->control<QLabel>("Label6(0)")->text(); }

private Q_SLOTS:
    void windowAsDefined()
    {
        QCOMPARE(f->wizard->windowTitle(), QStringLiteral("Vantorel Wizard"));
        QCOMPARE(f->wizard->size(), QSize(644, 528));
        // Equal minimum and maximum sizes keep the window from being resized, and it has no
        // maximize button.
        QCOMPARE(f->wizard->minimumSize(), f->wizard->maximumSize());
        QVERIFY(!(f->wizard->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Every defined control must be found by name, and the name is printed on failure.
        for (const ControlDef &def : WizardDefinition::controls())
            QVERIFY2(f->wizard->control(def.name), qPrintable(def.name));
    }

    void startsOnTheWelcomePageWhateverTheStoreHolds()
    {
        // What an earlier run left in the store is never read back into the page.
        f.reset();
        // Rebuilt so the store can be filled before the window starts; start() comes only after
        // the values are inserted.
        f = std::make_unique<WizardFixture>();
        for (const char *key : {"chkIEFavSheild", "chkStartupGaurd", "chkAutomaticScanYesOrNo", "Day"})
            f->store.values.insert(QStringLiteral("Vantorel/UserSettings/") + QLatin1String(key),
                                   QStringLiteral("1"));
        QVERIFY(f->start());

        // Step 0 shows no panel at all, only the welcome content.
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
        // All 13 check boxes must be found and unchecked, even though the store holds 1 for some
        // of them.
        QCOMPARE(boxes, 13);
        // An index of -1 means no day is chosen.
        QCOMPARE(f->control<QComboBox>("cmbDays")->currentIndex(), -1);
        QVERIFY(f->control("Picture2")->isVisible());
        QVERIFY(!f->control("WebBrowser1")->isVisible());
    }

    // Each row gives a step, a point in window coordinates, and whether the window's own mouse
    // handler should run there. Transparent labels and the strip icon without a handler still
    // block it, while the places where a hidden panel lies or the gaps between panels let it
    // through.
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

        // Moving first onto the strip icon, where the handler does not run, makes the next move a
        // real change of position; the marker text is then set so that any write by the handler
        // replaces it.
        QTest::mouseMove(f->wizard.get(), QPoint(620, 130));
        f->control<QLabel>("Label6(0)")->setText(QStringLiteral("marker"));
        QTest::mouseMove(f->wizard.get(), at);
        // The handler ran exactly when the marker text has been replaced.
        QCOMPARE(hint() != QStringLiteral("marker"), runs);
    }

    void autoSizingLabelsTakeTheSizeOfTheirTextOnOneLine()
    {
        // The size QLabel itself gives them, on every page.
        int labels = 0;
        for (const ControlDef &def : WizardDefinition::controls()) {
            // Only labels defined as auto-sizing are checked.
            if (def.kind != ControlKind::Label || !def.autoSize)
                continue;
            const QLabel *label = f->control<QLabel>(qPrintable(def.name));
            QCOMPARE(label->size(), label->sizeHint());
            ++labels;
        }
        // At least four, so the loop cannot pass without checking anything.
        QVERIFY(labels >= 4);
    }

    void clickingAnExplanationLabelLeavesItsCheckBox()
    {
        // Step 1 shows the panel that holds both Label38 and chkIEFavSheild.
        f->next();
        QLabel *label = f->control<QLabel>("Label38");
        // A click at (20, 8) lands inside the label; the check box must stay unchecked afterwards.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 8));
        QCOMPARE(f->control<QCheckBox>("chkIEFavSheild")->checkState(), Qt::Unchecked);
    }

    void walkThroughEveryPage()
    {
        // Panels in the order in which steps 1 to 7 show them.
        const char *const panels[] = {"PicIESheilds",      "PicWindowsMessagingSheild",
                                      "PicHostFileSheild", "PicWindowsSratup",
                                      "PicSpySettings",    "PicAutoScan",
                                      "PicFinish"};
        const QSet<QString> toCheck{QStringLiteral("chkIETrackingCookieShiled"),
                                    QStringLiteral("chkHostFileSheild"), QStringLiteral("chkVeiwNews")};
        for (const char *panel : panels) {
            f->next();
            QCOMPARE(f->visiblePanel(), QString::fromLatin1(panel));
            // Only the boxes under the current panel are clicked, and only those in toCheck.
            for (QCheckBox *box : f->control(panel)->findChildren<QCheckBox *>()) {
                if (toCheck.contains(box->objectName()))
                    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            }
        }
        // One more next after the last panel finishes the wizard. Every check box is written in a
        // fixed order, the three clicked ones as 1 and the rest as 0, followed by
        // ShowWizardScreen=NO.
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
        // The host records 2000 event-pump calls at the end of the hand-off.
        QCOMPARE(f->host.doEventsCallsAtEnd, 2000);
        // The setting is saved before the program is started, as the order of the log entries
        // shows.
        QVERIFY(f->log.indexOf(QStringLiteral("save Vantorel/UserSettings/ShowWizardScreen=NO")) <
                f->log.indexOf(QStringLiteral("start /opt/vantorel/Vantorel.exe")));
    }

    void waysToTheHandOff_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("writes");
        // Closing from the title bar writes nothing, and cancelling writes only
        // ShowWizardScreen=NO; neither saves the check box the test checks.
        QTest::newRow("title-bar close") << "close" << QStringList{};
        QTest::newRow("cancel") << "cancel" << QStringList{"ShowWizardScreen=NO"};
    }

    void waysToTheHandOff()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, writes);
        f->next();
        // Two steps lead to the messaging panel, which is expected to stay visible afterwards.
        f->next();
        f->control<QCheckBox>("chkSpyInstallationSheild")->setChecked(true);
        f->log.clear();

        if (way == QLatin1String("close"))
            f->wizard->close();
        else
            f->clickButton("ImgCancelNormal");

        QCOMPARE(f->store.writes(), writes);
        QCOMPARE(f->host.starts.size(), 1);
        // The wizard's own window id is passed as the owner of the started program.
        QCOMPARE(f->host.starts[0].window, f->wizard->winId());
        QCOMPARE(f->host.doEventsCallsAtEnd, 2000);
        // The window stays on screen, with its panel, until the process ends.
        QVERIFY(f->wizard->isVisible());
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicWindowsMessagingSheild"));
    }

    void cancelDuringTheWaitStartsNothingMore()
    {
        // On the fifth event-pump call, during the wait that follows the first cancel, Cancel is
        // clicked again.
        f->host.onDoEvents = [this] {
            if (f->host.doEventsCalls == 5)
                f->clickButton("ImgCancelNormal");
        };
        f->clickButton("ImgCancelNormal");
        QCOMPARE(f->host.starts.size(), 1);
        // The second click neither starts a second program nor ends the process twice.
        QCOMPARE(f->host.endCalls, 1);
    }

    void backNeverReturnsToTheWelcomePage()
    {
        // From step 0 Back stays at 0; from step 1 Back also stays at 1.
        f->back();
        QCOMPARE(f->wizard->CurrentStep(), 0);
        f->next();
        f->back();
        QCOMPARE(f->wizard->CurrentStep(), 1);
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicIESheilds"));
        // Moving back and forth writes nothing to the store.
        QVERIFY(f->store.writes().isEmpty());
    }

    void tabVisitsTheCheckBoxesOfAPanelInItsOrder_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("order");
        // The first entry is the panel that receives focus first; the rest are the order that Tab
        // must follow.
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
        // The window is activated so focus can land; QTRY_COMPARE then waits for the focus to
        // arrive.
        f->wizard->activateWindow();
        f->wizard->control(order.first())->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f->wizard->control(order.first()));
        for (const QString &next : order.mid(1)) {
            // Each Tab goes to whichever widget holds focus now, and the one it reaches must have
            // the next expected name.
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
            // The option boxes use a bitmap cursor whose hotspot is (12, 1), while a shield box
            // keeps the arrow.
            QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
        }
        QCOMPARE(f->control("chkIEFavSheild")->cursor().shape(), Qt::ArrowCursor);
    }

    // However the substitute font sets the text, no word of a label runs
    // past the edge of the panel that shows it.
    void everyWordStaysInsideItsPanel_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("panel");
        // Panels are numbered from step 1, matching the number of next calls the test makes.
        int step = 1;
        for (const char *panel : {"PicIESheilds", "PicWindowsMessagingSheild", "PicHostFileSheild",
                                  "PicWindowsSratup", "PicSpySettings", "PicAutoScan", "PicFinish"}) {
            QTest::newRow(panel) << step++ << QString::fromLatin1(panel);
        }
    }

    void everyWordStaysInsideItsPanel()
    {
        QFETCH(int, step);
        QFETCH(QString, panel);
        for (int i = 0; i < step; ++i)
            f->next();
        QCOMPARE(f->visiblePanel(), panel);
        const QWidget *container = f->control(qPrintable(panel));
        // The panel's own rectangle, cut by the wizard's rectangle mapped into panel coordinates,
        // so any part beyond the window edge does not count as shown.
        const QRect visible =
            container->rect() & f->wizard->rect().translated(-container->mapTo(f->wizard.get(), QPoint()));
        const auto labels = container->findChildren<QLabel *>();
        QVERIFY(!labels.isEmpty());
        for (QLabel *label : labels) {
            // Empty or hidden labels have no ink to measure.
            if (label->text().isEmpty() || !label->isVisible())
                continue;
            // The label's own ink, drawn alone on a clear image.
            QImage ink(label->size(), QImage::Format_ARGB32_Premultiplied);
            ink.fill(Qt::transparent);
            // Rendering without a background leaves alpha only where the text is drawn.
            label->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
            int right = -1;
            for (int y = 0; y < ink.height(); ++y) {
                // Each row is scanned from the right, stopping at the rightmost ink found so far;
                // if row 0 has ink at x = 40, later rows check only x > 40.
                for (int x = ink.width() - 1; x > right; --x) {
                    if (qAlpha(ink.pixel(x, y)) > 0)
                        right = x;
                }
            }
            // A visible label with text must leave some ink.
            QVERIFY2(right >= 0, qPrintable(label->objectName()));
            const int inkRight = label->mapTo(container, QPoint(right, 0)).x();
            QVERIFY2(inkRight <= visible.right(),
                     qPrintable(QStringLiteral("%1: ink to %2, panel shows to %3")
                                    .arg(label->objectName())
                                    .arg(inkRight)
                                    .arg(visible.right())));
        }
    }

    // The Back caption is a label over a plain face; Cancel and Next carry
    // their captions in their pictures.  All three read on the same rows.
    void backCaptionOnTheRowsOfTheOtherCaptions()
    {
        f->restOnBackground();
        const QImage shot = f->wizard->grab().toImage();
        const auto inkRows = [this, &shot](const char *face) {
            return captionInkRows(shot, f->control(face)->geometry());
        };
        const auto back = inkRows("ImgRegNormal");
        const auto next = inkRows("ImgNextNormal");
        const auto cancel = inkRows("ImgCancelNormal");
        // Each face must yield a positive first value; the second values of all three must match,
        // and the first values of Back and Next must match.
        QVERIFY(back.first > 0 && next.first > 0 && cancel.first > 0);
        // The same baseline; capitals as high as the flat top of the N.
        QCOMPARE(back.second, next.second);
        QCOMPARE(back.second, cancel.second);
        QCOMPARE(back.first, next.first);
    }

    // The open day list drops down below the field, its entries navy like the
    // field's text, in the font that the pickers beside it share.
    void dayListDropsDownBelowInNavy()
    {
        // Six steps lead to the automatic scan panel.
        for (int i = 0; i < 6; ++i)
            f->next();
        // Checking the automatic scan box enables the day list.
        QTest::mouseClick(f->control("chkAutomaticScanYesOrNo"), Qt::LeftButton, {},
                          f->control("chkAutomaticScanYesOrNo")->rect().center());
        auto *list = f->control<QComboBox>("cmbDays");
        QVERIFY(list->isEnabled());
        QCOMPARE(f->control<QWidget>("dtpScheduleTime")->font(), list->font());

        QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
        QWidget *popup = list->view()->window();
        QTRY_VERIFY(popup->isVisible());
        // The popup's top may lie at most one pixel above the bottom edge of the field.
        QVERIFY2(popup->geometry().top() >= list->mapToGlobal(QPoint(0, list->height())).y() - 1,
                 qPrintable(QStringLiteral("list opens at %1, field ends at %2")
                                .arg(popup->geometry().top())
                                .arg(list->mapToGlobal(QPoint(0, list->height())).y())));

        // The darkest ink of an entry not chosen ("Wednesday") is navy, not black.
        const QImage shot = list->view()->grab().toImage();
        const QRect entry = list->view()->visualRect(list->model()->index(2, 0));
        // Starting from white, the pixel with the lowest lightness inside the entry's rectangle is
        // kept.
        QColor darkest(Qt::white);
        for (int y = entry.top(); y <= entry.bottom(); ++y) {
            for (int x = entry.left(); x <= entry.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.lightness() < darkest.lightness())
                    darkest = c;
            }
        }
        // Navy here means blue above 100 with red and green both below 40.
        QVERIFY2(darkest.blue() > 100 && darkest.red() < 40 && darkest.green() < 40,
                 qPrintable(darkest.name()));
        QTest::keyClick(list->view(), Qt::Key_Escape);
        // Escape closes the popup, and the test waits until it is hidden.
        QTRY_VERIFY(!popup->isVisible());
    }
};

QTEST_MAIN(TestFrmWizard)
#include "tst_frmwizard.moc"
