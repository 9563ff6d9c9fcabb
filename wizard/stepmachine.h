#pragma once

#include <QtGlobal>

#include <array>
#include <string_view>

class Host;
class UserSettings;

// The wizard's step number and what entering each step does: which check
// boxes are written, which panel shows, when the schedule is prepared and
// saved and when the hand-off runs.  The window supplies the operations
// below; the machine fixes when they are called.
class StepMachine
{
public:
    // What the machine needs of the wizard window.
    class Form
    {
    public:
        virtual ~Form() = default;
        virtual qint16 CheckBoxValue(std::string_view checkBox) const = 0;
        virtual void SetPanelVisible(std::string_view panel, bool visible) = 0;
        virtual void chkAutomaticScanYesOrNo_Click() = 0;
        // Raises the day list's Click as a pick by the user does.
        virtual void SetDaysListIndex(qint16 index) = 0;
        virtual void SaveScheduleSettings() = 0;
        virtual void ChooseBanner() = 0;
        virtual void Form_MouseMove(qint16 Button, qint16 Shift, float X, float Y) = 0;
        virtual void Form_Unload(qint16 &Cancel) = 0;
    };

    using PanelFlags = std::array<qint16, 7>;

    StepMachine(Form &form, UserSettings &settings, Host &host);

    qint32 CurrentStep = 0;

    void Form_Load();
    void Next(); // Click of ImgNextMoiuseMove
    void Back(); // Click of lblback
    // Whether Back goes anywhere from the current step: never back to the
    // welcome page.  What a screen reader is told of Back follows this.
    bool BackDoesSomething() const { return CurrentStep >= 2; }
    void Cancel(); // Click of ImgCancelMouseMove

    void ShowWizardStep(qint32 step);
    void ShowPanels(const PanelFlags &flags);

private:
    void WriteCheckBoxesOfStep(int step);
    void ShowPanelOfStep(int step);

    Form &m_form;
    UserSettings &m_settings;
    Host &m_host;
};
