#pragma once

// The wizard window.
//
// FrmWizard builds its controls from the data in WizardDefinition and owns
// the event handlers, which read like the wizard's own procedures.  The
// decisions live in small classes without widgets: StepMachine (which step
// writes what and shows which panel), SchedulePage (the schedule row and its
// check), HandOff (starting the main program and ending the process).  Every
// service of the host (settings store, program start, event pump, process
// end, file test, regional formats) comes in through the constructor, so a
// test can hand in fakes that record what they were asked.

#include "accesskeycues.h"
#include "controls/classicinput.h"
#include "focusmarks.h"
#include "pagechange.h"
#include "wizard/handoff.h"
#include "wizard/schedulepage.h"
#include "wizard/stepmachine.h"
#include "wizard/usersettings.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <optional>

class BannerView;
class Host;
class OkMessageBox;
class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class RegionalFormats;
class SettingsStore;
class DateTimePicker;

class FrmWizard : public QWidget, private StepMachine::Form
{
    Q_OBJECT
public:
    static constexpr qint64 BannerWaitMilliseconds = 5000;

    FrmWizard(Host &host, SettingsStore &store, const RegionalFormats &formats, OkMessageBox &messageBox,
              QWidget *parent = nullptr);
    ~FrmWizard() override;

    // Runs the Load handler; the caller shows the window afterwards.
    void Form_Load();

    // A control by its name, with the index for an array member: "Label6(0)".
    QWidget *control(const QString &name) const;
    template <typename T> T *control(const QString &name) const { return qobject_cast<T *>(control(name)); }

    qint32 CurrentStep() const { return m_steps.CurrentStep; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using MouseHandler = void (FrmWizard::*)(qint16 Button, qint16 Shift, float X, float Y);
    struct Binding
    {
        MouseHandler mouseMove = nullptr;
        MouseHandler click = nullptr;
        QString hint; // icon arrays: the text for the hint line
    };

    // Builds the window's own controls (panel empty) or one panel's.  A
    // panel's controls wait until the panel is first shown or asked for, so
    // that the start-up pays only for what the welcome page shows.
    void buildControls(const QString &panel);
    static bool isPanel(const QString &name);
    static QHash<QString, Binding> bindings();
    // Cancel, Back and Next for the keyboard and screen readers: a face over
    // each button's pictures that runs the button's own Click handler.
    struct NavigationButton
    {
        const char *face;
        const char *name;
        const char *caption; // "&" before the access letter
        const char *picture; // the resting picture, whose place the face takes
        const char *text;    // what carries the button's text
        const char *hover;   // the hover picture
        MouseHandler click;
        Qt::Key windowKeys[2]; // pressing it wherever no control takes them
    };
    static const NavigationButton NavigationButtons[3];
    void buildNavigationButtons();
    SchedulePage &schedule();

    // StepMachine::Form
    qint16 CheckBoxValue(std::string_view checkBox) const override;
    void SetPanelVisible(std::string_view panel, bool visible) override;
    void chkAutomaticScanYesOrNo_Click() override;
    void SetDaysListIndex(qint16 index) override;
    void SaveScheduleSettings() override;
    void ChooseBanner() override;
    void Form_MouseMove(qint16 Button, qint16 Shift, float X, float Y) override;
    void Form_Unload(qint16 &Cancel) override;

    void ImgCancelNormal_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void ImgNextNormal_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void ImgRegNormal_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void lblback_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void ImgNextMoiuseMove_Click(qint16 Button, qint16 Shift, float X, float Y);
    void ImgCancelMouseMove_Click(qint16 Button, qint16 Shift, float X, float Y);
    void lblback_Click(qint16 Button, qint16 Shift, float X, float Y);
    void cmbDays_Click();

    Host &m_host;
    const RegionalFormats &m_formats;
    OkMessageBox &m_messageBox;
    UserSettings m_settings;
    StepMachine m_steps;
    HandOff m_handOff;
    QHash<QString, QWidget *> m_controls;
    QSet<QString> m_builtPanels;
    const QHash<QString, Binding> m_bindings; // by control-array name
    ClassicInput::ClickTracker m_clicks;
    FocusMarks m_focusMarks;
    // Before the controls: building them gives it the buttons.
    AccessKeyCues m_accessKeyCues;

    // The controls that the handlers change, all on the window itself.
    QLabel *const Label6;
    QLabel *const lblback;
    QLabel *const ImgCancelNormal;
    QLabel *const ImgCancelMouseMove;
    QLabel *const ImgNextNormal;
    QLabel *const ImgNextMoiuseMove;
    QLabel *const ImgRegNormal;
    QLabel *const ImgRegMouseMove;
    PictureBox *const Picture2;
    BannerView *const WebBrowser1;

    PageChange m_pageChange;

    std::optional<SchedulePage> m_schedule;
};
