/*
 * Drives StepMachine through a fake window, host, settings store and message box that all append
 * to one shared log, then compares that log with the expected saves, panel shows and calls.
 * startAt puts the machine on a step with only that step's panel visible and an empty log, so each
 * test sees only the effects of the call it makes. The step data shows the rule the machine keeps:
 * entering step k writes the boxes of page k-1, whether Next or Back led there. Entering step 8
 * hands off, and Back on steps 0 and 1 does nothing.
 */
#include "fakehost.h"
#include "wizard/stepmachine.h"
#include "wizard/steptable.h"
#include "wizard/usersettings.h"

#include <QSet>
#include <QTest>

namespace {

// Names go through StepTable::name, so the fake's sets and log hold the same strings the tests
// write out.
QString text(std::string_view s)
{
    return StepTable::name(s);
}

// The window as the step machine sees it; every call lands in the shared log.
class FakeForm final : public StepMachine::Form
{
public:
    explicit FakeForm(QStringList &log)
        : m_log(log)
    {}

    // CheckBoxValue gives 1 for a name in this set and 0 otherwise, which is where the 1s and 0s
    // in the expected saves come from.
    QSet<QString> checked;
    QSet<QString> visiblePanels;
    // Every SetPanelVisible call in order, hides included; the log records only shows.
    QStringList panelOrder;
    // Runs inside SaveScheduleSettings, so a test can change the machine's state at that moment.
    std::function<void()> onSaveSchedule;

    qint16 CheckBoxValue(std::string_view checkBox) const override
    {
        return checked.contains(text(checkBox));
    }
    void SetPanelVisible(std::string_view panel, bool visible) override
    {
        panelOrder.append(text(panel));
        if (visible) {
            visiblePanels.insert(text(panel));
            m_log.append(QStringLiteral("show ") + text(panel));
        } else {
            visiblePanels.remove(text(panel));
        }
    }
    void chkAutomaticScanYesOrNo_Click() override
    {
        m_log.append(QStringLiteral("chkAutomaticScanYesOrNo_Click"));
    }
    void SetDaysListIndex(qint16 index) override { m_log.append(QStringLiteral("ListIndex %1").arg(index)); }
    void SaveScheduleSettings() override
    {
        m_log.append(QStringLiteral("SaveScheduleSettings"));
        if (onSaveSchedule)
            onSaveSchedule();
    }
    void ChooseBanner() override { m_log.append(QStringLiteral("banner")); }
    void Form_MouseMove(qint16 Button, qint16 Shift, float X, float Y) override
    {
        m_log.append(QStringLiteral("MouseMove %1 %2 %3 %4").arg(Button).arg(Shift).arg(X).arg(Y));
    }
    // The value of Cancel is logged; both Cancel and the finish are expected to pass -1.
    void Form_Unload(qint16 &Cancel) override { m_log.append(QStringLiteral("Unload %1").arg(Cancel)); }

private:
    QStringList &m_log;
};

// The log line the fake store is expected to add for one write to the UserSettings section.
QString save(const QString &key, const QString &value)
{
    return QStringLiteral("save Vantorel/UserSettings/%1=%2").arg(key, value);
}

} // namespace

class TestStepMachine : public QObject
{
    Q_OBJECT

private:
    QStringList log;
    FakeHost host{log};
    FakeSettingsStore store{log};
    FakeForm form{log};
    FakeMessageBox messageBox{log};
    // Members are built in declaration order, so the log and the fakes exist before settings and
    // machine take references to them.
    UserSettings settings{store, host, messageBox};
    StepMachine machine{form, settings, host};

    void startAt(int step)
    {
        // Steps 1 to 7 each have a panel; 0 and anything past 7 show none. The log is cleared
        // last, so this setup leaves no entries.
        machine.CurrentStep = step;
        form.visiblePanels.clear();
        if (step >= 1 && step <= 7)
            form.visiblePanels.insert(text(StepTable::step(step).panel));
        log.clear();
    }

private Q_SLOTS:
    void init()
    {
        log.clear();
        // With these ticked, the expected saves below show 1 for exactly these keys and 0 for the
        // rest.
        form.checked = {QStringLiteral("chkIETrackingCookieShiled"),
                        QStringLiteral("chkSpyInstallationSheild"), QStringLiteral("chkStartupGaurd"),
                        QStringLiteral("chkRunAtStartup"), QStringLiteral("chkVeiwNews")};
        // Hooks and refusals from the previous test are dropped; CurrentStep is not reset here, so
        // each test sets it itself.
        form.onSaveSchedule = nullptr;
        form.panelOrder.clear();
        store.refusedKeys.clear();
    }

    void load()
    {
        form.visiblePanels = {QStringLiteral("PicFinish")};
        machine.CurrentStep = 5;
        // Form_Load goes back to step 0 from any step and hides the leftover panel; since hides
        // are not logged, only the banner and the zero mouse move appear.
        machine.Form_Load();
        QCOMPARE(machine.CurrentStep, 0);
        QVERIFY(form.visiblePanels.isEmpty());
        QCOMPARE(log, (QStringList{QStringLiteral("banner"), QStringLiteral("MouseMove 0 0 0 0")}));
    }

    void step_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("visible");

        // Entering step 6 from either side runs the click handler, sets the day list to index 0,
        // then shows the panel.
        const QString onSchedule[] = {QStringLiteral("chkAutomaticScanYesOrNo_Click"),
                                      QStringLiteral("ListIndex 0"), QStringLiteral("show PicAutoScan")};
        const QStringList ieShields{save("chkIEFavSheild", "0"), save("chkIETrackingCookieShiled", "1"),
                                    save("chkIEHijackSheild", "0")};
        const QStringList messaging{save("ChkTimelyScanMemorySheild", "0"),
                                    save("chkSpyInstallationSheild", "1"),
                                    save("chkWindowsMessagingService", "0")};
        const QStringList options{save("chkAutomaticUpdate", "0"), save("chkRunAtStartup", "1"),
                                  save("chkDisableSplashScreen", "0"), save("chkVeiwNews", "1")};
        const QString hostFile = save("chkHostFileSheild", "0");
        const QString startup = save("chkStartupGaurd", "1");
        const QStringList schedule(std::begin(onSchedule), std::end(onSchedule));

        QTest::newRow("next from welcome")
            << 0 << true << 1 << QStringList{"show PicIESheilds"} << "PicIESheilds";
        // Next from 1 and Back from 3 both enter step 2, and both log the three IE saves with
        // chkIETrackingCookieShiled as 1.
        QTest::newRow("next from 1") << 1 << true << 2
                                     << ieShields + QStringList{"show PicWindowsMessagingSheild"}
                                     << "PicWindowsMessagingSheild";
        QTest::newRow("next from 2") << 2 << true << 3 << messaging + QStringList{"show PicHostFileSheild"}
                                     << "PicHostFileSheild";
        QTest::newRow("next from 3") << 3 << true << 4 << QStringList{hostFile, "show PicWindowsSratup"}
                                     << "PicWindowsSratup";
        QTest::newRow("next from 4") << 4 << true << 5 << QStringList{startup, "show PicSpySettings"}
                                     << "PicSpySettings";
        QTest::newRow("next from 5") << 5 << true << 6 << options + schedule << "PicAutoScan";
        // Entering step 7 saves the schedule through the form, with no write of its own to the
        // store.
        QTest::newRow("next from 6") << 6 << true << 7
                                     << QStringList{"SaveScheduleSettings", "show PicFinish"} << "PicFinish";
        // The final panel stays on screen while the hand-off runs.
        QTest::newRow("next from 7") << 7 << true << 8
                                     << QStringList{save("ShowWizardScreen", "NO"), "Unload -1", "end"}
                                     << "PicFinish";
        // Back on steps 0 and 1 keeps the step and logs nothing; step 1 keeps its panel.
        QTest::newRow("back on welcome") << 0 << false << 0 << QStringList{} << "";
        QTest::newRow("back on 1") << 1 << false << 1 << QStringList{} << "PicIESheilds";
        // Step 1 has no page before it, so entering it writes nothing, not even a change just made
        // on step 2.
        QTest::newRow("back from 2") << 2 << false << 1 << QStringList{"show PicIESheilds"} << "PicIESheilds";
        QTest::newRow("back from 3") << 3 << false << 2
                                     << ieShields + QStringList{"show PicWindowsMessagingSheild"}
                                     << "PicWindowsMessagingSheild";
        QTest::newRow("back from 4") << 4 << false << 3 << messaging + QStringList{"show PicHostFileSheild"}
                                     << "PicHostFileSheild";
        QTest::newRow("back from 5") << 5 << false << 4 << QStringList{hostFile, "show PicWindowsSratup"}
                                     << "PicWindowsSratup";
        QTest::newRow("back from 6") << 6 << false << 5 << QStringList{startup, "show PicSpySettings"}
                                     << "PicSpySettings";
        QTest::newRow("back from 7") << 7 << false << 6 << options + schedule << "PicAutoScan";
        // Inside the hand-off's wait a further Next finds no step to enter.
        QTest::newRow("next past the end") << 8 << true << 9 << QStringList{} << "";
    }

    void step()
    {
        QFETCH(int, from);
        QFETCH(bool, next);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        QFETCH(QString, visible);

        startAt(from);
        next ? machine.Next() : machine.Back();

        QCOMPARE(machine.CurrentStep, to);
        QCOMPARE(log, expected);
        QCOMPARE(form.visiblePanels, visible.isEmpty() ? QSet<QString>{} : QSet<QString>{visible});
    }

    void rejectedScheduleStaysOnSchedulePage()
    {
        startAt(6);
        // Lowering the step from inside SaveScheduleSettings makes the schedule count as refused;
        // the machine must then stop before showing PicFinish or writing ShowWizardScreen.
        form.onSaveSchedule = [this] { --machine.CurrentStep; };
        machine.Next();
        QCOMPARE(machine.CurrentStep, 6);
        QCOMPARE(form.visiblePanels, QSet<QString>{QStringLiteral("PicAutoScan")});
        QVERIFY(!store.writes().contains(QStringLiteral("ShowWizardScreen=NO")));

        // The next Next tries the schedule again.
        form.onSaveSchedule = nullptr;
        machine.Next();
        QCOMPARE(machine.CurrentStep, 7);
        QCOMPARE(form.visiblePanels, QSet<QString>{QStringLiteral("PicFinish")});
    }

    void cancelWritesOnlyShowWizardScreen_data()
    {
        QTest::addColumn<int>("step");
        for (int step = 0; step <= 7; ++step)
            QTest::addRow("step %d", step) << step;
    }

    void cancelWritesOnlyShowWizardScreen()
    {
        QFETCH(int, step);
        startAt(step);
        machine.Cancel();
        // Cancel writes no page's boxes, and unlike Next from 7 the log has no end entry.
        QCOMPARE(log, (QStringList{save("ShowWizardScreen", "NO"), "Unload -1"}));
    }

    void changeLeftWithBackAndCancelledIsNeverWritten()
    {
        startAt(2);
        // This tick would only be written on entering step 3, which never happens here.
        form.checked.insert(QStringLiteral("ChkTimelyScanMemorySheild"));
        machine.Back();
        machine.Cancel();
        for (const QString &write : store.writes())
            QVERIFY2(!write.startsWith(QLatin1String("ChkTimelyScanMemorySheild")), qPrintable(write));
    }

    void refusedWriteDoesNotStopTheRest()
    {
        startAt(1);
        // The fake store refuses this key; the other two saves of page 1 still happen and the step
        // still advances.
        store.refusedKeys = {QStringLiteral("chkIETrackingCookieShiled")};
        machine.Next();
        QCOMPARE(store.writes(), (QStringList{"chkIEFavSheild=0", "chkIEHijackSheild=0"}));
        QCOMPARE(form.visiblePanels, QSet<QString>{QStringLiteral("PicWindowsMessagingSheild")});
    }

    void panelsAreSetInTheirOwnOrder()
    {
        machine.ShowPanels({});
        // Each of the seven panels is set once, in a fixed order that differs from step order: the
        // panel of step 2 comes before that of step 1.
        QCOMPARE(form.panelOrder,
                 (QStringList{"PicWindowsMessagingSheild", "PicIESheilds", "PicHostFileSheild",
                              "PicWindowsSratup", "PicSpySettings", "PicAutoScan", "PicFinish"}));
    }

    void stepOutsideTheTableDoesNothing_data()
    {
        QTest::addColumn<int>("step");
        // Step 0 has no panel, so ShowWizardStep treats it like the other values outside the
        // table.
        QTest::newRow("zero") << 0;
        QTest::newRow("nine") << 9;
        QTest::newRow("negative") << -1;
        QTest::newRow("largest") << std::numeric_limits<qint32>::max();
    }

    void stepOutsideTheTableDoesNothing()
    {
        QFETCH(int, step);
        startAt(3);
        machine.ShowWizardStep(step);
        QVERIFY(log.isEmpty());
        // An out-of-range step neither hides the current panel nor shows another.
        QCOMPARE(form.visiblePanels, QSet<QString>{QStringLiteral("PicHostFileSheild")});
    }

    void nextAtTheLargestStepKeepsIt()
    {
        startAt(std::numeric_limits<qint32>::max());
        machine.Next();
        // Unlike Next from 8, which moves to 9, Next at the largest qint32 must not step past it;
        // it keeps the value and logs nothing.
        QCOMPARE(machine.CurrentStep, std::numeric_limits<qint32>::max());
        QVERIFY(log.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStepMachine)
#include "tst_stepmachine.moc"
