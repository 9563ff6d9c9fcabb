// What a screen reader finds in the two windows, through Qt's accessibility
// interfaces (the same ones that the AT-SPI bridge serves).

#include "wizardfixture.h"

#include "controls/buttonface.h"
#include "controls/datetimepicker.h"
#include "controls/pickerfield.h"
#include "msgbox/frmmessageboxokonly.h"
#include "msgbox/messageboxokonly.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>

namespace {

// Every interface below `root`, depth first, in the order a reader meets them.
QList<QAccessibleInterface *> tree(QAccessibleInterface *root)
{
    // Children come before their own descendants, and root itself is left out. For root A with
    // children B (holding C) and D, the list is B, C, D.
    QList<QAccessibleInterface *> all;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        // A null child is skipped rather than ending the walk, so later siblings are still
        // visited.
        if (!child)
            continue;
        // Each child names its parent back.
        if (child->parent() != root || root->indexOfChild(child) != i)
            qFatal("inconsistent tree under %s", qPrintable(root->text(QAccessible::Name)));
        // The child's own subtree follows it at once, which gives the depth-first order a reader
        // walks in.
        all << child << tree(child);
    }
    return all;
}

// The interfaces that `face` names as its labels.
QStringList labelsOf(QAccessibleInterface *face)
{
    QStringList names;
    // Each relation pairs the related interface with the relation kind. Only the related
    // interface's Name is kept, in the order relations() gives them.
    for (const auto &relation : face->relations(QAccessible::Label))
        names << relation.first->text(QAccessible::Name);
    return names;
}

// Names of every named Button below root, sorted so that comparisons do not depend on tree order.
// Unnamed buttons are left out, and a name appears once for each button, so a button reached twice
// shows twice.
QStringList buttons(QAccessibleInterface *root)
{
    QStringList names;
    for (QAccessibleInterface *face : tree(root)) {
        if (face->role() == QAccessible::Button && !face->text(QAccessible::Name).isEmpty())
            names << face->text(QAccessible::Name);
    }
    names.sort();
    return names;
}

} // namespace

// The tests count pages from step 0, the welcome page, and move with f->next() and f->back(). Six
// calls of next() reach the schedule page.
class TestScreenReader : public WizardTestCase
{
    Q_OBJECT

private:
    // Looked up anew on each call, so a test sees the tree as it stands after each page change.
    QAccessibleInterface *window() const { return QAccessible::queryAccessibleInterface(f->wizard.get()); }
    QAccessibleInterface *find(const char *name) const
    {
        // Finds the control by object name through the fixture. Callers use the result without a
        // null check, so the name must exist.
        return QAccessible::queryAccessibleInterface(f->control(name));
    }

private Q_SLOTS:
    void eachButtonOnce()
    {
        // Checks steps 0 to 6. The next() that follows the last check is never checked.
        for (int step = 0; step <= 6; ++step) {
            // The schedule page adds the date picker's calendar button, which
            // F4 and Alt+Down press from the field.
            const QStringList expected = step == 6 ? QStringList{"Back", "Calendar", "Cancel", "Next"}
                                                   : QStringList{"Back", "Cancel", "Next"};
            // Because buttons() sorts, the expected lists are alphabetical, and a button read
            // twice would add a second entry.
            QCOMPARE(buttons(window()), expected);
            f->next();
        }
    }

    void pressActionRunsTheClick_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<int>("stepAfter");
        QTest::addColumn<QStringList>("writes");
        // Each row gives the button, the shortcut announced for its press, the step expected after
        // pressing it from step 3, and the settings that the press writes, in order.
        QTest::newRow("next") << "cmdNext"
                              << "Alt+N" << 4 << QStringList{"chkHostFileSheild=0"};
        QTest::newRow("back") << "cmdBack"
                              << "Alt+B" << 2
                              << QStringList{"chkIEFavSheild=0", "chkIETrackingCookieShiled=0",
                                             "chkIEHijackSheild=0"};
        QTest::newRow("cancel") << "cmdCancel"
                                << "Alt+C" << 3 << QStringList{"ShowWizardScreen=NO"};
    }

    void pressActionRunsTheClick()
    {
        QFETCH(QString, face);
        QFETCH(QString, shortcut);
        QFETCH(int, stepAfter);
        QFETCH(QStringList, writes);
        for (int i = 0; i < 3; ++i)
            f->next();
        // Forgets what was logged while stepping to step 3.
        f->log.clear();

        // find takes a const char pointer. toLatin1() gives a temporary byte array that lives
        // until the end of the full expression, which is long enough for the lookup.
        QAccessibleInterface *button = find(face.toLatin1());
        QAccessibleActionInterface *actions = button->actionInterface();
        QVERIFY(actions);
        // The press action must be offered and bound to exactly the row's Alt shortcut.
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{shortcut});
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press runs once the reader has its answer.
        QCOMPARE(f->wizard->CurrentStep(), 3);
        // QTRY waits for the press to run from the event loop. From step 3, Next writes one
        // setting and reaches step 4, Back writes three and reaches step 2, and Cancel writes
        // ShowWizardScreen=NO and stays on step 3.
        QTRY_COMPARE(f->store.writes(), writes);
        QCOMPARE(f->wizard->CurrentStep(), stepAfter);
        // Only Cancel records a start in the host.
        QCOMPARE(f->host.starts.size(), face == QLatin1String("cmdCancel") ? 1 : 0);
    }

    void onlyThePageOnScreenShows()
    {
        // titles[step - 1] is the one page expected to show after that many next() calls. Step 7
        // is the completion page.
        const QStringList titles{"Internet Explorer Shields", "Windows Messaging and Memory Shield",
                                 "Windows Host File Shield",  "Windows Programs Startup Shield",
                                 "Vantorel Settings",         "Vantorel Auto Scan / Schedule Settings",
                                 "Vantorel Wizard completed"};
        for (int step = 1; step <= 7; ++step) {
            f->next();
            QStringList showing;
            for (QAccessibleInterface *face : tree(window())) {
                // Counts the Pane interfaces not marked invisible. Exactly one must remain, named
                // with the page's title.
                if (face->role() == QAccessible::Pane && !face->state().invisible)
                    showing << face->text(QAccessible::Name);
            }
            QCOMPARE(showing, QStringList{titles[step - 1]});
            // The welcome page lies beneath the page and is not read.
            for (QAccessibleInterface *face : tree(window()))
                QVERIFY(!face->object() || face->object()->objectName() != QLatin1String("Label2"));
        }
    }

    void welcomeTextInItsVisualOrder()
    {
        QStringList text;
        for (QAccessibleInterface *face : tree(window())) {
            // Keeps only objects whose names start with Label, in tree order. The first six must
            // follow the welcome page's reading order, which differs from their numbering: Label1
            // comes fifth.
            if (face->role() == QAccessible::StaticText && face->object() &&
                face->object()->objectName().startsWith("Label"))
                text << face->object()->objectName();
        }
        QCOMPARE(text.mid(0, 6),
                 (QStringList{"Label2", "Label3", "Label4", "Label5", "Label1", "Label6(0)"}));
    }

    void checkBoxesKeepNamesAndToggle()
    {
        f->next();
        QAccessibleInterface *box = find("chkIEHijackSheild");
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Internet Explorer Hijack Shield"));
        QCOMPARE(box->role(), QAccessible::CheckBox);
        // The toggle is asked of the accessible interface alone. QTRY waits until the widget
        // itself shows the box checked.
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(f->control<QCheckBox>("chkIEHijackSheild")->isChecked());
    }

    void messageBoxIsAnAlert()
    {
        // The holder gives out the box. After OK is pressed through its interface, holder.box()
        // must come back null.
        MessageBoxOKOnly holder;
        holder.SetMessage(QStringLiteral("Selected date is Invalid."));
        FrmMessageBoxOKOnly *box = holder.box();
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(box);
        // The message itself is the alert's name, so a reader announces it when the box opens.
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), QStringLiteral("Selected date is Invalid."));
        QCOMPARE(buttons(alert), QStringList{"OK"});
        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(box->cmdOK);
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!holder.box());
    }

    void nothingUnderAPageIsRead()
    {
        // Every welcome text, the last line too, which reaches past the
        // page's right edge by a pixel while its text stays under the page.
        const QStringList welcome{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6(0)"};
        // On each of the seven pages, no welcome label may appear anywhere in the tree, whether
        // marked visible or not.
        for (int step = 1; step <= 7; ++step) {
            f->next();
            for (QAccessibleInterface *face : tree(window())) {
                if (face->object())
                    QVERIFY2(!welcome.contains(face->object()->objectName()),
                             qPrintable(face->object()->objectName() + QStringLiteral(" read on step ") +
                                        QString::number(step)));
            }
        }
    }

    void pageTitleIsThePagesLabel()
    {
        // The title names the page and labels it, so a reader does not read
        // it once more among the page's texts.
        f->next();
        QAccessibleInterface *title = find("Label7");
        QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Internet Explorer Shields"));
        // The Labelled relation points from the title to what it labels. It must have exactly one
        // target, PicIESheilds, which takes the same text as its name.
        const auto labelled = title->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), f->control("PicIESheilds"));
        QCOMPARE(labelled.first().first->text(QAccessible::Name), title->text(QAccessible::Name));
    }

    void backUnavailableWhereItDoesNothing()
    {
        // Looked up on each call so that the state follows page changes. Back must be unavailable
        // on steps 0 and 1, available on step 2, and unavailable again after going back from step
        // 2.
        const auto available = [this] { return !find("cmdBack")->state().disabled; };
        QVERIFY(!available());
        f->next();
        QVERIFY(!available());
        f->next();
        QVERIFY(available());
        f->back();
        QVERIFY(!available());
        // The face still takes the focus for keyboard users.
        QVERIFY(f->control("cmdBack")->focusPolicy() & Qt::TabFocus);
    }

    // On every step Back is read as available exactly where pressing it
    // goes back a page.
    void backReadAsWhatItDoes()
    {
        for (int step = 0; step <= 7; ++step) {
            // Moves up from wherever the previous round's back() left off, since back() may or may
            // not have moved.
            while (f->wizard->CurrentStep() < step)
                f->next();
            const bool available = !find("cmdBack")->state().disabled;
            f->back();
            // Being read as available on this step must match back() lowering the current step.
            const bool wentBack = f->wizard->CurrentStep() < step;
            QVERIFY2(available == wentBack, qPrintable(QStringLiteral("step %1").arg(step)));
        }
    }

    void bandStopsHaveNames()
    {
        // The check stops on the first control without a name and reports which one it was.
        for (const char *name : {"Picture1", "Picture2", "WebBrowser1"})
            QVERIFY2(!find(name)->text(QAccessible::Name).isEmpty(), name);
        // On the welcome page the window describes itself with the welcome text.
        QVERIFY(window()->text(QAccessible::Description).startsWith("Welcome to the Vantorel Wizard."));
        f->next();
        // The window's description holds the welcome text on step 0 only and is empty from step 1
        // on.
        QVERIFY(window()->text(QAccessible::Description).isEmpty());
    }

    void scheduleFieldsWithTheirLabels()
    {
        for (int i = 0; i < 6; ++i)
            f->next();
        QAccessibleInterface *days = find("cmbDays");
        QCOMPARE(labelsOf(days), QStringList{"Run Scan on"});
        // The selected day, Monday, must be read both as the Value and as the full text of the
        // text interface.
        QCOMPARE(days->text(QAccessible::Value), QStringLiteral("Monday"));
        QVERIFY(days->textInterface());
        QCOMPARE(days->textInterface()->text(0, days->textInterface()->characterCount()),
                 QStringLiteral("Monday"));

        auto *date = f->control<DateTimePicker>("dtpScheduleDate");
        auto *time = f->control<DateTimePicker>("dtpScheduleTime");
        // Index 8 is the choice under which a date is asked for, before the date and time fields
        // are queried.
        f->control<QComboBox>("cmbDays")->setCurrentIndex(8);
        QAccessibleInterface *dateField = QAccessible::queryAccessibleInterface(date->field());
        QAccessibleInterface *timeField = QAccessible::queryAccessibleInterface(time->field());
        // The date field is read as a spin box named by its label, dated.
        QCOMPARE(dateField->role(), QAccessible::SpinBox);
        QCOMPARE(labelsOf(dateField), QStringList{"dated"});
        QCOMPARE(labelsOf(timeField), QStringList{"at"});
        QCOMPARE(dateField->text(QAccessible::Name), QStringLiteral("dated"));
    }

    void pickerReadsEmptyOrItsValue_data()
    {
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("read");
        QTest::newRow("empty") << false << "not set";
        // A picker holding its start value reads it day first; an empty picker reads "not set".
        QTest::newRow("given") << true << "16/05/2002";
    }

    void pickerReadsEmptyOrItsValue()
    {
        QFETCH(bool, given);
        QFETCH(QString, read);
        DateTimePicker picker(DateTimePicker::Mode::Date);
        // std::optional deduces its type from StartValue, while nullopt leaves the picker empty.
        picker.setValue(given ? std::optional(DateTimePicker::StartValue) : std::nullopt);
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(picker.field());
        QCOMPARE(field->text(QAccessible::Value), read);
        QAccessibleTextInterface *text = field->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), read);
        // The check box that says so is named, reachable by Tab, and toggles.
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(picker.checkBox());
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Date set"));
        // The box's checked state must match whether a value was given.
        QCOMPARE(bool(box->state().checked), given);
        QVERIFY(picker.checkBox()->focusPolicy() & Qt::TabFocus);
    }
};

// Builds the application object and runs each private slot as a test, with each _data slot feeding
// rows to the test of the same name.
QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
