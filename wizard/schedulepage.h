#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class DateTimePicker;
class OkMessageBox;
class QCheckBox;
class QComboBox;
class QWidget;
class RegionalFormats;
class UserSettings;

// The schedule page: enabling the schedule by its check box, laying out the
// row for a weekday or for a date, and checking and saving the schedule when
// the user leaves the page forward.
class SchedulePage
{
public:
    struct Controls
    {
        QCheckBox *chkAutomaticScanYesOrNo;
        QComboBox *cmbDays;
        DateTimePicker *dtpScheduleDate;
        DateTimePicker *dtpScheduleTime;
        QWidget *lblAfterDays;
        QWidget *lblDate;
        QWidget *lblAt;
    };

    enum Day : qint16
    {
        Monday,
        Tuesday,
        Wednesday,
        Thursday,
        Friday,
        Saturday,
        Sunday,
        Everday,
        Dated
    };

    // The day list's entries in the user's language, in the order of Day:
    // what is stored is an entry's index, never its text.
    static QStringList dayEntries();

    // The messages that reject a dated schedule, in the user's language.
    static QString DateMessage();
    static QString TimeMessage();

    SchedulePage(const Controls &controls, UserSettings &settings, const RegionalFormats &formats,
                 OkMessageBox &messageBox, qint32 &currentStep);

    void chkAutomaticScanYesOrNo_Click();
    void cmbDays_Click();
    void SaveScheduleSettings();

private:
    void Reject(const QString &message);

    Controls m_c;
    UserSettings &m_settings;
    const RegionalFormats &m_formats;
    OkMessageBox &m_messageBox;
    qint32 &m_currentStep;
};
