// A walk through the real wizard window saved as answers, and those answers
// applied for another user: the same settings file, byte for byte.

#include "controls/datetimepicker.h"
#include "fakehost.h"
#include "platform/inifilestore.h"
#include "platform/regionalformats.h"
#include "window/frmwizard.h"
#include "wizard/answersapplier.h"
#include "wizard/answersfile.h"
#include "wizard/answersrecorder.h"
#include "wizard/settingskeys.h"
#include "wizard/steptable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed date for the dated schedule; the "dated" row expects it back as Date = 2031-12-24, while
// its midnight time is never written because the time comes from the separate time picker.
const PickerValue Christmas{QDate(2031, 12, 24), QTime(0, 0)};

// Builds a value for the time picker; the "shields and a weekly scan" row shows only the time of
// day reaching the answers, as Time = 07:30:15, while the date part does not.
PickerValue timeOfDay(int hour, int minute, int second = 0)
{
    return PickerValue{QDate(2002, 5, 16), QTime(hour, minute, second)};
}

// An answers file as a walk saves it: the check boxes named in `checked`
// are yes, the others no; then the scan and, when given, the schedule.
QByteArray saved(const QStringList &checked, bool scan, const QByteArray &schedule = {})
{
    // These comment lines and the section header must match what AnswersFile::text writes, since
    // the test compares the saved text byte for byte.
    QByteArray text = "; The choices of a walk through the Vantorel Wizard.\n"
                      "; Apply them with: VantorelWizard --answers FILE\n"
                      "[Answers]\n";
    // Keys go out in this fixed order, one per line, so the expected text follows the saving
    // order; a name missing from `checked` becomes "no", and unknown names in `checked` are simply
    // ignored.
    for (const char *key : {"InternetExplorerFavoritesShield", "InternetExplorerTrackingCookieShield",
                            "InternetExplorerHijackShield", "MemoryShield", "SpyInstallationShield",
                            "WindowsMessagingService", "HostFileShield", "StartupShield", "AutomaticUpdate",
                            "RunAtStartup", "DisableSplashScreen", "ViewNewsAtStartup"})
        text += QByteArray(key) + (checked.contains(QLatin1String(key)) ? " = yes\n" : " = no\n");
    text += scan ? "AutomaticScan = yes\n" : "AutomaticScan = no\n";
    // The schedule is appended unchanged, so a row that passes none, such as "only Next", ends
    // right after the AutomaticScan line.
    return text + schedule;
}

} // namespace

class TestAnswersWalk : public QObject
{
    Q_OBJECT

private:
    // One log is shared by the fake host and the fake message box, so their calls land in a single
    // record.
    QStringList log;
    FakeHost host{log};
    // The same UK regional formats go to both the wizard and the applier, so the walked and
    // applied stores format values alike.
    const RegionalFormats british{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    // Each walk gets its own temporary directory as the store's root; cleanup resets these in
    // reverse, because the wizard refers to the recorder and the recorder to the store.
    std::unique_ptr<QTemporaryDir> walked;
    std::unique_ptr<IniFileStore> walkedStore;
    std::unique_ptr<AnswersRecorder> recorder;
    std::unique_ptr<FrmWizard> wizard;
    FakeMessageBox box{log};
    // Every Answers the recorder hands to its save callback is appended here; the tests expect at
    // most one per walk.
    QList<Answers> saves;

    // A missing control stops the whole run with qFatal instead of returning null to the caller.
    template <typename T> T *control(const char *name) const
    {
        T *w = wizard->control<T>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    void click(const char *checkBox)
    {
        auto *box = control<QCheckBox>(checkBox);
        // A real mouse click at the box's centre toggles it through the widget's own event path.
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    }

    void pick(int index)
    {
        // The combo is driven by keys: Home selects the first item, then one Down per step, so
        // pick(4) lands on index 4.
        auto *days = control<QComboBox>("cmbDays");
        days->setFocus();
        QTest::keyClick(days, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(days, Qt::Key_Down);
        // Fails the row if the keys did not reach the wanted index, for example when the combo is
        // disabled or has too few items.
        QCOMPARE(days->currentIndex(), index);
    }

    // Alt+N and Alt+B run the buttons' own Click handlers.
    void next() { QTest::keyClick(wizard.get(), Qt::Key_N, Qt::AltModifier); }
    void back() { QTest::keyClick(wizard.get(), Qt::Key_B, Qt::AltModifier); }

    // The recorder is built before the wizard, but its callbacks only touch `wizard` when called,
    // by which time it exists.
    void startWalk()
    {
        walked = std::make_unique<QTemporaryDir>();
        walkedStore = std::make_unique<IniFileStore>(walked->path());
        saves.clear();
        recorder = std::make_unique<AnswersRecorder>(
            *walkedStore, AnswersRecorder::Walk{[this](const QString &key) -> std::optional<PickerValue> {
                                                    // The key Time reads the time picker; any other key
                                                    // reads the date picker.
                                                    return control<DateTimePicker>(key == SettingsKeys::Time
                                                                                       ? "dtpScheduleTime"
                                                                                       : "dtpScheduleDate")
                                                        ->Value();
                                                },
                                                [this] { return wizard->CurrentStep() == StepTable::End; },
                                                [this](const Answers &answers) { saves.append(answers); }});
        wizard = std::make_unique<FrmWizard>(host, *recorder, british, box);
        // Form_Load runs before show, and waiting for the window to be exposed lets the key clicks
        // reach a visible window.
        wizard->Form_Load();
        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    }

    QByteArray settingsOf(const QString &config) const
    {
        QFile file(config + QStringLiteral("/Vantorel/Vantorel.ini"));
        // A missing or unreadable file gives an empty array, which is why the comparison below
        // first checks for a non-empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void cleanup()
    {
        wizard.reset();
        recorder.reset();
        walkedStore.reset();
        walked.reset();
    }

    void savedAndAppliedAgain_data()
    {
        QTest::addColumn<int>("walk");
        QTest::addColumn<QByteArray>("expected");
        // The first column picks a walk script in the switch below; the mapping shown is index 3
        // Thursday, 4 Friday, 6 Sunday and 8 Dated.
        QTest::newRow("only Next") << 0 << saved({}, false);
        QTest::newRow("shields and a weekly scan")
            << 1
            << saved({"InternetExplorerFavoritesShield", "HostFileShield", "ViewNewsAtStartup"}, true,
                     "Day = Friday\nDate = \nTime = 07:30:15\n");
        QTest::newRow("dated") << 2 << saved({}, true, "Day = Dated\nDate = 2031-12-24\nTime = 23:59:00\n");
        // The schedule lines stay in the expected text even though the scan ends as no.
        QTest::newRow("schedule set, then the scan switched off")
            << 3 << saved({}, false, "Day = Thursday\nDate = \nTime = 06:00:00\n");
        QTest::newRow("back and forth, the time emptied")
            << 4 << saved({"RunAtStartup"}, true, "Day = Sunday\nDate = \nTime = \n");
    }

    void savedAndAppliedAgain()
    {
        QFETCH(int, walk);
        QFETCH(QByteArray, expected);
        startWalk();
        // Each script ends on step 6, the page holding the scan box; in walk 4, five Nexts reach
        // step 5, and Next then Back returns there before the final Next.
        switch (walk) {
        case 0:
            for (int i = 0; i < 6; ++i)
                next();
            break;
        case 1:
            next();
            click("chkIEFavSheild");
            next();
            next();
            click("chkHostFileSheild");
            next();
            next();
            click("chkVeiwNews");
            next();
            click("chkAutomaticScanYesOrNo");
            pick(4);
            control<DateTimePicker>("dtpScheduleTime")->setValue(timeOfDay(7, 30, 15));
            break;
        case 2:
            for (int i = 0; i < 6; ++i)
                next();
            click("chkAutomaticScanYesOrNo");
            pick(8);
            control<DateTimePicker>("dtpScheduleDate")->setValue(Christmas);
            control<DateTimePicker>("dtpScheduleTime")->setValue(timeOfDay(23, 59));
            break;
        case 3:
            for (int i = 0; i < 6; ++i)
                next();
            click("chkAutomaticScanYesOrNo");
            pick(3);
            control<DateTimePicker>("dtpScheduleTime")->setValue(timeOfDay(6, 0));
            next();
            back();
            click("chkAutomaticScanYesOrNo");
            break;
        case 4:
            for (int i = 0; i < 5; ++i)
                next();
            click("chkRunAtStartup");
            click("chkDisableSplashScreen");
            next();
            back();
            click("chkDisableSplashScreen");
            next();
            click("chkAutomaticScanYesOrNo");
            pick(6);
            control<DateTimePicker>("dtpScheduleTime")->setValue(std::nullopt);
            break;
        }
        QCOMPARE(wizard->CurrentStep(), 6);
        next();
        // Step 7 alone saves nothing; the save comes only with the Next after it.
        QCOMPARE(wizard->CurrentStep(), 7);
        QVERIFY(saves.isEmpty());
        next();
        QCOMPARE(saves.size(), 1);

        // The saved answers go through text, parse and apply into a fresh store, and the resulting
        // settings file must equal the walked one.
        const QByteArray text = AnswersFile::text(saves.first());
        QCOMPARE(text, expected);
        const AnswersFile::Parsed parsed = AnswersFile::parse(QStringLiteral("saved.ini"), text);
        QCOMPARE(parsed.problems, QStringList());

        QTemporaryDir other;
        IniFileStore otherStore(other.path());
        QCOMPARE(AnswersApplier(otherStore, host, british).Apply(parsed.answers),
                 AnswersApplier::Result::Applied);
        const QByteArray walkedFile = settingsOf(walked->path());
        // Without this, two missing files would compare equal and the row would pass falsely.
        QVERIFY(!walkedFile.isEmpty());
        QCOMPARE(settingsOf(other.path()), walkedFile);
    }

    // Cancel, even on the last page, and the title bar's close button end a
    // walk whose store holds only part of the choices: nothing is saved.
    void unfinishedWalkSavesNothing_data()
    {
        // True presses Alt+C; false closes the window as the title bar button would.
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel on the last page") << true;
        QTest::newRow("closed on the last page") << false;
    }

    void unfinishedWalkSavesNothing()
    {
        QFETCH(bool, cancel);
        startWalk();
        for (int i = 0; i < 7; ++i)
            next();
        QCOMPARE(wizard->CurrentStep(), 7);
        if (cancel)
            QTest::keyClick(wizard.get(), Qt::Key_C, Qt::AltModifier);
        else
            wizard->close();
        // The host must have been told the walk ended, yet the save callback was never called.
        QVERIFY(host.endCalls > 0);
        QVERIFY(saves.isEmpty());
    }
};

QTEST_MAIN(TestAnswersWalk)
#include "tst_answerswalk.moc"
