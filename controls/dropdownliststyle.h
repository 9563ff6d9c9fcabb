#pragma once

#include <QProxyStyle>

// The style of a classic drop-down list: the list opens below the field, as
// the classic control does, not over it around the chosen entry as some
// styles place it.  Everything else is the application's style.
class DropDownListStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
