#pragma once

#include <QPoint>

// Places in the wizard window's client area, in pixels, where the
// end-to-end tests point and click.
namespace WizardPlaces {

inline constexpr QPoint Background(300, 505);
inline constexpr QPoint CancelButton(61, 506);
inline constexpr QPoint NextButton(567, 506);

// The centre of a check box on a panel, from its place in twips.
constexpr QPoint checkBoxOnPanel(int left, int top)
{
    return QPoint(left / 15 + 6, (2385 + top) / 15 + 6);
}

} // namespace WizardPlaces
