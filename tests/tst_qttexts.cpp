// Qt's own texts that the wizard shows come in the wizard's language: on
// Linux from the system's Qt, on Windows from the copies built into the
// program.  What the calendar shows of them: the menu that a right click opens
// on its year field.
#include "controls/datetimepicker.h"
#include "controls/pickerfield.h"
#include "wizard/uitranslation.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

namespace {

// The texts of the menu that a right click on the widget opens, closing it
// again; none when no menu opens.
QStringList contextMenuTexts(QWidget *target)
{
    QStringList texts;
    QObject whileOpen;
    QTimer::singleShot(0, &whileOpen, [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts.append(action->text());
        }
        menu->close();
    });
    const QPoint at(4, target->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    return texts;
}

} // namespace

class TestQtTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        for (QTranslator *t : qApp->findChildren<QTranslator *>())
            delete t;
    }

    void calendarYearMenu_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withoutQtFile"); // Qt's own translations looked for in an empty folder
        QTest::addColumn<QString>("stepUp");
        QTest::addColumn<QString>("undo"); // with its shortcut
        QTest::newRow("German") << "de" << false << "&Inkrementieren"
                                << "&Rückgängig\tStrg+Z";
        QTest::newRow("Russian") << "ru" << false << "Шаг вв&ерх"
                                 << "&Отменить действие\tCtrl+Z";
        QTest::newRow("Japanese") << "ja" << false << "上(&S)"
                                  << "元に戻す(&U)\tCtrl+Z";
        // A language the wizard does not speak, and one whose Qt file is
        // missing: Qt's texts stay in English, without a word.
        QTest::newRow("Swedish") << "sv" << false << "&Step up"
                                 << "&Undo\tCtrl+Z";
        QTest::newRow("German without Qt's file") << "de" << true << "&Step up"
                                                  << "&Undo\tCtrl+Z";
    }

    void calendarYearMenu()
    {
        QFETCH(QString, language);
        QFETCH(bool, withoutQtFile);
        QFETCH(QString, stepUp);
        QFETCH(QString, undo);

        QTemporaryDir empty;
        UiTranslation::Folders folders;
        if (withoutQtFile)
            folders.qt = empty.path();
        // Nothing is said while the translations load, whatever is missing.
        static QStringList said;
        said.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { said.append(message); });
        UiTranslation::install(language, folders);
        qInstallMessageHandler(previous);
        QVERIFY2(said.isEmpty(), qUtf8Printable(said.join(QLatin1Char('\n'))));

        DateTimePicker picker(DateTimePicker::Mode::Date);
        picker.setValue(DateTimePicker::StartValue);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QTest::mouseClick(picker.dropDownButton(), Qt::LeftButton);
        QCalendarWidget *calendar = picker.calendar();
        QVERIFY(calendar);
        QTRY_VERIFY(calendar->isVisible());
        auto *yearButton = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
        auto *yearField = calendar->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
        QVERIFY(yearButton && yearField);
        QTest::mouseClick(yearButton, Qt::LeftButton);
        QTRY_VERIFY(yearField->isVisible());

        const QStringList texts = contextMenuTexts(yearField->findChild<QLineEdit *>());
        QVERIFY2(texts.contains(stepUp), qUtf8Printable(texts.join(QLatin1Char('|'))));
        // The line edit's part of the menu, each text with its shortcut after a tab.
        QCOMPARE(texts.value(0), undo);
        calendar->close();
    }

    // The time field's own menu, the same parts of Qt.
    void timeFieldMenu()
    {
        UiTranslation::install(QStringLiteral("de"));
        DateTimePicker picker(DateTimePicker::Mode::Time);
        picker.setValue(DateTimePicker::StartValue);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QStringList texts = contextMenuTexts(picker.field()->findChild<QLineEdit *>());
        QCOMPARE(texts.value(0), QStringLiteral("&Rückgängig\tStrg+Z"));
        QVERIFY2(texts.contains(QStringLiteral("&Dekrementieren")),
                 qUtf8Printable(texts.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
