// What a screen reader finds in the two windows, through Qt's accessibility
// interfaces (the same ones that the AT-SPI bridge serves).

#include "wizardfixture.h"

#include "controls/buttonface.h"
#include "msgbox/frmmessageboxokonly.h"
#include "msgbox/messageboxokonly.h"

#include <QAccessible>
#include <QCheckBox>

namespace {

// Every interface below `root`, depth first, in the order a reader meets them.
QList<QAccessibleInterface *> tree(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        // Each child names its parent back.
        if (child->parent() != root || root->indexOfChild(child) != i)
            qFatal("inconsistent tree under %s", qPrintable(root->text(QAccessible::Name)));
        all << child << tree(child);
    }
    return all;
}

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

class TestScreenReader : public WizardTestCase
{
    Q_OBJECT

private:
    QAccessibleInterface *window() const { return QAccessible::queryAccessibleInterface(f->wizard.get()); }
    QAccessibleInterface *find(const char *name) const
    {
        return QAccessible::queryAccessibleInterface(f->control(name));
    }

private Q_SLOTS:
    void eachButtonOnce()
    {
        for (int step = 0; step <= 6; ++step) {
            QCOMPARE(buttons(window()), (QStringList{"Back", "Cancel", "Next"}));
            f->next();
        }
    }

    void pressActionRunsTheClick_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<int>("stepAfter");
        QTest::addColumn<QStringList>("writes");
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
        f->log.clear();

        QAccessibleInterface *button = find(face.toLatin1());
        QAccessibleActionInterface *actions = button->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{shortcut});
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press runs once the reader has its answer.
        QCOMPARE(f->wizard->CurrentStep(), 3);
        QTRY_COMPARE(f->store.writes(), writes);
        QCOMPARE(f->wizard->CurrentStep(), stepAfter);
        QCOMPARE(f->host.starts.size(), face == QLatin1String("cmdCancel") ? 1 : 0);
    }

    void onlyThePageOnScreenShows()
    {
        const QStringList titles{"Internet Explorer Shields", "Windows Messaging and Memory Shield",
                                 "Windows Host File Shield",  "Windows Programs Startup Shield",
                                 "Vantorel Settings",         "Vantorel Auto Scan / Schedule Settings",
                                 "Vantorel Wizard completed"};
        for (int step = 1; step <= 7; ++step) {
            f->next();
            QStringList showing;
            for (QAccessibleInterface *face : tree(window())) {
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
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(f->control<QCheckBox>("chkIEHijackSheild")->isChecked());
    }

    void messageBoxIsAnAlert()
    {
        MessageBoxOKOnly holder;
        holder.SetMessage(QStringLiteral("Selected date is Invalid."));
        FrmMessageBoxOKOnly *box = holder.box();
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), QStringLiteral("Selected date is Invalid."));
        QCOMPARE(buttons(alert), QStringList{"OK"});
        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(box->cmdOK);
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!holder.box());
    }
};

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
