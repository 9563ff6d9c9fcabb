#include "wizardfixture.h"

#include "controls/picturebox.h"
#include "window/bannerview.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A GIF whose header declares a 65535 x 65535 picture.
QByteArray hugeGif()
{
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("ffffffff"
                               "f7"
                               "00"
                               "00");
    gif += QByteArray(768, '\0');
    gif += QByteArray::fromHex("2c"
                               "00000000"
                               "ffffffff"
                               "00"
                               "08"
                               "02"
                               "4c01"
                               "00"
                               "3b");
    return gif;
}

QByteArray stillPng()
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray animatedGif()
{
    QFile file(QStringLiteral(":/assets/banner.gif"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestBanner : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    std::unique_ptr<WizardFixture> f;

    QString bannerPath() const { return folder.path() + QStringLiteral("/vantorelbanner.gif"); }
    BannerView *browser() const { return f->control<BannerView>("WebBrowser1"); }

    // A wizard in the temporary folder whose pump really runs the events.
    // The fake clock counts ten milliseconds a pump; each pump also gives
    // the reader thread a moment, so the wait's bound is a second or so.
    void startWizard(const QString &appPath, bool bannerIsAFile)
    {
        f = std::make_unique<WizardFixture>();
        f->host.appPath = appPath;
        if (bannerIsAFile)
            f->host.ordinaryFiles.insert(appPath + QStringLiteral("/vantorelbanner.gif"));
        f->host.onDoEvents = [] {
            QThread::msleep(2);
            QCoreApplication::processEvents();
        };
        QVERIFY(f->start());
    }

private Q_SLOTS:
    void initTestCase()
    {
        initAssets();
        QVERIFY(folder.isValid());
        QVERIFY(!animatedGif().isEmpty());
    }

    void cleanup()
    {
        f.reset();
        QFile::remove(bannerPath());
        QVERIFY(noWindowLeftOpen());
    }

    void absentFileShowsTheBuiltInBanner()
    {
        startWizard(folder.path(), false);
        QCOMPARE(f->host.dirQueries, QStringList{bannerPath()});
        QVERIFY(f->control("Picture2")->isVisible());
        QVERIFY(!browser()->isVisible());
        QCOMPARE(browser()->location(), QString());
        QCOMPARE(f->host.doEventsCalls, 0);
    }

    void presentFileIsLoadedBeforeTheWindowShows()
    {
        writeFile(bannerPath(), animatedGif());
        startWizard(folder.path(), true);
        QVERIFY(browser()->isVisible());
        QVERIFY(!f->control("Picture2")->isVisible());
        QCOMPARE(browser()->location(), bannerPath());
        QVERIFY(!browser()->Busy());
        QVERIFY(f->host.doEventsCalls > 0);
        QCOMPARE(browser()->frameCount(), 50);
        QVERIFY(!browser()->broken());
    }

    void folderEndingInASeparatorGivesTwoInARow()
    {
        writeFile(bannerPath(), stillPng());
        startWizard(folder.path() + QLatin1Char('/'), true);
        QCOMPARE(browser()->location(), folder.path() + QStringLiteral("//vantorelbanner.gif"));
        QCOMPARE(browser()->frameCount(), 1);
    }

    void browserDoneAtOnceIsNeverPumped()
    {
        // Listed as a file but gone by the time the browser looks.
        startWizard(folder.path(), true);
        QVERIFY(browser()->isVisible());
        QVERIFY(browser()->broken());
        QCOMPARE(f->host.doEventsCalls, 0);
    }

    void unshowableFilesGiveTheBrokenPicturePage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("corrupt") << QByteArray("GIF89a\x01\x02 not a picture");
        QTest::newRow("huge dimensions") << hugeGif();
        QTest::newRow("a page with a script") << QByteArray("<html><script>alert(1)</script></html>");
        QTest::newRow("empty") << QByteArray();
    }

    void unshowableFilesGiveTheBrokenPicturePage()
    {
        QFETCH(QByteArray, content);
        writeFile(bannerPath(), content);
        startWizard(folder.path(), true);
        QVERIFY(!browser()->Busy());
        QVERIFY(browser()->broken());
        QVERIFY(browser()->isVisible());
        QVERIFY(!f->control("Picture2")->isVisible());
    }

    void fileThatNeverFinishesLoadingDoesNotHoldTheWindowBack()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a FIFO, which this system cannot put in a folder");
#else
        // A FIFO with no writer keeps a reader waiting, as a stalled share does.
        const QString fifo = bannerPath();
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        startWizard(folder.path(), true);
        QVERIFY(browser()->Busy());
        QCOMPARE(f->host.MillisecondsElapsed(), FrmWizard::BannerWaitMilliseconds);
        QVERIFY(f->wizard->isVisible());

        // Let the reader go.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        QVERIFY(writer >= 0);
        ::close(writer);
        QTRY_VERIFY(!browser()->Busy());
        QVERIFY(browser()->broken());
#endif
    }

    void animatedBannerPlays()
    {
        writeFile(bannerPath(), animatedGif());
        BannerView view;
        view.resize(700, 140);
        view.Navigate(bannerPath());
        QTRY_VERIFY(!view.Busy());
        QTRY_VERIFY_WITH_TIMEOUT(view.currentFrame() > 2, 2000);
    }
};

QTEST_MAIN(TestBanner)
#include "tst_banner.moc"
