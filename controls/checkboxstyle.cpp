#include "checkboxstyle.h"

#include <QWidget>

#include <algorithm>

int CheckBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (widget && (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight))
        return std::min(widget->width(), widget->height());
    return QProxyStyle::pixelMetric(metric, option, widget);
}
