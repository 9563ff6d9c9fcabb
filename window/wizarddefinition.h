#pragma once

#include "controls/pictures.h"
#include "controls/textstyles.h"

#include <QString>
#include <Qt>

#include <vector>

// The wizard window as data: every control with its kind, container, place
// and size in twips, picture, text style and caption.  FrmWizard builds its
// widgets by looping over this list.
enum class ControlKind
{
    PictureBox,
    Label,
    Image,
    CheckBox,
    DropDownList,
    DateTimePicker,
    Shape,
    WebBrowser
};

struct ControlDef
{
    QString name; // with the index for a member of a control array: "Label6(0)"
    ControlKind kind;
    QString container; // empty: the window itself
    int left;
    int top;
    int width;
    int height;
    Picture picture = Picture::None;
    TextStyle style = TextStyle::None;
    QString caption = {};
    Qt::Alignment alignment = Qt::AlignLeft;
    bool autoSize = false;
};

namespace WizardDefinition {

inline constexpr int ClientWidth = 9660;  // twips
inline constexpr int ClientHeight = 7920; // twips

// Front to back within each container.
const std::vector<ControlDef> &controls();

// The control-array name of a control: "Label6" for "Label6(0)".
QString arrayName(const QString &name);

} // namespace WizardDefinition
