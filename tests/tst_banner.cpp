/*
 * Exercises the banner end to end. A WizardFixture is started in a temporary folder where a banner
 * file may or may not be written, and the tests check which of the built-in picture (Picture2) and
 * BannerView shows, what the host was asked, and how it waited. Other tests drive BannerDecoder
 * directly to check frame counts and its decoded-byte cap, and BannerView alone to check that
 * animation pauses while it cannot be seen. The helpers build pictures in memory, from tiny GIFs
 * that declare huge canvases to a PNG and the bundled animation. Each test starts its own wizard
 * through startWizard, and cleanup drops that wizard and the banner file so the next test begins
 * with no file and no open window.
 */
#include "wizardfixture.h"

#include "controls/picturebox.h"
#include "window/bannerdecoder.h"
#include "window/bannerview.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>

// Kept outside the anonymous namespace because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace {

// A failing QVERIFY here records the failure and returns from this helper only; the test that
// called it keeps running.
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

// A tiny file that declares many big frames: each frame draws one pixel,
// yet each decodes to a full 4 x width x height bytes.
QByteArray manyFramesGif(int width, int height, int frames)
{
    QByteArray gif("GIF89a");
    // Writes v as two bytes, low byte first, so only its low 16 bits survive. For example, 4097 is
    // written as 0x01 then 0x10.
    const auto le16 = [&gif](int v) {
        gif += char(v & 0xff);
        gif += char(v >> 8);
    };
    le16(width);
    le16(height);
    gif += QByteArray::fromHex("800000" // a global table of two colours
                               "000000ffffff");
    gif += QByteArray::fromHex("21ff0b4e45545343415045322e30030100000"
                               "0"); // loop for ever
    // Every frame adds 23 bytes, so 500 frames stay near 11.5 KB while each one still decodes to
    // an image the size of the whole canvas.
    for (int frame = 0; frame < frames; ++frame) {
        gif += QByteArray::fromHex("21f904000a000000"     // a tenth of a second
                                   "2c000000000100010000" // one pixel at the corner
                                   "0202440100");         // its data
    }
    gif += ';';
    return gif;
}

#if defined(__SANITIZE_ADDRESS__)
// __SANITIZE_ADDRESS__ is defined under AddressSanitizer, whose quarantine keeps freed blocks
// resident, so resident-memory readings cannot show a release there.
constexpr bool FreedMemoryHeldBack = true;
#else
constexpr bool FreedMemoryHeldBack = false;
#endif

// The process's peak and present resident memory, in bytes; -1 where the
// system does not tell.
#ifdef Q_OS_LINUX
qint64 peakResidentBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is counted in kilobytes on Linux, hence the factor of 1024.
    return qint64(usage.ru_maxrss) * 1024;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field of statm is the resident page count. For example, 5000 pages of 4096 bytes
    // give 20480000 bytes. A missing field reads as 0 through value(1).
    return statm.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}
#else
// The many-frames test skips its memory check when the reading before startup is -1.
qint64 peakResidentBytes()
{
    return -1;
}

qint64 residentBytes()
{
    return -1;
}
#endif

// A single-frame 64 x 32 PNG, encoded in memory, that stands for any still picture.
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

// An empty result means the assets resource was not registered, and initTestCase fails early on
// that.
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
    // One folder serves every test; cleanup removes the banner file from it after each one.
    QTemporaryDir folder;
    // Recreated by startWizard. cleanup resets it before removing the file, so the wizard and its
    // view are gone first.
    std::unique_ptr<WizardFixture> f;

    // The path the wizard is expected to ask about when appPath is the folder with no trailing
    // separator.
    QString bannerPath() const { return folder.path() + QStringLiteral("/vantorelbanner.gif"); }
    BannerView *browser() const { return f->control<BannerView>("WebBrowser1"); }

    // A wizard in the temporary folder whose wait really runs the events.
    // The fake clock counts ten milliseconds a wait; each wait also gives
    // the reader thread a moment, so the wait's bound is a second or so.
    void startWizard(const QString &appPath, bool bannerIsAFile)
    {
        f = std::make_unique<WizardFixture>();
        f->host.appPath = appPath;
        // Whether the banner counts as present is set here rather than read from disk;
        // browserDoneAtOnceIsNeverPumped lists it without writing any file.
        if (bannerIsAFile)
            f->host.ordinaryFiles.insert(appPath + QStringLiteral("/vantorelbanner.gif"));
        // The short sleep lets the reader thread make progress between passes, and processEvents
        // delivers its queued completion while the wizard is still waiting.
        f->host.onWaitForEvents = [] {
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
        // The fixture goes first, so noWindowLeftOpen only sees windows that outlived it.
        f.reset();
        QFile::remove(bannerPath());
        QVERIFY(noWindowLeftOpen());
    }

    void absentFileShowsTheBuiltInBanner()
    {
        startWizard(folder.path(), false);
        // The host is asked about the banner exactly once, with the folder and the name joined by
        // a single separator.
        QCOMPARE(f->host.dirQueries, QStringList{bannerPath()});
        QVERIFY(f->control("Picture2")->isVisible());
        QVERIFY(!browser()->isVisible());
        QCOMPARE(browser()->location(), QString());
        // With no file there is no load to wait for, so there is neither pumping nor any wait.
        QCOMPARE(f->host.doEventsCalls, 0);
        QCOMPARE(f->host.waits.size(), 0);
    }

    void presentFileIsLoadedBeforeTheWindowShows()
    {
        writeFile(bannerPath(), animatedGif());
        startWizard(folder.path(), true);
        QVERIFY(browser()->isVisible());
        QVERIFY(!f->control("Picture2")->isVisible());
        QCOMPARE(browser()->location(), bannerPath());
        QVERIFY(!browser()->Busy());
        // It waited for the frame, never polling for it.
        QVERIFY(!f->host.waits.isEmpty());
        QCOMPARE(f->host.doEventsCalls, 0);
        // All 50 frames of the bundled animation fit under the cap.
        QCOMPARE(browser()->frameCount(), 50);
        QVERIFY(!browser()->broken());
    }

    void folderEndingInASeparatorGivesTwoInARow()
    {
        writeFile(bannerPath(), stillPng());
        startWizard(folder.path() + QLatin1Char('/'), true);
        // The folder text and the name are joined as they are, so a trailing separator gives two
        // in a row; the frame count shows that the file still opens.
        QCOMPARE(browser()->location(), folder.path() + QStringLiteral("//vantorelbanner.gif"));
        QCOMPARE(browser()->frameCount(), 1);
    }

    void browserDoneAtOnceIsNeverPumped()
    {
        // Listed as a file but gone by the time the browser looks.
        startWizard(folder.path(), true);
        QVERIFY(browser()->isVisible());
        // The load fails at once, so broken() is set without a single wait.
        QVERIFY(browser()->broken());
        QCOMPARE(f->host.doEventsCalls, 0);
        QCOMPARE(f->host.waits.size(), 0);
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
        // Every row ends not busy and on the broken-picture page, with the view still shown
        // instead of falling back to Picture2.
        QVERIFY(!browser()->Busy());
        QVERIFY(browser()->broken());
        QVERIFY(browser()->isVisible());
        QVERIFY(!f->control("Picture2")->isVisible());
    }

    void unknownFolderReadsNoBanner()
    {
        // An empty folder would make the path name a file in the root.
        startWizard(QString(), true);
        // With no folder the host is never asked about the banner, even though the banner is
        // listed as a file.
        QVERIFY(f->host.dirQueries.isEmpty());
        QVERIFY(f->control("Picture2")->isVisible());
        QVERIFY(!browser()->isVisible());
        QCOMPARE(browser()->location(), QString());
    }

    void bannerOfManyHugeFramesStaysUnderTheCap()
    {
        const QByteArray gif = manyFramesGif(2048, 2048, 500);
        // 500 frames of 23 bytes each, plus the header, keep the file under 12 KB.
        QVERIFY(gif.size() < 12 * 1024);
        writeFile(bannerPath(), gif);
        const qint64 before = residentBytes();
        startWizard(folder.path(), true);
        QVERIFY(!browser()->broken());
        // Only the frames that fit in the cap play: four of 16 MB.
        QCOMPARE(browser()->frameCount(), 4);
        // From here on the host's DoEvents runs Qt events; startup ran with none installed.
        f->host.onDoEvents = [] { QCoreApplication::processEvents(); };

        // Two passes through the frames that play.
        for (int seen = 0; seen < 8;) {
            // Each turn waits up to 5 s for the frame to change and then checks what the decoder
            // holds. Eight changes over the four playing frames make two full passes.
            const int frame = browser()->currentFrame();
            QTRY_VERIFY_WITH_TIMEOUT(browser()->currentFrame() != frame, 5000);
            QVERIFY(browser()->decodedBytes() <= BannerDecoder::MaxDecodedBytes);
            ++seen;
        }
        // (Under AddressSanitizer freed memory is held back on purpose.)
        if (!FreedMemoryHeldBack && before >= 0) {
            // At 16 MiB per 2048 x 2048 frame, holding all 500 frames would need about 8000 MiB;
            // the growth of the peak must stay below one cap.
            QVERIFY2(peakResidentBytes() - before < BannerDecoder::MaxDecodedBytes,
                     qPrintable(QStringLiteral("%1 MB").arg((peakResidentBytes() - before) >> 20)));
        }

        // Cancelling ends the wizard exactly once and stores NO under ShowWizardScreen.
        f->clickButton("ImgCancelNormal");
        QCOMPARE(f->host.endCalls, 1);
        QCOMPARE(f->store.value(QStringLiteral("ShowWizardScreen")), QStringLiteral("NO"));
    }

    void framesPlayOnePassAfterAnother_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("frames");
        QTest::newRow("the built-in animation") << animatedGif() << 50;
        QTest::newRow("a still picture") << stillPng() << 1;
        // The 8 x 8 frames are tiny, so it is the frame-count limit, not the byte cap, that stops
        // the 600.
        QTest::newRow("more frames than allowed") << manyFramesGif(8, 8, 600) << BannerDecoder::MaxFrames;
        // Four 2048 x 2048 frames at 4 bytes a pixel make 64 MiB, the same as the single 4096 x
        // 4096 frame in the next row.
        QTest::newRow("frames past the cap") << manyFramesGif(2048, 2048, 500) << 4;
        QTest::newRow("one frame at the cap") << manyFramesGif(4096, 4096, 3) << 1;
        // One extra column pushes the only frame past the pixel limit, so open fails and nothing
        // plays.
        QTest::newRow("one frame past the pixel limit") << manyFramesGif(4097, 4096, 1) << 0;
        QTest::newRow("a canvas of no height")
            << QByteArray::fromHex("474946383961800000000021f90400000000002c00000000020002000002028451"
                                   "003b")
            << 0;
    }

    void framesPlayOnePassAfterAnother()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, frames);
        BannerDecoder decoder;
        // open must succeed exactly when at least one frame is expected.
        QCOMPARE(decoder.open(content), frames > 0);
        QCOMPARE(decoder.frameCount(), frames);
        // Runs 2 * frames + 1 times to prove wrap-around. With 4 frames, frameIndex goes 0, 1, 2,
        // 3, 0, 1, 2, 3, 0.
        for (int i = 0; frames > 0 && i < 2 * frames + 1; ++i) {
            QImage frame;
            int delay = 0;
            QVERIFY(decoder.next(&frame, &delay));
            QCOMPARE(decoder.frameIndex(), i % frames);
            QVERIFY(!frame.isNull());
            // Every frame, the still PNG included, must come with a positive delay.
            QVERIFY(delay > 0);
            QVERIFY(decoder.passBytes() <= BannerDecoder::MaxDecodedBytes);
        }
    }

    void animationStopsWhileItCannotBeSeen()
    {
        writeFile(bannerPath(), animatedGif());
        // The view sits inside a parent window, so it is minimizing or hiding the parent that must
        // stop the animation.
        QWidget window;
        window.resize(700, 140);
        auto *const view = new BannerView(&window);
        view->resize(700, 140);
        view->Navigate(bannerPath());
        // QTRY_VERIFY runs events until the load has finished.
        QTRY_VERIFY(!view->Busy());
        QVERIFY(!view->playing()); // not shown yet
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(view->playing());

        // Checks that the timer has really stopped: once playing() is false, the frame must not
        // move for 400 ms.
        const auto staysStill = [view] {
            QTRY_VERIFY(!view->playing());
            const int frame = view->currentFrame();
            QTest::qWait(400);
            QCOMPARE(view->currentFrame(), frame);
        };
        window.showMinimized();
        staysStill();
        window.showNormal();
        QTRY_VERIFY(view->playing());
        // After restoring, the frame must actually advance again, not merely report that it is
        // playing.
        const int frame = view->currentFrame();
        QTRY_VERIFY(view->currentFrame() != frame);

        window.hide();
        staysStill();
        window.show();
        QTRY_VERIFY(view->playing());
        window.close();
    }

    void fileThatNeverFinishesLoadingDoesNotHoldTheWindowBack()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a FIFO, which this system cannot put in a folder");
#else
        // A FIFO with no writer keeps a reader waiting, as a stalled share does.
        const QString fifo = bannerPath();
        // mkfifo fails if the name already exists, so cleanup must have removed the previous
        // test's banner.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        startWizard(folder.path(), true);
        // Opening a FIFO for reading blocks until a writer appears, so the load is still running
        // when startup returns. By then the wizard has given up after exactly
        // BannerWaitMilliseconds on the fixture's clock.
        QVERIFY(browser()->Busy());
        QCOMPARE(f->host.MillisecondsElapsed(), FrmWizard::BannerWaitMilliseconds);
        // Each wait is bounded by the time left to the deadline, no more.
        QList<qint64> left;
        // With a bound of 50 ms, the expected list would be 50, 40, 30, 20, 10.
        for (qint64 ms = FrmWizard::BannerWaitMilliseconds; ms > 0; ms -= 10)
            left.append(ms);
        QCOMPARE(f->host.waits, left);
        QCOMPARE(f->host.doEventsCalls, 0);
        QVERIFY(f->wizard->isVisible());

        // Let the reader go.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        // The write end above opens with O_NONBLOCK only because a reader is waiting. Closing it
        // at once gives that reader end-of-file, which ends the load as broken.
        QVERIFY(writer >= 0);
        ::close(writer);
        QTRY_VERIFY(!browser()->Busy());
        QVERIFY(browser()->broken());
#endif
    }

#ifdef Q_OS_LINUX
    // A large still picture is decoded within the banner's cap, counting
    // what the decoder holds beside the picture (a progressive JPEG keeps
    // every coefficient of the image), and only the part that can be seen
    // is kept once it shows.  Each runs in a child process, whose peak
    // memory is its own.
    void largeStillPictureStaysUnderTheCapAndIsLetGo_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<bool>("shown");
        QTest::newRow("4096 x 4096 PNG") << 4096 << QByteArray("png") << false << true;
        QTest::newRow("4096 x 4096 baseline JPEG") << 4096 << QByteArray("jpeg") << false << true;
        QTest::newRow("4096 x 4096 progressive JPEG") << 4096 << QByteArray("jpeg") << true << false;
        QTest::newRow("2048 x 2048 progressive JPEG") << 2048 << QByteArray("jpeg") << true << true;
    }

    void largeStillPictureStaysUnderTheCapAndIsLetGo()
    {
        QFETCH(int, side);
        QFETCH(QByteArray, format);
        QFETCH(bool, progressive);
        QFETCH(bool, shown);
        if (FreedMemoryHeldBack)
            QSKIP("freed memory is held back on purpose under AddressSanitizer");
        {
            // The pixels vary with x, y and their xor so that rows differ. The image is released
            // when this scope ends, before the fork.
            QImage image(side, side, QImage::Format_RGB32);
            for (int y = 0; y < side; ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < side; ++x)
                    line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
            }
            QImageWriter writer(bannerPath(), format);
            // Only the JPEG rows set the progressive flag.
            writer.setProgressiveScanWrite(progressive);
            QVERIFY(writer.write(image));
        }
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child reports through its exit status only: 0 passes, 1 means still busy or the
        // wrong shown state, 2 means the peak went over the cap plus 8 MiB, and 3 means more than
        // 8 MiB was kept.
        if (child == 0) {
            const qint64 before = residentBytes();
            int result = 0;
            {
                BannerView view;
                view.resize(700, 140);
                view.Navigate(bannerPath());
                QDeadlineTimer deadline(20000);
                // Runs events for up to 20 s, sleeping 5 ms between passes so the decoder thread
                // can run.
                while (view.Busy() && !deadline.hasExpired()) {
                    QCoreApplication::processEvents();
                    QThread::msleep(5);
                }
                // A few more turns of the pump, as the window's load handler
                // gives (a pump outside an event loop deletes nothing later).
                for (int turn = 0; turn < 20; ++turn)
                    QCoreApplication::processEvents();
                const qint64 peak = peakResidentBytes() - before;
                const qint64 kept = residentBytes() - before;
                std::fprintf(stderr, "peak +%lld MB, kept +%lld MB\n", peak >> 20, kept >> 20);
                // broken() must be the opposite of shown: the 4096 x 4096 progressive JPEG row
                // expects the broken page, and the other rows expect a picture.
                if (view.Busy() || view.broken() == shown)
                    result = 1;
                else if (peak > BannerDecoder::MaxDecodedBytes + 8 * 1024 * 1024)
                    result = 2;
                else if (kept > 8 * 1024 * 1024)
                    result = 3;
            }
            ::_exit(result);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        // Indexed by the child's exit code; the std::min below caps the index at 3, so any other
        // code still picks a message.
        const char *const faults[] = {"", "shown or not as it should be", "the peak passed the cap",
                                      "the whole picture was kept"};
        QVERIFY2(WEXITSTATUS(status) == 0, faults[std::min(WEXITSTATUS(status), 3)]);
    }
#endif

    void animatedBannerPlays()
    {
        writeFile(bannerPath(), animatedGif());
        BannerView view;
        view.resize(700, 140);
        view.Navigate(bannerPath());
        QTRY_VERIFY(!view.Busy());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The frame must pass 2 within 2 s once the view is exposed, which shows that the timer
        // really advances.
        QTRY_VERIFY_WITH_TIMEOUT(view.currentFrame() > 2, 2000);
        view.close();
    }
};

QTEST_MAIN(TestBanner)
#include "tst_banner.moc"
