/*
 * Drives the wizard's pages by one step counter, CurrentStep. Next and Back change it and call
 * ShowWizardStep, and every page change starts with BeginPageChange on the settings.
 * ShowWizardStep writes the check boxes of the page being left and runs that step's form actions.
 * It then shows the step's panel and hides the other panels listed in the panel order. Cancel and
 * the end step both store ShowWizardScreen as NO and unload the form, and the end step also ends
 * the host.
 */
#include "stepmachine.h"

#include "platform/host.h"
#include "platform/regionalformats.h"
#include "settingskeys.h"
#include "steptable.h"
#include "usersettings.h"

#include <limits>

StepMachine::StepMachine(Form &form, UserSettings &settings, Host &host)
    : m_form(form)
    , m_settings(settings)
    , m_host(host)
{}

void StepMachine::Form_Load()
{
    // Step 0 has no panel: the empty flags hide every panel in the panel order.
    CurrentStep = 0;
    ShowPanels({});
    m_form.ChooseBanner();
    m_form.Form_MouseMove(0, 0, 0, 0);
}

void StepMachine::Next()
{
    m_settings.BeginPageChange();
    // An overflow leaves the step as it is; the entry still runs.
    if (CurrentStep < std::numeric_limits<qint32>::max())
        ++CurrentStep;
    ShowWizardStep(CurrentStep);
}

void StepMachine::Back()
{
    if (!BackDoesSomething())
        return;
    m_settings.BeginPageChange();
    --CurrentStep;
    ShowWizardStep(CurrentStep);
}

void StepMachine::Cancel()
{
    m_settings.BeginPageChange();
    m_settings.Save(SettingsKeys::ShowWizardScreen, SettingsKeys::ShowWizardScreenNo);
    qint16 cancel = -1;
    m_form.Form_Unload(cancel);
}

void StepMachine::ShowWizardStep(qint32 step)
{
    // Out-of-range steps, such as 0 reached by Back, show nothing and leave the panels as they
    // are.
    if (step < 1 || step > StepTable::End)
        return;

    switch (step) {
    case StepTable::Schedule:
        // step - 1 is the page being left, so its check boxes are saved before the schedule page
        // sets up its controls.
        WriteCheckBoxesOfStep(step - 1);
        m_form.chkAutomaticScanYesOrNo_Click();
        m_form.SetDaysListIndex(0);
        ShowPanelOfStep(step);
        break;
    case StepTable::Finish:
        m_form.SaveScheduleSettings();
        // A rejected schedule has put the wizard back on the schedule page.
        ShowPanelOfStep(CurrentStep == StepTable::Schedule ? StepTable::Schedule : StepTable::Finish);
        break;
    case StepTable::End: {
        m_settings.Save(SettingsKeys::ShowWizardScreen, SettingsKeys::ShowWizardScreenNo);
        qint16 cancel = -1;
        m_form.Form_Unload(cancel);
        m_host.End();
        break;
    }
    default:
        if (step > 1)
            WriteCheckBoxesOfStep(step - 1);
        ShowPanelOfStep(step);
        break;
    }
}

void StepMachine::ShowPanels(const PanelFlags &flags)
{
    // Flags are indexed by step - 1; the table's order decides in which order panels change
    // visibility.
    for (const int step : StepTable::PanelSetOrder)
        m_form.SetPanelVisible(StepTable::step(step).panel, flags[step - 1] != 0);
}

void StepMachine::WriteCheckBoxesOfStep(int step)
{
    for (const std::string_view checkBox : StepTable::step(step).checkBoxes) {
        m_settings.Save(StepTable::name(checkBox),
                        RegionalFormats::IntegerText(m_form.CheckBoxValue(checkBox)));
    }
}

void StepMachine::ShowPanelOfStep(int step)
{
    PanelFlags flags{};
    // Any nonzero flag shows its panel: for step 3, flags[2] is set and every other panel in the
    // order is hidden.
    flags[step - 1] = -1;
    ShowPanels(flags);
}
