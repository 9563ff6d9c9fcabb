// Every text of the wizard whole where it stands, in every language and at
// every scale: no line beyond its label's place, no glyph cut, nothing over
// another control or off its page.  The texts are measured as their widgets
// lay them out, with the fonts actually used (fallback fonts included), and
// a label's ink is looked at as it paints it.
//
// The window's texts are fixed when it is first built in a process, so each
// row of the table runs in a process of its own, in its language.
#include "controls/buttonface.h"
#include "controls/datetimepicker.h"
#include "controls/picturebox.h"
#include "controls/shapecontrol.h"
#include "controls/twips.h"
#include "msgbox/frmmessageboxokonly.h"
#include "msgbox/messageboxokonly.h"
#include "platform/screenscale.h"
#include "window/wizarddefinition.h"
#include "wizard/refusedwritenotice.h"
#include "wizard/schedulepage.h"
#include "wizard/uitranslation.h"
#include "wizardfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolButton>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

const char *const LanguageVariable = "TEXTFIT_LANGUAGE";

// Back's caption, and Next's and Cancel's in a language other than
// English, are labels over their buttons' faces (the English pictures carry
// their own).
bool isButtonCaption(const QWidget *w)
{
    return w->objectName() == QLatin1String("lblback") || w->objectName().endsWith(QLatin1String("Caption"));
}

// What a caption may lie over: its button, the face picture under it clear
// of the face's rounded ends, and the keyboard side over it, which draws no
// text.  Its place is on the window.
bool isOwnButton(const QWidget *other, const QRectF &caption)
{
    constexpr qreal RoundedEnd = 6;
    const QRectF whole(other->mapTo(other->window(), QPoint(0, 0)), other->size());
    if (qobject_cast<const ButtonFace *>(other))
        return whole.contains(caption);
    const auto *picture = qobject_cast<const QLabel *>(other);
    return picture && !picture->pixmap().isNull() &&
           whole.adjusted(RoundedEnd, 0, -RoundedEnd, 0).contains(caption);
}

// A screen large enough for the window at every scale.
void setScale(qreal scale)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    const auto set =
        reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    QVERIFY(set);
    set(QJsonObject{{"screens", QJsonArray{QJsonObject{{"name", ""}, {"width", 2560}, {"height", 1600}}}}},
        native);
    QWindowSystemInterface::flushWindowSystemEvents();
    const QSize design(Twips::toPixels(WizardDefinition::ClientWidth),
                       Twips::toPixels(WizardDefinition::ClientHeight));
    ScreenScale::setScale(*QGuiApplication::primaryScreen(), scale);
    ScreenScale::fitEveryScreen(design);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale);
}

// Whether a widget is seen: shown, and not under an opaque sibling (of it or
// of one of its containers) in front of it at its centre.
bool seen(const QWidget *w)
{
    if (!w->isVisible())
        return false;
    QPoint centre = w->rect().center();
    for (const QWidget *at = w; !at->isWindow(); at = at->parentWidget()) {
        centre = at->mapToParent(centre);
        const QObjectList &siblings = at->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(at) + 1; i < siblings.size(); ++i) {
            const auto *s = qobject_cast<const QWidget *>(siblings[i]);
            const bool opaque = s && (qobject_cast<const PictureBox *>(s) || s->autoFillBackground() ||
                                      s->testAttribute(Qt::WA_OpaquePaintEvent));
            if (opaque && !s->isWindow() && s->isVisible() && s->geometry().contains(centre))
                return false;
        }
    }
    return true;
}

// Where a label's ink is, in its own logical pixels, and how many device rows
// of it its bottom edge cuts: the label is painted as it is but taller, so
// that what it would cut shows.
struct Ink
{
    QRectF place;
    int rowsCut = 0;
};

Ink inkOf(QLabel *label, int extra)
{
    const QSize size = label->size();
    label->resize(size.width(), size.height() + extra);
    // Painted without the window's background, at the screen's ratio.
    const qreal ratio = label->devicePixelRatioF();
    QImage image((QSizeF(label->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    label->resize(size);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Fainter pixels are the antialiased rim of a glyph that a
            // partly covered device row shows.
            if (qAlpha(line[x]) > 96) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0)
        return {};
    // A device row that starts inside the label is drawn, if only in part.
    const int rows = qCeil(size.height() * ratio);
    const QRectF ink(QPointF(left / ratio, top / ratio), QPointF((right + 1) / ratio, (bottom + 1) / ratio));
    return {ink & QRectF(0, 0, size.width(), size.height()), std::max(0, bottom + 1 - rows)};
}

// One text as it stands: the widget that shows it, and where its ink or its
// laid-out lines are, in that widget's coordinates.
struct Text
{
    QWidget *owner;
    QString text;
    QRectF place; // logical pixels, exact at the screen's ratio
};

class FitCheck
{
public:
    QStringList faults;

    // Every text that the window shows, each against its place and against
    // every other control that it does not own.
    void look(QWidget *window, const QString &where)
    {
        m_where = where;
        m_measured = 0;
        QList<QWidget *> shown;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->window() == window && seen(w))
                shown << w;
        }
        QList<Text> texts;
        for (QWidget *w : std::as_const(shown))
            texts << textsOf(w);
        // A look that finds nothing to measure has looked at the wrong thing.
        if (m_measured == 0)
            faults << where + QStringLiteral(": no text seen");
        for (const Text &t : std::as_const(texts)) {
            // Inside the widget itself (what it cuts is told above), and
            // inside every container up to the window.
            const QRectF inOwner = t.place & QRectF(t.owner->rect());
            for (QWidget *c = t.owner->parentWidget(); c; c = c->isWindow() ? nullptr : c->parentWidget()) {
                const QRectF inContainer = inOwner.translated(t.owner->mapTo(c, QPoint(0, 0)));
                if (!QRectF(c->rect()).contains(inContainer))
                    fault(t, QStringLiteral("runs off %1").arg(nameOf(c)));
            }
            const QRectF mine = onWindow(t.owner, inOwner);
            for (QWidget *other : std::as_const(shown)) {
                if (other == t.owner || t.owner->isAncestorOf(other) || other->isAncestorOf(t.owner) ||
                    (isButtonCaption(t.owner) && isOwnButton(other, mine)))
                    continue;
                for (const QRectF &r : placesOf(other, texts)) {
                    if (mine.intersects(r))
                        fault(t, QStringLiteral("lies over %1").arg(nameOf(other)));
                }
            }
        }
    }

private:
    QString m_where;
    int m_measured = 0;

    static QString nameOf(const QWidget *w)
    {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    }

    static QRectF onWindow(const QWidget *w, const QRectF &r)
    {
        return r.translated(w->mapTo(w->window(), QPoint(0, 0)));
    }

    void fault(const Text &t, const QString &what)
    {
        const QString line = QStringLiteral("%1: %2 \"%3\" %4").arg(m_where, nameOf(t.owner), t.text, what);
        if (!faults.contains(line))
            faults << line;
    }

    // What a widget shows as text, measured as the widget lays it out.
    QList<Text> textsOf(QWidget *w)
    {
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            return {labelText(label)};
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty())
            return {oneLine(w, QString(button->text()).remove(QLatin1Char('&')), w->rect(), w->font())};
        if (auto *list = qobject_cast<QComboBox *>(w); list && !list->currentText().isEmpty()) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            return {oneLine(w, list->currentText(), field, list->font())};
        }
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !edit->text().isEmpty()) {
            // The edit keeps two pixels free on either side of its text.
            const QRect field =
                edit->contentsRect().marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
            return {oneLine(w, edit->displayText(), field, edit->font())};
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            return itemTexts(view);
        return {};
    }

    // A label's text must lie within its width as the label breaks its lines,
    // and its ink, laid out as the label paints it, within its height.
    Text labelText(QLabel *label)
    {
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const QRect area = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const QRect lines = label->fontMetrics().boundingRect(area, flags, label->text());
        Text t{label, label->text(), {}};
        ++m_measured;
        if (lines.left() < area.left() || lines.right() > area.right())
            fault(t, QStringLiteral("is %1 pixels wider than its place").arg(lines.width() - area.width()));
        const int extra = label->fontMetrics().height() * 4;
        const Ink ink = inkOf(label, extra);
        if (ink.rowsCut > 0)
            fault(t, QStringLiteral("is cut at the bottom (%1 device rows of ink)").arg(ink.rowsCut));
        t.place = ink.place;
        return t;
    }

    // A line of text in a field: its width and its line's height.
    Text oneLine(QWidget *owner, const QString &text, const QRect &field, const QFont &font)
    {
        const QFontMetrics metrics(font, owner);
        Text t{owner, text, QRectF(field)};
        ++m_measured;
        const int width = metrics.horizontalAdvance(text);
        if (width > field.width())
            fault(t, QStringLiteral("is %1 pixels wider than its place").arg(width - field.width()));
        if (metrics.height() > owner->height())
            fault(t, QStringLiteral("is taller than its place"));
        return t;
    }

    // The entries of a list or a table, each in its cell.
    QList<Text> itemTexts(QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return {};
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect cell = view->visualRect(index);
                if (text.isEmpty() || cell.isEmpty())
                    continue;
                const QVariant font = index.data(Qt::FontRole);
                const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font(), view);
                const Text t{view, text, cell};
                ++m_measured;
                // Items keep a few pixels of margin in their cells.
                const int width = metrics.horizontalAdvance(text) + 2;
                if (width > cell.width())
                    fault(t, QStringLiteral("is %1 pixels wider than its cell").arg(width - cell.width()));
                if (metrics.height() > cell.height())
                    fault(t, QStringLiteral("is taller than its cell"));
            }
        }
        // The cells are the view's own: nothing else is looked at for them.
        return {};
    }

    // Where another widget shows something a text must not lie over: its
    // own texts; else its picture or the whole control; nothing for an
    // empty label (a drag strip), and only the lines of an outline.
    static QList<QRectF> placesOf(QWidget *w, const QList<Text> &texts)
    {
        QList<QRectF> places;
        for (const Text &t : texts) {
            if (t.owner == w)
                places << onWindow(w, t.place & QRectF(w->rect()));
        }
        if (!places.isEmpty() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            return places;
        const QRectF whole = onWindow(w, w->rect());
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->pixmap().isNull() ? places : QList<QRectF>{whole};
        if (qobject_cast<ShapeControl *>(w))
            return {QRectF(whole.topLeft(), QSizeF(whole.width(), 1)),
                    QRectF(whole.topLeft(), QSizeF(1, whole.height())),
                    QRectF(whole.left(), whole.bottom() - 1, whole.width(), 1),
                    QRectF(whole.right() - 1, whole.top(), 1, whole.height())};
        return {whole};
    }
};

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

    QString m_language; // in this process; empty for the parent of the rows

private Q_SLOTS:
    void initTestCase()
    {
        m_language = qEnvironmentVariable(LanguageVariable);
        if (m_language.isEmpty() || m_language == QLatin1String("en"))
            return;
        if (m_language == QLatin1String("pseudo"))
            Q_INIT_RESOURCE(vantorel_pseudo_translation);
        QVERIFY(UiTranslation::install(m_language));
        // The calendar speaks the regional formats of the same language.
        if (m_language != QLatin1String("pseudo"))
            QLocale::setDefault(QLocale(m_language));
    }

    void cleanup() { QVERIFY(noWindowLeftOpen()); }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("scale");
        for (const char *language :
             {"en", "de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN"}) {
            for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
                QTest::addRow("%s at %g", language, scale) << QString::fromLatin1(language) << scale;
        }
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(qreal, scale);
        if (m_language.isEmpty()) {
            QProcess row;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QLatin1String(LanguageVariable), language);
            row.setProcessEnvironment(environment);
            row.setProcessChannelMode(QProcess::MergedChannels);
            row.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("everyTextFits:") + QLatin1String(QTest::currentDataTag())});
            QVERIFY(row.waitForFinished(120000));
            // The child's report without the offscreen platform's warnings.
            QStringList report = QString::fromUtf8(row.readAll()).split(QLatin1Char('\n'));
            report.removeIf([](const QString &line) { return line.startsWith(QLatin1String("QWARN")); });
            const QString output = report.join(QLatin1Char('\n'));
            const QString passed = QStringLiteral("PASS   : TestTextFit::everyTextFits(%1)")
                                       .arg(QLatin1String(QTest::currentDataTag()));
            QVERIFY2(row.exitStatus() == QProcess::NormalExit && row.exitCode() == 0 &&
                         output.contains(passed),
                     qPrintable(output));
            return;
        }
        QCOMPARE(language, m_language);
        setScale(scale);
        FitCheck check;
        walk(check);
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join(QLatin1Char('\n'))));
    }

private:
    // Every page of the walk, the open day list, the calendar, and the
    // program's message box with each message it can show.
    void walk(FitCheck &check)
    {
        MessageBoxOKOnly box;
        WizardFixture f;
        QVERIFY(f.start(&box));
        check.look(f.wizard.get(), QStringLiteral("welcome page"));
        for (const char *icon : {"ImgPicSheildTabGotoTab2(4)", "ImgPicSheildTabGotoTab3(4)",
                                 "ImgPicSheildTabGotoTab4(4)", "ImgPicSheildTabGotoTab5(4)",
                                 "ImgOptionTabGotoProgramOptions(4)", "ImgOptionGotoSweepOptions(4)"}) {
            f.restOnBackground();
            QTest::mouseMove(f.wizard.get(), f.centreOf(icon));
            check.look(f.wizard.get(), QStringLiteral("hint of %1").arg(QLatin1String(icon)));
        }
        f.restOnBackground();
        for (int step = 1; step <= 5; ++step) {
            f.next();
            check.look(f.wizard.get(), QStringLiteral("step %1").arg(step));
        }

        f.next();
        QCOMPARE(f.wizard->CurrentStep(), 6);
        check.look(f.wizard.get(), QStringLiteral("step 6"));
        f.control<QCheckBox>("chkAutomaticScanYesOrNo")->click();
        auto *days = f.control<QComboBox>("cmbDays");
        days->showPopup();
        QTRY_VERIFY(days->view()->isVisible());
        check.look(days->view()->window(), QStringLiteral("open day list"));
        days->hidePopup();
        days->setCurrentIndex(SchedulePage::Dated);
        Q_EMIT days->activated(SchedulePage::Dated);
        auto *date = f.control<DateTimePicker>("dtpScheduleDate");
        date->checkBox()->setChecked(true);
        check.look(f.wizard.get(), QStringLiteral("dated schedule"));
        date->dropDownButton()->click();
        QTRY_VERIFY(date->calendar() && date->calendar()->isVisible());
        check.look(date->calendar(), QStringLiteral("calendar"));
        date->calendar()->close();
        QTRY_VERIFY(!date->calendar());

        // Without a date the schedule is refused in the message box.
        date->checkBox()->setChecked(false);
        bool boxSeen = false;
        QTimer modal;
        connect(&modal, &QTimer::timeout, this, [&] {
            if (FrmMessageBoxOKOnly *shown = box.box(); shown && shown->isVisible()) {
                modal.stop();
                boxSeen = true;
                check.look(shown, QStringLiteral("message box"));
                shown->Unload();
            }
        });
        modal.start(10);
        f.next();
        QVERIFY(boxSeen);

        // A refused write, told with the place of either store and every reason.
        using Refusal = SettingsStore::Refusal;
        for (const QString &place :
             {QStringLiteral("~/.config/Vantorel/Vantorel.ini"),
              QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Vantorel")}) {
            for (const Refusal why :
                 {Refusal::FolderReadOnly, Refusal::FileReadOnly, Refusal::FileUnchangeable,
                  Refusal::DiskFull, Refusal::Locked, Refusal::NotAFile, Refusal::TooLarge,
                  Refusal::CannotKeepOwner, Refusal::Unreadable, Refusal::UnsafeEdit, Refusal::Other}) {
                FrmMessageBoxOKOnly notice;
                notice.lblwhatToshow->setText(
                    RefusedWriteNotice::Message(QStringLiteral("Vantorel"), place, why));
                notice.show();
                QVERIFY(QTest::qWaitForWindowExposed(&notice));
                check.look(&notice, QStringLiteral("refused-write notice"));
                notice.hide();
            }
        }

        date->checkBox()->setChecked(true);
        f.next();
        QCOMPARE(f.wizard->CurrentStep(), 7);
        check.look(f.wizard.get(), QStringLiteral("step 7"));
        f.wizard->hide();
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
