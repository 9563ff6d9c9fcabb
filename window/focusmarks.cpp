/*
 * Gives the controls built in one pass to the window's single FocusMark, with a frame chosen per
 * control. The banner band's stops and each step panel get a frame along their inside. Each check
 * box gets a frame around it and the label that explains it, and each picker's check box a frame
 * around itself.
 */
#include "focusmarks.h"

#include "controls/datetimepicker.h"
#include "controls/focusmark.h"
#include "wizard/steptable.h"
#include "wizarddefinition.h"

#include <QCheckBox>

namespace {

// The Tab stops of the banner band and the strip.
constexpr const char *BandStops[] = {"WebBrowser1", "Picture2", "Picture1"};

// A check box's explanation is the label defined right after it.
QString explanationOf(const QString &checkBox)
{
    const auto &defs = WizardDefinition::controls();
    // The bound i + 1 < size keeps the look-ahead in range and skips the loop for an empty list.
    // With no matching label the result is an empty name.
    for (size_t i = 0; i + 1 < defs.size(); ++i) {
        if (defs[i].name == checkBox && defs[i + 1].kind == ControlKind::Label)
            return defs[i + 1].name;
    }
    return {};
}

} // namespace

FocusMarks::FocusMarks(QWidget &window)
    : m_mark(*new FocusMark(&window))
{}

void FocusMarks::apply(const QHash<QString, QWidget *> &built)
{
    // Names absent from built are skipped, so each pass frames only the controls it created.
    for (const char *name : BandStops) {
        if (QWidget *w = built.value(QString::fromLatin1(name)))
            m_mark.mark(w, FocusMark::Frame::Inside);
    }
    for (const WizardStep &step : StepTable::Steps) {
        if (QWidget *w = built.value(StepTable::name(step.panel)))
            m_mark.mark(w, FocusMark::Frame::Inside);
    }
    for (auto it = built.begin(); it != built.end(); ++it) {
        if (qobject_cast<QCheckBox *>(it.value()))
            m_mark.mark(it.value(), FocusMark::Frame::Around, built.value(explanationOf(it.key())));
        else if (auto *picker = qobject_cast<DateTimePicker *>(it.value()))
            m_mark.mark(picker->checkBox(), FocusMark::Frame::Around);
    }
}
