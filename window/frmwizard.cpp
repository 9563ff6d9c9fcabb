#include "frmwizard.h"

#include "accessiblenames.h"
#include "bannerview.h"
#include "controls/accessibletree.h"
#include "controls/baselinelabel.h"
#include "controls/buttonface.h"
#include "controls/checkboxstyle.h"
#include "controls/datetimepicker.h"
#include "controls/dropdownliststyle.h"
#include "controls/fixedpalette.h"
#include "controls/heldkeyguard.h"
#include "controls/labelsize.h"
#include "controls/picturebox.h"
#include "controls/placement.h"
#include "controls/shapecontrol.h"
#include "controls/textstyles.h"
#include "controls/twips.h"
#include "hintline.h"
#include "platform/host.h"
#include "popupkeyguard.h"
#include "wizard/steptable.h"
#include "wizarddefinition.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QRgb BackRestingColour = TextStyles::classicColour(0x00FFFFFF);
constexpr QRgb BackHoverColour = TextStyles::classicColour(0x00C7762E);

// The six icon arrays of the welcome row and their panels, with the line
// that each writes into the hint line.
struct IconHint
{
    const char *array;
    const char *hint;
};
constexpr IconHint IconHints[] = {
    {"ImgPicSheildTabGotoTab2", QT_TRANSLATE_NOOP("HintLine", "Complete Internet Explorer Shield ...")},
    {"ImgPicSheildTabGotoTab3", QT_TRANSLATE_NOOP("HintLine", "Windows Messaging and Memory Shield ...")},
    {"ImgPicSheildTabGotoTab4", QT_TRANSLATE_NOOP("HintLine", "Host File Shield and Common AD Shield ...")},
    {"ImgPicSheildTabGotoTab5", QT_TRANSLATE_NOOP("HintLine", "Windows Programs Startup Shield ...")},
    {"ImgOptionTabGotoProgramOptions", QT_TRANSLATE_NOOP("HintLine", "Vantorel Settings ...")},
    {"ImgOptionGotoSweepOptions",
     QT_TRANSLATE_NOOP("HintLine", "Vantorel Auto Scan / Schedule Settings ...")},
};

// The order in which the Tab key visits the controls that can take the focus.
const char *const TabOrder[] = {
    "WebBrowser1",
    "Picture1",
    "Picture2",
    "PicIESheilds",
    "chkIEHijackSheild",
    "chkIETrackingCookieShiled",
    "chkIEFavSheild",
    "PicWindowsMessagingSheild",
    "chkWindowsMessagingService",
    "chkSpyInstallationSheild",
    "ChkTimelyScanMemorySheild",
    "PicHostFileSheild",
    "chkHostFileSheild",
    "PicWindowsSratup",
    "chkStartupGaurd",
    "PicSpySettings",
    "chkAutomaticUpdate",
    "chkVeiwNews",
    "chkDisableSplashScreen",
    "chkRunAtStartup",
    "PicAutoScan",
    "chkAutomaticScanYesOrNo",
    "cmbDays",
    "dtpScheduleDate",
    "dtpScheduleTime",
    "PicFinish",
    "cmdBack",
    "cmdNext",
    "cmdCancel",
};

bool isWindowed(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Shape:
        return false;
    default:
        return true;
    }
}

QWidget *createControl(const ControlDef &def, QWidget *parent, qreal pixelRatio)
{
    switch (def.kind) {
    case ControlKind::PictureBox: {
        auto *box = new PictureBox(parent);
        box->setPicture(def.picture);
        box->setFocusPolicy(Qt::TabFocus);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::white);
        box->setPalette(palette);
        return box;
    }
    case ControlKind::Label: {
        // The Back caption goes on the baseline of the pictures' captions.
        QLabel *label = TextStyles::newLabel(def.style, parent);
        label->setTextFormat(Qt::PlainText);
        label->setText(def.caption);
        label->setFont(TextStyles::font(def.style));
        TextStyles::setTextColour(label, TextStyles::colour(def.style));
        label->setAlignment(def.alignment | Qt::AlignTop);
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
        if (def.container == QLatin1String("PicSpySettings"))
            box->setCursor(Pictures::handCursor());
        return box;
    }
    case ControlKind::DropDownList: {
        auto *list = new QComboBox(parent);
        list->addItems(SchedulePage::dayEntries());
        list->setCurrentIndex(-1);
        list->setFont(TextStyles::defaultFont());
        // White with navy text; a disabled list keeps the platform's grey text.
        QPalette palette = list->palette();
        const QColor navy(TextStyles::classicColour(0x00800000));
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
        style->setParent(list);
        list->setStyle(style);
        return list;
    }
    case ControlKind::DateTimePicker:
        return new DateTimePicker(def.name == QLatin1String("dtpScheduleDate") ? DateTimePicker::Mode::Date
                                                                               : DateTimePicker::Mode::Time,
                                  parent);
    case ControlKind::Shape:
        return new ShapeControl(QColor(TextStyles::classicColour(0x00073AE9)), parent);
    case ControlKind::WebBrowser:
        return new BannerView(parent);
    }
    return nullptr;
}

} // namespace

// Tab reaches them in this order, after the page's own controls.  Enter runs
// Next and Escape Cancel from anywhere in the window, except inside an open
// drop-down or calendar, which take those keys for themselves.
const FrmWizard::NavigationButton FrmWizard::NavigationButtons[3] = {
    {"cmdBack",
     //: What a screen reader calls the Back button.
     QT_TRANSLATE_NOOP("WizardButtons", "Back"),
     "ImgRegNormal",
     "lblback",
     "ImgRegMouseMove",
     &FrmWizard::lblback_Click,
     Qt::ALT | Qt::Key_B,
     {}},
    {"cmdNext",
     //: What a screen reader calls the Next button.
     QT_TRANSLATE_NOOP("WizardButtons", "Next"),
     "ImgNextNormal",
     "ImgNextNormal",
     "ImgNextMoiuseMove",
     &FrmWizard::ImgNextMoiuseMove_Click,
     Qt::ALT | Qt::Key_N,
     {Qt::Key_Return, Qt::Key_Enter}},
    {"cmdCancel",
     //: What a screen reader calls the Cancel button.
     QT_TRANSLATE_NOOP("WizardButtons", "Cancel"),
     "ImgCancelNormal",
     "ImgCancelNormal",
     "ImgCancelMouseMove",
     &FrmWizard::ImgCancelMouseMove_Click,
     Qt::ALT | Qt::Key_C,
     {Qt::Key_Escape}},
};

FrmWizard::FrmWizard(Host &host, SettingsStore &store, const RegionalFormats &formats,
                     OkMessageBox &messageBox, QWidget *parent)
    : QWidget(parent)
    , m_host(host)
    , m_formats(formats)
    , m_messageBox(messageBox)
    , m_settings(store, host, messageBox)
    , m_steps(*this, m_settings, host)
    , m_handOff(host)
    , m_bindings(bindings())
    , m_focusMarks(*this)
    , Label6(control<QLabel>(QStringLiteral("Label6(0)")))
    , lblback(control<QLabel>(QStringLiteral("lblback")))
    , ImgCancelNormal(control<QLabel>(QStringLiteral("ImgCancelNormal")))
    , ImgCancelMouseMove(control<QLabel>(QStringLiteral("ImgCancelMouseMove")))
    , ImgNextNormal(control<QLabel>(QStringLiteral("ImgNextNormal")))
    , ImgNextMoiuseMove(control<QLabel>(QStringLiteral("ImgNextMoiuseMove")))
    , ImgRegNormal(control<QLabel>(QStringLiteral("ImgRegNormal")))
    , ImgRegMouseMove(control<QLabel>(QStringLiteral("ImgRegMouseMove")))
    , Picture2(control<PictureBox>(QStringLiteral("Picture2")))
    , WebBrowser1(control<BannerView>(QStringLiteral("WebBrowser1")))
    , m_pageChange(*this, m_steps, *control<ButtonFace>(QStringLiteral("cmdBack")))
    , m_accessKeyCues(*this)
{
    for (const NavigationButton &button : NavigationButtons)
        m_accessKeyCues.add(control<ButtonFace>(QString::fromLatin1(button.face)),
                            control<QLabel>(QString::fromLatin1(button.text)),
                            control(QString::fromLatin1(button.hover)), QColor(BackRestingColour),
                            QColor(BackHoverColour));
    setObjectName(QStringLiteral("FrmWizard"));
    setWindowTitle(tr("Vantorel Wizard"));
    Pictures::setProgramIconAfterFirstPaint(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::toPixels(WizardDefinition::ClientWidth),
                 Twips::toPixels(WizardDefinition::ClientHeight));
    setMouseTracking(true);
    AccessibleTree::readInVisualOrder(this, QAccessible::Window);
    new PopupKeyGuard(*this);
    new HeldKeyGuard(*this);
}

FrmWizard::~FrmWizard() = default;

bool FrmWizard::isPanel(const QString &name)
{
    return std::any_of(StepTable::Steps.begin(), StepTable::Steps.end(),
                       [&name](const WizardStep &step) { return name == QLatin1String(step.panel); });
}

QWidget *FrmWizard::control(const QString &name) const
{
    // The first look-up, from the constructor, builds the window's own controls.
    if (m_builtPanels.isEmpty())
        const_cast<FrmWizard *>(this)->buildControls(QString());
    if (QWidget *w = m_controls.value(name))
        return w;
    // The controls of a panel are built when the panel is first needed.
    for (const ControlDef &def : WizardDefinition::controls()) {
        if (def.name == name && isPanel(def.container)) {
            const_cast<FrmWizard *>(this)->buildControls(def.container);
            return m_controls.value(name);
        }
    }
    return nullptr;
}

void FrmWizard::buildControls(const QString &panel)
{
    if (m_builtPanels.contains(panel))
        return;
    m_builtPanels.insert(panel);
    TextStyles::installFontSubstitutes();
    // Before the first control copies its palette from the window.
    if (panel.isEmpty())
        FixedPalette::apply(*this);

    // The window's own controls, the strip's and the empty panels come first;
    // each panel's controls when that panel is.
    const auto belongs = [&panel](const ControlDef &def) {
        return panel.isEmpty() ? !isPanel(def.container) : def.container == panel;
    };
    const qreal pixelRatio = qApp->devicePixelRatio();
    QHash<QString, QWidget *> built;
    QHash<QWidget *, std::vector<const ControlDef *>> children;
    for (const ControlDef &def : WizardDefinition::controls()) {
        if (!belongs(def))
            continue;
        QWidget *parent = def.container.isEmpty() ? this : m_controls.value(def.container);
        QWidget *w = createControl(def, parent, pixelRatio);
        w->setObjectName(def.name);
        Twips::setGeometry(w, def.left, def.top, def.width, def.height);
        if (auto *label = qobject_cast<QLabel *>(w); label && def.autoSize) {
            label->resize(LabelSize::oneLine(*label));
            Twips::takePixelWidth(label);
        } else if (label && def.kind == ControlKind::Label) {
            Placement::wrapWithinVisiblePart(*label);
        }
        // Every control takes the mouse over its whole rectangle, and what it
        // takes never reaches the control or window behind it.
        w->setMouseTracking(true);
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->installEventFilter(this);
        w->setVisible(!isPanel(def.name) || panel == def.name);
        m_controls.insert(def.name, w);
        built.insert(def.name, w);
        children[parent].push_back(&def);
    }

    // Stacking: within each container every windowed control lies in front
    // of every lightweight one, and each group keeps its listed order.
    for (auto it = children.begin(); it != children.end(); ++it) {
        auto &list = it.value();
        std::stable_partition(list.begin(), list.end(),
                              [](const ControlDef *d) { return isWindowed(d->kind); });
        for (auto def = list.rbegin(); def != list.rend(); ++def)
            m_controls.value((*def)->name)->raise();
    }
    if (panel.isEmpty()) {
        buildNavigationButtons();
        for (const NavigationButton &button : NavigationButtons)
            built.insert(QString::fromLatin1(button.face),
                         m_controls.value(QString::fromLatin1(button.face)));
    }

    QWidget *previous = nullptr;
    for (const char *name : TabOrder) {
        QWidget *w = m_controls.value(QString::fromLatin1(name));
        if (!w)
            continue;
        // A picker's check box, which says whether it holds a value, comes
        // before its field.
        if (auto *picker = qobject_cast<DateTimePicker *>(w)) {
            if (previous)
                QWidget::setTabOrder(previous, picker->checkBox());
            previous = picker->checkBox();
        }
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }

    // The Back caption is a label over a face without text: its capitals go
    // on the rows of those of Cancel and Next, which the pictures carry.
    if (auto *back = qobject_cast<BaselineLabel *>(built.value(QStringLiteral("lblback"))))
        TextStyles::centreCapitalsOnFace(*back, built.value(QStringLiteral("ImgRegNormal"))->geometry());

    AccessibleNames::apply(built, m_controls);
    m_focusMarks.apply(built);
    for (const IconHint &icon : IconHints) {
        for (const char *member : {"(0)", "(4)"}) {
            if (QWidget *w = built.value(QLatin1String(icon.array) + QLatin1String(member)))
                w->setAccessibleName(AccessibleNames::fromHint(HintLine::text(icon.hint)));
        }
    }

    if (auto *list = qobject_cast<QComboBox *>(built.value(QStringLiteral("cmbDays"))))
        // A pick by the user, with the mouse or the keyboard, raises the list's Click.
        connect(list, &QComboBox::activated, this, &FrmWizard::cmbDays_Click);
    if (auto *box = qobject_cast<QCheckBox *>(built.value(QStringLiteral("chkAutomaticScanYesOrNo"))))
        connect(box, &QCheckBox::stateChanged, this, [this] { chkAutomaticScanYesOrNo_Click(); });
}

void FrmWizard::buildNavigationButtons()
{
    for (const NavigationButton &button : NavigationButtons) {
        auto *face = new ButtonFace(QCoreApplication::translate("WizardButtons", button.name),
                                    QKeySequence(button.accessKey), this);
        face->setObjectName(QString::fromLatin1(button.face));
        face->setGeometry(m_controls.value(QString::fromLatin1(button.picture))->geometry());
        face->raise();
        const MouseHandler click = button.click;
        connect(face, &ButtonFace::pressed, this, [this, click] { (this->*click)(1, 0, 0, 0); });
        m_controls.insert(face->objectName(), face);
    }
}

SchedulePage &FrmWizard::schedule()
{
    if (!m_schedule) {
        m_schedule.emplace(
            SchedulePage::Controls{control<QCheckBox>(QStringLiteral("chkAutomaticScanYesOrNo")),
                                   control<QComboBox>(QStringLiteral("cmbDays")),
                                   control<DateTimePicker>(QStringLiteral("dtpScheduleDate")),
                                   control<DateTimePicker>(QStringLiteral("dtpScheduleTime")),
                                   control(QStringLiteral("lblAfterDays")),
                                   control(QStringLiteral("lblDate")), control(QStringLiteral("lblAt"))},
            m_settings, m_formats, m_messageBox, m_steps.CurrentStep);
    }
    return *m_schedule;
}

QHash<QString, FrmWizard::Binding> FrmWizard::bindings()
{
    QHash<QString, Binding> b;
    b.insert(QStringLiteral("ImgCancelNormal"), {&FrmWizard::ImgCancelNormal_MouseMove, nullptr, {}});
    b.insert(QStringLiteral("ImgNextNormal"), {&FrmWizard::ImgNextNormal_MouseMove, nullptr, {}});
    b.insert(QStringLiteral("ImgRegNormal"), {&FrmWizard::ImgRegNormal_MouseMove, nullptr, {}});
    b.insert(QStringLiteral("lblback"), {&FrmWizard::lblback_MouseMove, &FrmWizard::lblback_Click, {}});
    b.insert(QStringLiteral("ImgNextMoiuseMove"), {nullptr, &FrmWizard::ImgNextMoiuseMove_Click, {}});
    b.insert(QStringLiteral("ImgCancelMouseMove"), {nullptr, &FrmWizard::ImgCancelMouseMove_Click, {}});
    for (const IconHint &icon : IconHints)
        b.insert(QString::fromLatin1(icon.array), {nullptr, nullptr, HintLine::text(icon.hint)});
    return b;
}

void FrmWizard::Form_Load()
{
    m_steps.Form_Load();
}

void FrmWizard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Pictures::load(Picture::WindowBackground, devicePixelRatioF()));
}

void FrmWizard::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF twips = event->position() * Twips::PerPixel;
    Form_MouseMove(ClassicInput::buttons(event->buttons()), ClassicInput::shift(event->modifiers()),
                   float(twips.x()), float(twips.y()));
}

void FrmWizard::closeEvent(QCloseEvent *event)
{
    // The window is never closed: the hand-off ends the process with the
    // window still on screen.
    event->ignore();
    qint16 cancel = 0;
    Form_Unload(cancel);
}

void FrmWizard::keyPressEvent(QKeyEvent *event)
{
    // Only what no control or guard took comes here: an open drop-down or
    // calendar keeps Enter and Escape, and a held key presses only once.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    for (const NavigationButton &button : NavigationButtons) {
        for (const Qt::Key key : button.windowKeys) {
            if (key != Qt::Key(0) && event->key() == key && modifiers == Qt::NoModifier) {
                ClassicInput::keyboardUsed(this);
                control<ButtonFace>(QString::fromLatin1(button.face))->press();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

bool FrmWizard::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);

    auto *mouse = static_cast<QMouseEvent *>(event);
    const auto binding = m_bindings.constFind(WizardDefinition::arrayName(watched->objectName()));
    const QPointF twips = mouse->position() * Twips::PerPixel;
    const qint16 button = ClassicInput::buttons(mouse->buttons());
    const qint16 shift = ClassicInput::shift(mouse->modifiers());

    if (type == QEvent::MouseMove) {
        if (binding == m_bindings.constEnd())
            return false;
        if (binding->mouseMove)
            (this->*binding->mouseMove)(button, shift, float(twips.x()), float(twips.y()));
        else if (!binding->hint.isEmpty())
            Label6->setText(binding->hint);
        return false;
    }

    if (m_clicks.feed(watched, mouse) && binding != m_bindings.constEnd() && binding->click)
        (this->*binding->click)(1, shift, float(twips.x()), float(twips.y()));
    return false;
}

qint16 FrmWizard::CheckBoxValue(std::string_view checkBox) const
{
    const auto *box = control<QCheckBox>(StepTable::name(checkBox));
    return box ? ClassicInput::value(box) : 0;
}

void FrmWizard::SetPanelVisible(std::string_view panel, bool visible)
{
    const QString name = StepTable::name(panel);
    if (visible)
        buildControls(name);
    QWidget *w = control(name);
    if (!w)
        return;
    m_pageChange.setPageVisible(*w, visible);
}

void FrmWizard::chkAutomaticScanYesOrNo_Click()
{
    schedule().chkAutomaticScanYesOrNo_Click();
}

void FrmWizard::SetDaysListIndex(qint16 index)
{
    // Setting the index from code raises Click as a pick does, also when the
    // index does not change.
    control<QComboBox>(QStringLiteral("cmbDays"))->setCurrentIndex(index);
    cmbDays_Click();
}

void FrmWizard::cmbDays_Click()
{
    schedule().cmbDays_Click();
}

void FrmWizard::SaveScheduleSettings()
{
    schedule().SaveScheduleSettings();
}

void FrmWizard::ChooseBanner()
{
    // With the folder unknown, the path would name a file in the root of
    // the file system, which is not ours to show.
    const QString folder = m_host.AppPath();
    const QString path = folder + m_host.PathSeparator() + QStringLiteral("vantorelbanner.gif");
    if (!folder.isEmpty() && m_host.Dir(path)) {
        WebBrowser1->setVisible(true);
        Picture2->setVisible(false);
        WebBrowser1->Navigate(path);
        // A file that never finishes loading must not keep the window from
        // ever showing: after a few seconds it shows with what the view has.
        // The view's first frame arrives as an event, so the wait sleeps
        // between events instead of polling for them.
        const qint64 deadline = m_host.MillisecondsElapsed() + BannerWaitMilliseconds;
        while (WebBrowser1->Busy()) {
            const qint64 left = deadline - m_host.MillisecondsElapsed();
            if (left <= 0)
                break;
            m_host.WaitForEvents(left);
        }
    } else {
        WebBrowser1->setVisible(false);
        Picture2->setVisible(true);
    }
}

void FrmWizard::Form_MouseMove(qint16, qint16, float, float)
{
    // The resting state: every button at rest, the welcome text in the hint line.
    Label6->setText(HintLine::text(HintLine::Welcome));
    ImgCancelNormal->setVisible(true);
    ImgCancelMouseMove->setVisible(false);
    ImgNextMoiuseMove->setVisible(false);
    ImgNextNormal->setVisible(true);
    TextStyles::setTextColour(lblback, QColor(BackRestingColour));
    ImgRegMouseMove->setVisible(false);
    ImgRegNormal->setVisible(true);
}

void FrmWizard::Form_Unload(qint16 &)
{
    m_handOff.Run(winId());
}

void FrmWizard::ImgCancelNormal_MouseMove(qint16, qint16, float, float)
{
    ImgCancelNormal->setVisible(false);
    ImgCancelMouseMove->setVisible(true);
}

void FrmWizard::ImgNextNormal_MouseMove(qint16, qint16, float, float)
{
    ImgNextMoiuseMove->setVisible(true);
    ImgNextNormal->setVisible(false);
}

void FrmWizard::ImgRegNormal_MouseMove(qint16, qint16, float, float)
{
    ImgRegNormal->setVisible(false);
    ImgRegMouseMove->setVisible(true);
    TextStyles::setTextColour(lblback, QColor(BackHoverColour));
}

void FrmWizard::lblback_MouseMove(qint16, qint16, float, float)
{
    ImgRegNormal_MouseMove(0, 0, 0, 0);
}

void FrmWizard::ImgNextMoiuseMove_Click(qint16, qint16, float, float)
{
    m_steps.Next();
}

void FrmWizard::ImgCancelMouseMove_Click(qint16, qint16, float, float)
{
    m_steps.Cancel();
}

void FrmWizard::lblback_Click(qint16, qint16, float, float)
{
    m_steps.Back();
}
