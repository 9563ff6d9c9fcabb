#pragma once

#include <QProxyStyle>

// The style of a check box without caption: its box takes the control's own
// size, whatever the style's box or the screen's dots per inch, so that the
// whole box is drawn inside the control.  Everything else is the
// application's style.
class CheckBoxStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // The one instance for every such check box: each proxy style makes a
    // base style of its own, which one per check box would repeat for nothing.
    static CheckBoxStyle *shared();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
