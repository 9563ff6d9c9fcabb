#pragma once

#include <QDateTime>
#include <QWidget>

#include <optional>

class QCheckBox;
class QDateTimeEdit;

// A date or time field whose value may be empty, with a small check box at
// its left edge inside the frame: clear means empty (the text greys out),
// checking it brings back the last value shown.
class DateTimePicker : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Date, Time };

    explicit DateTimePicker(Mode mode, QWidget *parent = nullptr);

    std::optional<QDateTime> Value() const;
    void setValue(const std::optional<QDateTime> &value);

    QCheckBox *checkBox() const { return m_check; }
    QDateTimeEdit *editor() const { return m_edit; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showChecked(bool checked);

    QCheckBox *const m_check;
    QDateTimeEdit *const m_edit;
};
