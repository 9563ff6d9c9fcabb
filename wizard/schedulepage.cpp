#include "schedulepage.h"

#include "controls/classicinput.h"
#include "controls/datetimepicker.h"
#include "controls/twips.h"
#include "okmessagebox.h"
#include "schedulechoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>

#include <iterator>
#include <limits>

namespace {

// B follows A in the row, 50 twips after A's right edge as A is now.
void PlaceAfter(QWidget *b, const QWidget *a)
{
    Twips::setLeft(b, Twips::Left(a) + 50 + Twips::Width(a));
}

} // namespace

QStringList SchedulePage::dayEntries()
{
    //: The day list's entries, Monday to Sunday, then every day, then a date picked beside it.  Short: the
    //: list is narrow.
    static constexpr const char *Entries[] = {
        QT_TRANSLATE_NOOP("SchedulePage", "Monday"), QT_TRANSLATE_NOOP("SchedulePage", "Tuesday"),
        QT_TRANSLATE_NOOP("SchedulePage", "Wednesday"), QT_TRANSLATE_NOOP("SchedulePage", "Thursday"),
        QT_TRANSLATE_NOOP("SchedulePage", "Friday"), QT_TRANSLATE_NOOP("SchedulePage", "Saturday"),
        QT_TRANSLATE_NOOP("SchedulePage", "Sunday"),
        //: The day list's entry for a scan every day.
        QT_TRANSLATE_NOOP("SchedulePage", "Everday"),
        //: The day list's entry for a scan on one date, picked beside the list.
        QT_TRANSLATE_NOOP("SchedulePage", "Dated")};
    static_assert(std::size(Entries) == Dated + 1);
    QStringList entries;
    for (const char *entry : Entries)
        entries.append(QCoreApplication::translate("SchedulePage", entry));
    return entries;
}

QString SchedulePage::DateMessage()
{
    //: Shown in the wizard's message box when a dated schedule has no date.
    return QCoreApplication::translate(
        "SchedulePage",
        "Selected date is Invalid. Please select the date when you want the Vantorel should scan.");
}

QString SchedulePage::TimeMessage()
{
    //: Shown in the wizard's message box when a dated schedule has no time of day.
    return QCoreApplication::translate(
        "SchedulePage",
        "Selected time is Invalid. Please select the time when you the Vantorel should scan.");
}

SchedulePage::SchedulePage(const Controls &controls, UserSettings &settings, const RegionalFormats &formats,
                           OkMessageBox &messageBox, qint32 &currentStep)
    : m_c(controls)
    , m_settings(settings)
    , m_formats(formats)
    , m_messageBox(messageBox)
    , m_currentStep(currentStep)
{}

void SchedulePage::chkAutomaticScanYesOrNo_Click()
{
    // The day list is not looked at: the date picker is enabled even while
    // the weekday layout hides it.
    const bool on = ClassicInput::value(m_c.chkAutomaticScanYesOrNo) == 1;
    m_c.cmbDays->setEnabled(on);
    m_c.dtpScheduleDate->setEnabled(on);
    m_c.dtpScheduleTime->setEnabled(on);
}

void SchedulePage::cmbDays_Click()
{
    const int index = m_c.cmbDays->currentIndex();
    if (index >= Monday && index <= Everday) {
        m_c.dtpScheduleDate->setValue(std::nullopt);
        m_c.dtpScheduleDate->setEnabled(false);
        m_c.dtpScheduleTime->setEnabled(true);
        m_c.dtpScheduleDate->setVisible(false);
        m_c.lblAfterDays->setVisible(false);
        m_c.lblDate->setVisible(false);
        PlaceAfter(m_c.lblAt, m_c.cmbDays);
        PlaceAfter(m_c.dtpScheduleTime, m_c.lblAt);
    } else if (index == Dated) {
        m_c.dtpScheduleDate->setEnabled(true);
        m_c.dtpScheduleTime->setEnabled(true);
        m_c.dtpScheduleDate->setVisible(true);
        m_c.lblAfterDays->setVisible(true);
        m_c.lblDate->setVisible(true);
        PlaceAfter(m_c.lblAfterDays, m_c.cmbDays);
        PlaceAfter(m_c.dtpScheduleDate, m_c.lblAfterDays);
        PlaceAfter(m_c.lblDate, m_c.dtpScheduleDate);
        PlaceAfter(m_c.lblAt, m_c.lblDate);
        PlaceAfter(m_c.dtpScheduleTime, m_c.lblAt);
    }
}

void SchedulePage::SaveScheduleSettings()
{
    const ScheduleChoice choice{ClassicInput::value(m_c.chkAutomaticScanYesOrNo), m_c.cmbDays->currentIndex(),
                                m_c.dtpScheduleDate->Value(), m_c.dtpScheduleTime->Value()};
    switch (choice.check()) {
    case ScheduleChoice::Problem::NoDate:
        Reject(DateMessage());
        return;
    case ScheduleChoice::Problem::NoTime:
        Reject(TimeMessage());
        return;
    case ScheduleChoice::Problem::None:
        break;
    }
    choice.save(m_settings, m_formats);
}

void SchedulePage::Reject(const QString &message)
{
    if (m_currentStep > std::numeric_limits<qint32>::min())
        --m_currentStep;
    m_messageBox.SetMessage(message);
    m_messageBox.ShowModal();
}
