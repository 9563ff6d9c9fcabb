// The real wizard in the pseudo-language, whose every text is accented and
// bracketed: any plain Latin letter left on a page, in the open day list, the
// calendar or the message box, or in what a screen reader is told, belongs to
// a text that escaped translation; so does a button picture with its English
// caption.
#include "controls/buttonface.h"
#include "controls/classicinput.h"
#include "controls/datetimepicker.h"
#include "controls/pictures.h"
#include "msgbox/frmmessageboxokonly.h"
#include "msgbox/messageboxokonly.h"
#include "wizard/schedulepage.h"
#include "wizard/uitranslation.h"
#include "wizardfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Texts that stay as they are in every language.
const QStringList Untranslated = {
    QStringLiteral("Vantorel"), // the product's name, the message box's title
    QStringLiteral("Form1"),    // the message box's window title, which nothing shows or speaks
};

// The names of months and days come with the regional formats, not the language.
QStringList regionalNames()
{
    const QLocale locale;
    QStringList names;
    for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
        for (int month = 1; month <= 12; ++month)
            names << locale.monthName(month, format) << locale.standaloneMonthName(month, format);
        for (int day = 1; day <= 7; ++day)
            names << locale.dayName(day, format) << locale.standaloneDayName(day, format);
    }
    return names;
}

bool stillEnglish(QString text)
{
    static const QRegularExpression AccessLetter(QStringLiteral("&."));
    static const QRegularExpression Latin(QStringLiteral("[A-Za-z]"));
    static const QStringList Regional = regionalNames();
    text = text.trimmed();
    if (Untranslated.contains(text) || Regional.contains(text))
        return false;
    return text.remove(AccessLetter).contains(Latin);
}

// What a screen reader is told of a window, all of it that is not hidden.
void accessibleTexts(QAccessibleInterface *face, QStringList &texts)
{
    if (!face || face->state().invisible)
        return;
    for (const auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texts << face->text(t);
    for (int i = 0; i < face->childCount(); ++i)
        accessibleTexts(face->child(i), texts);
}

// Every text the window shows or speaks.
QStringList textsOf(QWidget *window)
{
    QStringList texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (const QWidget *w : std::as_const(widgets)) {
        if (!w->isVisible())
            continue;
        texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (w->isWindow())
            texts << w->windowTitle();
        if (const auto *label = qobject_cast<const QLabel *>(w))
            texts << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            texts << button->text();
        if (const auto *list = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
    }
    accessibleTexts(QAccessible::queryAccessibleInterface(window), texts);
    texts.removeAll(QString());
    return texts;
}

// The buttons' pictures that carry English words of their own (OK is the
// same in every language), and the labels of a window that show one, the
// hover pictures hidden at rest among them.
QStringList englishPicturesIn(const QWidget *window)
{
    static const QList<QImage> English = [] {
        QList<QImage> pictures;
        for (const Picture picture :
             {Picture::NextNormal, Picture::NextHover, Picture::CancelNormal, Picture::CancelHover})
            pictures << Pictures::load(picture, 1).toImage();
        return pictures;
    }();
    QStringList found;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull() && English.contains(label->pixmap().toImage()))
            found << QStringLiteral("the picture of %1").arg(label->objectName());
    }
    return found;
}

} // namespace

class TestPseudoLanguage : public QObject
{
    Q_OBJECT

    // What escaped translation, and how many texts were looked at.
    QStringList m_english;
    int m_seen = 0;

    void look(QWidget *window, const char *where)
    {
        for (const QString &text : textsOf(window)) {
            ++m_seen;
            const QString entry = QStringLiteral("%1: \"%2\"").arg(QLatin1String(where), text);
            if (stillEnglish(text) && !m_english.contains(entry))
                m_english << entry;
        }
        for (const QString &picture : englishPicturesIn(window)) {
            if (!m_english.contains(picture))
                m_english << picture;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        Q_INIT_RESOURCE(vantorel_pseudo_translation);
        QVERIFY(UiTranslation::install(QStringLiteral("pseudo")));
        // Regional formats other than English, so that an English day name
        // is not taken for the calendar's.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // The check itself tells English from the pseudo-language.
    void tellsEnglish_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << "Monday" << true;
        QTest::newRow("one letter left") << "[Ṁóñđáy]" << true;
        QTest::newRow("pseudo") << "[Ṁóñđáý·ĺö]" << false;
        QTest::newRow("pseudo with access letter") << "[&Ñéẋţ]" << false;
        QTest::newRow("date") << "16/05/2002" << false;
        QTest::newRow("product name") << "Vantorel" << false;
    }

    void tellsEnglish()
    {
        QFETCH(QString, text);
        QFETCH(bool, english);
        QCOMPARE(stillEnglish(text), english);
    }

    void everyTextTranslated()
    {
        MessageBoxOKOnly box;
        WizardFixture f;
        QVERIFY(f.start(&box));
        look(f.wizard.get(), "welcome page");
        for (const char *icon : {"ImgPicSheildTabGotoTab2(4)", "ImgPicSheildTabGotoTab3(4)",
                                 "ImgPicSheildTabGotoTab4(4)", "ImgPicSheildTabGotoTab5(4)",
                                 "ImgOptionTabGotoProgramOptions(4)", "ImgOptionGotoSweepOptions(4)"}) {
            f.restOnBackground();
            QTest::mouseMove(f.wizard.get(), f.centreOf(icon));
            look(f.wizard.get(), "hint line");
        }
        f.restOnBackground();
        for (int step = 1; step <= 5; ++step) {
            f.next();
            look(f.wizard.get(), "step page");
        }

        // The schedule page with a dated schedule, its day list open, its calendar.
        f.next();
        QCOMPARE(f.wizard->CurrentStep(), 6);
        f.control<QCheckBox>("chkAutomaticScanYesOrNo")->click();
        auto *days = f.control<QComboBox>("cmbDays");
        days->showPopup();
        QTRY_VERIFY(days->view()->isVisible());
        look(days->view()->window(), "open day list");
        days->hidePopup();
        days->setCurrentIndex(SchedulePage::Dated);
        Q_EMIT days->activated(SchedulePage::Dated);
        look(f.wizard.get(), "dated schedule");
        auto *date = f.control<DateTimePicker>("dtpScheduleDate");
        date->checkBox()->setChecked(true);
        date->findChild<QAbstractButton *>(QStringLiteral("dropDown"))->click();
        QTRY_VERIFY(date->calendar() && date->calendar()->isVisible());
        look(date->calendar(), "calendar");
        date->calendar()->close();
        // Without a date the schedule is refused in the message box.
        date->checkBox()->setChecked(false);
        look(f.wizard.get(), "schedule without a date");
        bool boxSeen = false;
        QTimer modal;
        connect(&modal, &QTimer::timeout, this, [&] {
            if (FrmMessageBoxOKOnly *shown = box.box(); shown && shown->isVisible()) {
                modal.stop();
                boxSeen = true;
                look(shown, "message box");
                shown->Unload();
            }
        });
        modal.start(10);
        f.next();
        QVERIFY(boxSeen);

        date->checkBox()->setChecked(true);
        f.next();
        QCOMPARE(f.wizard->CurrentStep(), 7);
        look(f.wizard.get(), "last page");

        QVERIFY2(m_english.isEmpty(), qPrintable(m_english.join(QLatin1Char('\n'))));
        // Something was looked at: every page's texts and names.
        QVERIFY(m_seen > 300);
    }
};

QTEST_MAIN(TestPseudoLanguage)
#include "tst_pseudolanguage.moc"
