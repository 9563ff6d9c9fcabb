// Checks the pictures embedded under :/assets as the program will load them:
// each opens with Qt's own image readers in the expected format and size
// (also its twice-size variant), the banner animates as designed, and the
// pictures that are shown over other pictures are transparent where they
// must be. The pixels themselves are not compared, but for the decoded
// copies of the first page's pictures, which must match their GIF and BMP
// files to the bit.

#include "controls/pictures.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QLoggingCategory>
#include <QPair>
#include <QPixmap>
#include <QResource>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstring>

namespace {

enum class Ground
{
    Opaque,            // a bitmap: no alpha at all
    TransparentCorners // clear at the four corners, solid in the middle
};

QString resource(const QString &file)
{
    return QStringLiteral(":/assets/") + file;
}

QString twiceName(const QString &file)
{
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

// The pictures that the first page shows; they are painted from decoded
// copies embedded beside their files.
const Picture FirstPagePictures[] = {
    Picture::WindowBackground, Picture::Banner,       Picture::Shield,      Picture::Dial,
    Picture::Checklist,        Picture::Gears,        Picture::BeetleCheck, Picture::BeetleClock,
    Picture::BeetleCrosshair,  Picture::CancelNormal, Picture::CancelHover, Picture::NextNormal,
    Picture::NextHover,        Picture::BackNormal,   Picture::BackHover,
};

// Image plugins mapped into this process, read from the process's own memory
// map (Linux only): a plugin is loaded only when something is decoded.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins.append(QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1)));
    }
    plugins.removeDuplicates();
    return plugins;
}

// Records whether the window had its icon when it first painted.
class PaintRecorder : public QWidget
{
public:
    bool painted = false;
    bool iconAtFirstPaint = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!painted)
            iconAtFirstPaint = testAttribute(Qt::WA_SetWindowIcon);
        painted = true;
    }
};

QByteArray readResource(const QString &file)
{
    QFile f(resource(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

quint16 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

Q_DECLARE_METATYPE(Ground)
Q_DECLARE_METATYPE(Picture)

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, while nothing in this process has decoded a picture yet.
    void firstPageNeedsNoDecoder();
    // Then, while only the program's own code has read pictures.
    void picturesLoadOnlyTheirOwnDecoders();
    void programIconNeedsNoIconEngine();
    void decodedCopy_data();
    void decodedCopy();
    void picture_data();
    void picture();
    void bannerAnimation_data();
    void bannerAnimation();
    void programIcon();
    void programIconAfterFirstPaint();
    void handCursor();
    void cleanup();
};

void TestPictures::firstPageNeedsNoDecoder()
{
#ifndef Q_OS_LINUX
    QSKIP("reads the process's memory map");
#endif
    QCOMPARE(loadedImagePlugins(), QStringList());
    for (const Picture picture : FirstPagePictures)
        QVERIFY(!Pictures::load(picture, 1.0).isNull());
    QCOMPARE(loadedImagePlugins(), QStringList());
}

void TestPictures::picturesLoadOnlyTheirOwnDecoders()
{
#ifndef Q_OS_LINUX
    QSKIP("reads the process's memory map");
#endif
    // Every picture at both sizes, as the later pages and the message box
    // read them, and the cursor: GIF and icon files need their plugins, the
    // BMP files Qt's built-in reader, and nothing else may be loaded.
    for (int picture = int(Picture::WindowBackground); picture <= int(Picture::OkHover); ++picture) {
        for (const qreal ratio : {1.0, 2.0})
            QVERIFY(!Pictures::load(Picture(picture), ratio).isNull());
    }
    QVERIFY(!Pictures::handCursor().pixmap().isNull());
    QStringList plugins = loadedImagePlugins();
    plugins.sort();
    QCOMPARE(plugins, (QStringList{QStringLiteral("libqgif.so"), QStringLiteral("libqico.so")}));
}

void TestPictures::programIconNeedsNoIconEngine()
{
    // An icon made from a file name looks through the icon engine plugins,
    // which the loader reports under this category.
    static QStringList scans;
    scans.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.plugin.factoryloader.debug=true"));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            if (text.contains(QLatin1String("iconengines")))
                scans.append(text);
        });
    const QIcon icon = Pictures::programIcon();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(scans, QStringList());

    // The same pictures as an icon read from the file: of each size the one
    // of more colours.
    const QIcon fromFile(QStringLiteral(":/assets/vantorel.ico"));
    QCOMPARE(icon.availableSizes(), fromFile.availableSizes());
    for (const QSize size : fromFile.availableSizes())
        QCOMPARE(icon.pixmap(size).toImage(), fromFile.pixmap(size).toImage());
}

void TestPictures::decodedCopy_data()
{
    QTest::addColumn<Picture>("picture");
    for (const Picture picture : FirstPagePictures)
        QTest::newRow(qPrintable(Pictures::resourcePath(picture))) << picture;
}

void TestPictures::decodedCopy()
{
    QFETCH(Picture, picture);

    // What the window painted before the copies existed: the file decoded by
    // Qt's reader and made a pixmap.
    QImageReader reader(Pictures::resourcePath(picture));
    const QImage file = QPixmap::fromImage(reader.read()).toImage();
    QVERIFY2(!file.isNull(), qPrintable(reader.errorString()));

    const QImage shown = Pictures::load(picture, 1.0).toImage();
    QCOMPARE(shown.format(), file.format());
    QCOMPARE(shown.size(), file.size());
    for (int y = 0; y < file.height(); ++y) {
        if (std::memcmp(shown.constScanLine(y), file.constScanLine(y), size_t(file.width()) * 4) != 0)
            QFAIL(qPrintable(QStringLiteral("row %1 differs").arg(y)));
    }

#ifdef Q_OS_WIN
    // The Windows executable carries no decoded copies: the file itself is
    // decoded, and the pixels above are all there is to compare.
    return;
#endif
    // Shown straight from the embedded bytes, not from a copy of them.
    const QString base = QFileInfo(Pictures::resourcePath(picture)).completeBaseName();
    const QResource decoded(QStringLiteral(":/assets/decoded/%1.raw").arg(base));
    QVERIFY(decoded.isValid());
    QCOMPARE(decoded.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(static_cast<const void *>(shown.constBits()), static_cast<const void *>(decoded.data() + 16));
}

void TestPictures::picture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Ground>("ground");

    struct Picture
    {
        const char *file;
        const char *format;
        QSize size;
        Ground ground;
    };
    const Picture pictures[] = {
        {"wizard_background.bmp", "bmp", QSize(645, 557), Ground::Opaque},
        {"panel_background.bmp", "bmp", QSize(642, 336), Ground::Opaque},
        {"msgbox_background.bmp", "bmp", QSize(450, 165), Ground::Opaque},
        {"icon_shield.gif", "gif", QSize(48, 48), Ground::TransparentCorners},
        {"icon_dial.gif", "gif", QSize(48, 48), Ground::TransparentCorners},
        {"icon_checklist.gif", "gif", QSize(48, 48), Ground::TransparentCorners},
        {"icon_gears.gif", "gif", QSize(48, 48), Ground::TransparentCorners},
        {"icon_beetle_check.gif", "gif", QSize(48, 48), Ground::TransparentCorners},
        {"icon_beetle_clock.gif", "gif", QSize(48, 48), Ground::TransparentCorners},
        {"icon_beetle_crosshair.gif", "gif", QSize(48, 48), Ground::TransparentCorners},
        {"cancel_normal.gif", "gif", QSize(100, 20), Ground::TransparentCorners},
        {"cancel_hover.gif", "gif", QSize(100, 20), Ground::TransparentCorners},
        {"next_normal.gif", "gif", QSize(100, 20), Ground::TransparentCorners},
        {"next_hover.gif", "gif", QSize(100, 20), Ground::TransparentCorners},
        {"back_normal.gif", "gif", QSize(100, 20), Ground::TransparentCorners},
        {"back_hover.gif", "gif", QSize(100, 20), Ground::TransparentCorners},
        {"ok_normal.gif", "gif", QSize(100, 20), Ground::TransparentCorners},
        {"ok_hover.gif", "gif", QSize(100, 20), Ground::TransparentCorners},
    };
    for (const Picture &p : pictures) {
        const QString file = QString::fromLatin1(p.file);
        QTest::newRow(p.file) << file << QByteArray(p.format) << p.size << p.ground;
        const QString twice = twiceName(file);
        QTest::newRow(qPrintable(twice)) << twice << QByteArray(p.format) << p.size * 2 << p.ground;
    }
}

void TestPictures::picture()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(Ground, ground);

    QImageReader reader(resource(file));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), size);

    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);

    // Readers accept more than the program relies on, so the headers are
    // checked too: GIF89a (the version with transparency and frame delays)
    // and bitmaps of 24 bits per pixel (the field at byte 28 of a BMP).
    const QByteArray bytes = readResource(file);
    if (format == "gif")
        QCOMPARE(bytes.left(6), QByteArray("GIF89a"));
    else
        QCOMPARE(le16(bytes, 28), quint16(24));

    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    switch (ground) {
    case Ground::Opaque:
        QVERIFY(!image.hasAlphaChannel());
        break;
    case Ground::TransparentCorners:
        QVERIFY(image.hasAlphaChannel());
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        QCOMPARE(qAlpha(image.pixel(right / 2, bottom / 2)), 255);
        break;
    }
}

void TestPictures::bannerAnimation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("banner.gif") << QStringLiteral("banner.gif") << QSize(695, 130);
    QTest::newRow("banner@2x.gif") << QStringLiteral("banner@2x.gif") << QSize(1390, 260);
}

void TestPictures::bannerAnimation()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);

    QImageReader reader(resource(file));
    QCOMPARE(reader.format(), QByteArray("gif"));
    QVERIFY(reader.supportsAnimation());
    QCOMPARE(reader.imageCount(), 50);
    QCOMPARE(reader.loopCount(), -1); // repeats without end

    // The window shows the first frame as a still picture, so it must not
    // let anything behind it show through.
    const QImage first = reader.read();
    QVERIFY2(!first.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(first.size(), size);
    QCOMPARE(reader.nextImageDelay(), 100);
    const QImage opaque = first.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < opaque.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(opaque.constScanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                QFAIL(qPrintable(QStringLiteral("clear pixel at %1,%2").arg(x).arg(y)));
        }
    }

    int frames = 1;
    while (reader.canRead()) {
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        ++frames;
        QCOMPARE(frame.size(), size);
        QCOMPARE(reader.nextImageDelay(), 100);
    }
    QCOMPARE(frames, 50);
}

void TestPictures::programIcon()
{
    QImageReader reader(resource(QStringLiteral("vantorel.ico")));
    QCOMPARE(reader.format(), QByteArray("ico"));
    QCOMPARE(reader.imageCount(), 8);

    QList<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        QVERIFY(image.hasAlphaChannel());
        sides.append(image.width());
    }
    std::sort(sides.begin(), sides.end());
    QCOMPARE(sides, (QList<int>{16, 16, 24, 24, 32, 32, 48, 48}));

    // Each size comes twice: once in 256 colours, once in 32-bit colour with
    // alpha. The bit depth is in each 16-byte directory entry after the
    // 6-byte header (bytes 6..7 of the entry).
    const QByteArray bytes = readResource(QStringLiteral("vantorel.ico"));
    QVERIFY(bytes.size() > 6 + 8 * 16);
    QCOMPARE(le16(bytes, 2), quint16(1)); // an icon
    QList<QPair<int, int>> entries;
    for (int i = 0; i < 8; ++i) {
        const int at = 6 + 16 * i;
        entries.append({quint8(bytes.at(at)), le16(bytes, at + 6)});
    }
    std::sort(entries.begin(), entries.end());
    const QList<QPair<int, int>> expected = {{16, 8}, {16, 32}, {24, 8}, {24, 32},
                                             {32, 8}, {32, 32}, {48, 8}, {48, 32}};
    QCOMPARE(entries, expected);
}

void TestPictures::programIconAfterFirstPaint()
{
    PaintRecorder window;
    Pictures::setProgramIconAfterFirstPaint(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.testAttribute(Qt::WA_SetWindowIcon));
    QVERIFY(window.painted);
    QVERIFY(!window.iconAtFirstPaint);
    QList<int> sides;
    for (const QSize size : window.windowIcon().availableSizes())
        sides.append(size.width());
    std::sort(sides.begin(), sides.end());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
    QCOMPARE(sides, (QList<int>{16, 24, 32, 48}));
}

void TestPictures::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPictures::handCursor()
{
    const QByteArray bytes = readResource(QStringLiteral("hand.cur"));
    QVERIFY(bytes.size() > 22);
    QCOMPARE(le16(bytes, 0), quint16(0));
    QCOMPARE(le16(bytes, 2), quint16(2)); // a cursor
    QCOMPARE(le16(bytes, 4), quint16(1)); // one image
    QCOMPARE(quint8(bytes.at(6)), quint8(32));
    QCOMPARE(quint8(bytes.at(7)), quint8(32));
    QCOMPARE(quint8(bytes.at(8)), quint8(16)); // 16 colours
    // The hot spot, the finger tip, is where a cursor entry keeps it.
    QCOMPARE(le16(bytes, 10), quint16(12));
    QCOMPARE(le16(bytes, 12), quint16(1));

    QImageReader reader(resource(QStringLiteral("hand.cur")), "ico");
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(12, 1)), 255);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
