/*
 * Builds the widget for one control definition by switching on its kind, and gives each widget its
 * look: pictures loaded at the screen's pixel ratio, fonts, palettes and styles. Labels, drop-down
 * lists and the shape take their colours from TextStyles. Check boxes and drop-down lists also get
 * their own QStyle.
 */
#include "controlfactory.h"

#include "bannerview.h"
#include "controls/checkboxstyle.h"
#include "controls/datetimepicker.h"
#include "controls/dropdownliststyle.h"
#include "controls/picturebox.h"
#include "controls/pictures.h"
#include "controls/shapecontrol.h"
#include "controls/textstyles.h"
#include "wizard/schedulepage.h"
#include "wizarddefinition.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

QWidget *ControlFactory::create(const ControlDef &def, QWidget *parent, qreal pixelRatio)
{
    switch (def.kind) {
    case ControlKind::PictureBox: {
        auto *box = new PictureBox(parent);
        box->setPicture(def.picture);
        // TabFocus: the box takes the focus from the Tab key but not from a click.
        box->setFocusPolicy(Qt::TabFocus);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::white);
        box->setPalette(palette);
        return box;
    }
    case ControlKind::Label: {
        // The Back caption and the hint line set their text on baselines of their own.
        QLabel *label = TextStyles::newLabel(def.style, parent);
        label->setTextFormat(Qt::PlainText);
        label->setText(def.caption);
        label->setFont(TextStyles::font(def.style));
        TextStyles::setTextColour(label, TextStyles::colour(def.style));
        label->setAlignment(def.alignment | Qt::AlignTop);
        // An auto-sized label keeps its caption on one line; a fixed one wraps within its
        // rectangle.
        label->setWordWrap(!def.autoSize);
        return label;
    }
    case ControlKind::Image: {
        auto *image = new QLabel(parent);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setPixmap(Pictures::load(def.picture, pixelRatio));
        return image;
    }
    case ControlKind::CheckBox: {
        auto *box = new QCheckBox(parent);
        // The box fills the control: some styles draw a larger one, which
        // the control would cut.
        box->setStyle(CheckBoxStyle::shared());
        // Only check boxes inside "PicSpySettings" show the hand cursor.
        if (def.container == QLatin1String("PicSpySettings"))
            box->setCursor(Pictures::handCursor());
        return box;
    }
    case ControlKind::DropDownList: {
        auto *list = new QComboBox(parent);
        list->addItems(SchedulePage::dayEntries());
        // -1 leaves no day selected until code or the user picks one.
        list->setCurrentIndex(-1);
        list->setFont(TextStyles::defaultFont());
        // White with navy text; a disabled list keeps the platform's grey text.
        QPalette palette = list->palette();
        const QColor navy(TextStyles::classicColour(0x00800000));
        // Active and Inactive share these colours, so the list keeps its look when the window
        // loses the focus. Disabled sets only Base and Button, leaving its text colour to the
        // platform.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, Qt::white);
            palette.setColor(group, QPalette::Button, Qt::white);
            palette.setColor(group, QPalette::Text, navy);
            palette.setColor(group, QPalette::ButtonText, navy);
        }
        palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::Button, Qt::white);
        list->setPalette(palette);
        // The open list: navy entries too, dropped down below the field.
        list->view()->setPalette(palette);
        auto *style = new DropDownListStyle;
        // setStyle does not take ownership, so the list's child style is deleted with the list.
        style->setParent(list);
        list->setStyle(style);
        return list;
    }
    case ControlKind::DateTimePicker:
        // Only "dtpScheduleDate" is a date field; every other picker shows a time.
        return new DateTimePicker(def.name == QLatin1String("dtpScheduleDate") ? DateTimePicker::Mode::Date
                                                                               : DateTimePicker::Mode::Time,
                                  parent);
    case ControlKind::Shape:
        return new ShapeControl(QColor(TextStyles::classicColour(0x00073AE9)), parent);
    case ControlKind::WebBrowser:
        return new BannerView(parent);
    }
    // Reached only for a kind outside the enumerators handled above.
    return nullptr;
}
