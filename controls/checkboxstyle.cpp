#include "checkboxstyle.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>

CheckBoxStyle *CheckBoxStyle::shared()
{
    // A widget does not own the style it is given: the application does.
    static QPointer<CheckBoxStyle> style;
    if (!style) {
        style = new CheckBoxStyle;
        style->setParent(qApp);
    }
    return style;
}

int CheckBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (widget && (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight))
        return std::min(widget->width(), widget->height());
    return QProxyStyle::pixelMetric(metric, option, widget);
}
