#include "wizard/refusedwritenotice.h"
#include "wizardfixture.h"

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

    // The place as the store names it, and the reason in the user's words
    // for every refusal the store can give.
    void messageSaysWhereAndWhy_data()
    {
        QTest::addColumn<Refusal>("why");
        QTest::addColumn<QString>("words");
        QTest::newRow("folder read-only") << Refusal::FolderReadOnly << "the folder is read-only";
        QTest::newRow("file read-only") << Refusal::FileReadOnly << "the file is read-only";
        QTest::newRow("file unchangeable") << Refusal::FileUnchangeable << "the file cannot be changed";
        QTest::newRow("disk full") << Refusal::DiskFull << "the disk is full";
        QTest::newRow("locked") << Refusal::Locked << "another program kept it locked";
        QTest::newRow("not a file") << Refusal::NotAFile
                                    << "something other than an ordinary file is in its place";
        QTest::newRow("too large") << Refusal::TooLarge << "the file is too large";
        QTest::newRow("owner not kept")
            << Refusal::CannotKeepOwner << "its owner or permissions could not be kept";
        QTest::newRow("unreadable") << Refusal::Unreadable << "the file could not be read";
        QTest::newRow("unsafe edit") << Refusal::UnsafeEdit << "its text could not be changed safely";
        QTest::newRow("other") << Refusal::Other << "the system refused to write them";
    }

    void messageSaysWhereAndWhy()
    {
        QFETCH(Refusal, why);
        QFETCH(QString, words);
        const QString where =
            QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Vantorel");
        QCOMPARE(RefusedWriteNotice::Message(QStringLiteral("Vantorel"), where, why),
                 QStringLiteral("Vantorel could not save your choices in HKEY_CURRENT_USER\\Software\\VB and "
                                "VBA Program Settings\\Vantorel: ") +
                     words + u'.');
    }
};

QTEST_MAIN(TestRefusedWrite)
#include "tst_refusedwrite.moc"
