#include "answersapplier.h"

#include "okmessagebox.h"
#include "platform/host.h"
#include "platform/stagedstore.h"
#include "schedulechoice.h"
#include "schedulepage.h"
#include "stepmachine.h"
#include "steptable.h"
#include "usersettings.h"

namespace {

// The host as the step machine sees it during the walk: the walk's end
// must not end the process, which has still to hand the writes over.
class WalkHost final : public Host
{
public:
    explicit WalkHost(const Host &host)
        : m_host(host)
    {}
    QString ProductName() const override { return m_host.ProductName(); }
    QString AppPath() const override { return m_host.AppPath(); }
    QString PathSeparator() const override { return m_host.PathSeparator(); }
    bool Dir(const QString &path) const override { return m_host.Dir(path); }
    void DoEvents() override {}
    void WaitForEvents(qint64) override {}
    qint64 MillisecondsElapsed() const override { return m_host.MillisecondsElapsed(); }
    void End() override {}
    bool StartProgram(WId, const QString &, const QString &) override { return false; }

private:
    const Host &m_host;
};

// Nothing is shown: the staged store refuses nothing, and a rejected
// schedule is told by the result.
class NoMessageBox final : public OkMessageBox
{
public:
    void SetMessage(const QString &) override {}
    void ShowModal() override {}
};

// The wizard's pages without widgets: the check boxes and the schedule row
// hold the answers, and the schedule row follows the page's rules.
class AnswersForm final : public StepMachine::Form
{
public:
    AnswersForm(const Answers &answers, UserSettings &settings, const RegionalFormats &formats)
        : m_answers(answers)
        , m_settings(settings)
        , m_formats(formats)
    {}

    StepMachine *machine = nullptr;
    bool rejected = false;

    // What the user sets on the schedule page before Next.
    void SetSchedule(qint16 automaticScan)
    {
        m_automaticScan = automaticScan;
        if (automaticScan != 1)
            return;
        SetDaysListIndex(qint16(m_answers.day));
        if (m_answers.day == SchedulePage::Dated)
            m_date = m_answers.date;
        m_time = m_answers.time;
    }

    qint16 CheckBoxValue(std::string_view checkBox) const override { return m_answers.checkBox(checkBox); }
    void SetPanelVisible(std::string_view, bool) override {}
    void chkAutomaticScanYesOrNo_Click() override {}
    void SetDaysListIndex(qint16 index) override
    {
        m_day = index;
        // A weekday or every day empties the date picker.
        if (index >= SchedulePage::Monday && index <= SchedulePage::Everday)
            m_date.reset();
    }
    void SaveScheduleSettings() override
    {
        const ScheduleChoice choice{m_automaticScan, m_day, m_date, m_time};
        if (choice.check() != ScheduleChoice::Problem::None) {
            rejected = true;
            --machine->CurrentStep;
            return;
        }
        choice.save(m_settings, m_formats);
    }
    void ChooseBanner() override {}
    void Form_MouseMove(qint16, qint16, float, float) override {}
    void Form_Unload(qint16 &) override {}

private:
    const Answers &m_answers;
    UserSettings &m_settings;
    const RegionalFormats &m_formats;
    qint16 m_automaticScan = 0;
    int m_day = -1;
    std::optional<PickerValue> m_date = DateTimePicker::StartValue;
    std::optional<PickerValue> m_time = DateTimePicker::StartValue;
};

} // namespace

AnswersApplier::AnswersApplier(SettingsStore &store, const Host &host, const RegionalFormats &formats)
    : m_store(store)
    , m_host(host)
    , m_formats(formats)
{}

AnswersApplier::Result AnswersApplier::Apply(const Answers &answers)
{
    StagedStore staged(m_store);
    WalkHost host(m_host);
    NoMessageBox noBox;
    UserSettings settings(staged, host, noBox);
    AnswersForm form(answers, settings, m_formats);
    StepMachine machine(form, settings, host);
    form.machine = &machine;

    machine.Form_Load();
    while (machine.CurrentStep < StepTable::Schedule)
        machine.Next();
    if (answers.scheduleGiven && answers.automaticScan != 1) {
        // The schedule was set with the scan on, then the walk came back
        // and switched it off: the schedule stays written.
        form.SetSchedule(1);
        machine.Next();
        if (form.rejected)
            return Result::Rejected;
        machine.Back();
    }
    form.SetSchedule(answers.automaticScan);
    machine.Next();
    if (form.rejected)
        return Result::Rejected;
    machine.Next();

    return staged.Commit() ? Result::Applied : Result::Refused;
}
