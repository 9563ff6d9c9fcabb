#include "wizard/refusedwritenotice.h"
#include "wizardfixture.h"

#include <QSet>
#include <QTest>

// A write the store refuses is told to the user once a run, in the wizard's
// own message box, with where the choices should have gone and why; the
// wizard then goes on as before.
class TestRefusedWrite : public WizardTestCase
{
    Q_OBJECT

private:
    using Refusal = SettingsStore::Refusal;

    qsizetype logIndex(const QString &prefix) const
    {
        for (qsizetype i = 0; i < f->log.size(); ++i) {
            if (f->log[i].startsWith(prefix))
                return i;
        }
        return -1;
    }

private Q_SLOTS:
    void firstRefusalIsToldOnceAndTheWizardGoesOn()
    {
        f->store.refusedKeys = {QStringLiteral("chkIEFavSheild"), QStringLiteral("chkIETrackingCookieShiled"),
                                QStringLiteral("chkIEHijackSheild"),
                                QStringLiteral("ChkTimelyScanMemorySheild")};
        f->next();
        f->next();
        QCOMPARE(f->messageBox.shown,
                 QStringList{QStringLiteral("Vantorel could not save your choices in "
                                            "~/.config/Vantorel/Vantorel.ini: the folder is read-only.")});
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicWindowsMessagingSheild"));
        // A later page whose write is refused, and a write that succeeds
        // between, tell nothing more.
        f->store.refusedKeys.remove(QStringLiteral("chkIEHijackSheild"));
        f->back();
        f->next();
        f->next();
        QCOMPARE(f->messageBox.shown.size(), 1);
        QCOMPARE(f->visiblePanel(), QStringLiteral("PicHostFileSheild"));
        QVERIFY(f->store.writes().contains(QStringLiteral("chkIEHijackSheild=0")));
        QVERIFY(f->host.starts.isEmpty());
    }

    // Leaving the wizard, the box shows before the main program starts and
    // the process ends; the main program starts all the same.
    void refusalOnTheWayOutIsToldBeforeTheEnd_data()
    {
        QTest::addColumn<bool>("lastPage");
        QTest::newRow("cancel") << false;
        QTest::newRow("next on the last page") << true;
    }

    void refusalOnTheWayOutIsToldBeforeTheEnd()
    {
        QFETCH(bool, lastPage);
        f->store.refusedKeys = {QStringLiteral("ShowWizardScreen")};
        f->store.refusal = Refusal::DiskFull;
        if (lastPage) {
            for (int page = 0; page < 7; ++page)
                f->next();
            QCOMPARE(f->visiblePanel(), QStringLiteral("PicFinish"));
            QVERIFY(f->messageBox.shown.isEmpty());
            f->next();
        } else {
            f->next();
            f->clickButton("ImgCancelNormal");
        }
        QCOMPARE(f->messageBox.shown.size(), 1);
        QVERIFY(f->messageBox.shown[0].endsWith(QLatin1String(": the disk is full.")));
        const qsizetype told = logIndex(QStringLiteral("message "));
        const qsizetype started = logIndex(QStringLiteral("start "));
        QVERIFY(told >= 0 && started > told);
        QVERIFY(logIndex(QStringLiteral("end")) > started);
        QCOMPARE(f->host.starts.size(), 1);
    }

    // The place as the store names it, and a reason of its own for every
    // refusal the store can give.
    void messageSaysWhereAndWhy()
    {
        const QString where =
            QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Vantorel");
        QCOMPARE(
            RefusedWriteNotice::Message(QStringLiteral("Vantorel"), where, Refusal::Locked),
            QStringLiteral("Vantorel could not save your choices in HKEY_CURRENT_USER\\Software\\VB and VBA "
                           "Program Settings\\Vantorel: another program kept it locked."));
        QSet<QString> reasons;
        for (const Refusal why :
             {Refusal::FolderReadOnly, Refusal::FileReadOnly, Refusal::DiskFull, Refusal::Locked,
              Refusal::NotAFile, Refusal::TooLarge, Refusal::CannotKeepOwner, Refusal::Unreadable,
              Refusal::UnsafeEdit, Refusal::Other}) {
            const QString message = RefusedWriteNotice::Message(QStringLiteral("Vantorel"), where, why);
            reasons.insert(message.sliced(message.indexOf(QLatin1String(": ")) + 2));
        }
        QCOMPARE(reasons.size(), 10);
    }
};

QTEST_MAIN(TestRefusedWrite)
#include "tst_refusedwrite.moc"
