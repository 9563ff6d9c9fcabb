#include "pictures.h"

#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QResource>
#include <QSysInfo>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

// The pictures live in a static library, whose resources register only
// when asked; Q_INIT_RESOURCE must stand outside any namespace.
static void initResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
#ifdef VANTOREL_DECODED_PICTURES
        Q_INIT_RESOURCE(decoded);
#endif
        return true;
    }();
    Q_UNUSED(done)
}

namespace {

struct PictureFile
{
    Picture picture;
    const char *baseName;
    const char *extension;
};

constexpr std::array<PictureFile, 19> Files{{
    {Picture::WindowBackground, "wizard_background", "bmp"},
    {Picture::Banner, "banner", "gif"},
    {Picture::PanelBackground, "panel_background", "bmp"},
    {Picture::Shield, "icon_shield", "gif"},
    {Picture::Dial, "icon_dial", "gif"},
    {Picture::Checklist, "icon_checklist", "gif"},
    {Picture::Gears, "icon_gears", "gif"},
    {Picture::BeetleCheck, "icon_beetle_check", "gif"},
    {Picture::BeetleClock, "icon_beetle_clock", "gif"},
    {Picture::BeetleCrosshair, "icon_beetle_crosshair", "gif"},
    {Picture::CancelNormal, "cancel_normal", "gif"},
    {Picture::CancelHover, "cancel_hover", "gif"},
    {Picture::NextNormal, "next_normal", "gif"},
    {Picture::NextHover, "next_hover", "gif"},
    {Picture::BackNormal, "back_normal", "gif"},
    {Picture::BackHover, "back_hover", "gif"},
    {Picture::MessageBoxBackground, "msgbox_background", "bmp"},
    {Picture::OkNormal, "ok_normal", "gif"},
    {Picture::OkHover, "ok_hover", "gif"},
}};

const PictureFile *fileOf(Picture picture)
{
    for (const PictureFile &file : Files) {
        if (file.picture == picture)
            return &file;
    }
    return nullptr;
}

const QString HandCursorPath = QStringLiteral(":/assets/hand.cur");

// The pictures of the first page are embedded a second time, decoded into
// the layout a 24- or 32-bit screen paints from (tools/drawpictures.py writes
// them from the GIF and BMP files), so that nothing is decoded before the
// window first shows: a 16-byte header, then the pixels, uncompressed.
constexpr qint64 DecodedHeaderSize = 16;

QImage decodedPicture(const char *baseName)
{
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return {}; // the pixels are stored as little-endian words
    const QResource resource(QStringLiteral(":/assets/decoded/%1.raw").arg(QLatin1String(baseName)));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < DecodedHeaderSize)
        return {};
    const uchar *const data = resource.data();
    if (std::memcmp(data, "VPX1", 4) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data + 4);
    const quint32 height = qFromLittleEndian<quint32>(data + 8);
    const auto format = QImage::Format(qFromLittleEndian<quint32>(data + 12));
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return {};
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        resource.size() != DecodedHeaderSize + qint64(width) * height * 4)
        return {};
    // The resource stays in memory for the whole run, so the image can use
    // its bytes in place; QImage needs them 32-bit aligned for that.
    const QImage image(data + DecodedHeaderSize, int(width), int(height), int(width) * 4, format);
    if (quintptr(data + DecodedHeaderSize) % alignof(quint32) != 0)
        return image.copy();
    return image;
}

// Read as the format its name says, and only so.  Left to guess, the reader
// would load every image plugin on the system to ask each whether it knows
// the file (an SVG one brings the whole SVG library), even for a BMP, whose
// reader is built in.
QImage readPicture(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The colour depth that an icon file gave an image (the image itself is
// always 32-bit); the ico reader keeps it in a text key.
int icoDepth(const QImage &image)
{
    return image.text(QStringLiteral("_q_icoOrigDepth")).toInt();
}

} // namespace

QString Pictures::resourcePath(Picture picture, int scale)
{
    const PictureFile *file = fileOf(picture);
    if (!file)
        return {};
    const QString suffix = scale > 1 ? QStringLiteral("@%1x").arg(scale) : QString();
    return QStringLiteral(":/assets/%1%2.%3")
        .arg(QLatin1String(file->baseName), suffix, QLatin1String(file->extension));
}

QPixmap Pictures::load(Picture picture, qreal devicePixelRatio)
{
    if (picture == Picture::None)
        return {};
    // Several controls show the same picture (the seven panels share one):
    // each is decoded once and the controls share its pixels.
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    static QHash<int, QPixmap> decoded;
    const int key = int(picture) * 4 + scale;
    if (const auto found = decoded.constFind(key); found != decoded.constEnd())
        return *found;

    initResources();
    if (const PictureFile *file = fileOf(picture); file && scale == 1) {
        if (const QImage image = decodedPicture(file->baseName); !image.isNull()) {
            // Already in the pixmap's own format: the pixmap shares the
            // resource's bytes (a screen of another depth gets a copy).
            const QPixmap pixmap = QPixmap::fromImage(image, Qt::NoOpaqueDetection);
            decoded.insert(key, pixmap);
            return pixmap;
        }
    }
    QImage image = readPicture(resourcePath(picture, scale));
    if (image.isNull() && scale > 1) {
        image = readPicture(resourcePath(picture));
    } else {
        image.setDevicePixelRatio(scale);
    }
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    decoded.insert(key, pixmap);
    return pixmap;
}

QIcon Pictures::programIcon()
{
    initResources();
    // Built from its pictures: an icon made from a file name first looks
    // through the system's icon engine plugins for one that claims the name.
    // The file holds each size twice; the one of more colours is kept, as
    // an icon read from the file keeps it.
    QImageReader reader(QStringLiteral(":/assets/vantorel.ico"), "ico");
    reader.setAutoDetectImageFormat(false);
    QList<QImage> best;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        const auto sameSize = [&image](const QImage &kept) { return kept.size() == image.size(); };
        if (const auto kept = std::find_if(best.begin(), best.end(), sameSize); kept == best.end())
            best.append(image);
        else if (icoDepth(image) > icoDepth(*kept))
            *kept = image;
    }
    QIcon icon;
    for (const QImage &image : std::as_const(best))
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

void Pictures::setProgramIconAfterFirstPaint(QWidget *window)
{
    // The icon file holds eight images, and decoding them, with the image
    // plugin that reads them, would delay the window's first appearance; the
    // icon follows as soon as the window has painted.
    class IconAfterPaint : public QObject
    {
    public:
        explicit IconAfterPaint(QWidget *window)
            : QObject(window)
        {}

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                // A zero timer fires once the paint has reached the screen.
                QTimer::singleShot(0, this, [this] {
                    static_cast<QWidget *>(parent())->setWindowIcon(programIcon());
                    deleteLater();
                });
            }
            return false;
        }
    };
    window->installEventFilter(new IconAfterPaint(window));
}

QCursor Pictures::handCursor()
{
    static const QCursor cursor = [] {
        initResources();
        QFile file(HandCursorPath);
        if (!file.open(QIODevice::ReadOnly))
            return QCursor(Qt::PointingHandCursor);
        const QByteArray bytes = file.readAll();
        // The first directory entry of a cursor file keeps the hot spot where
        // an icon keeps its planes and bit count.
        if (bytes.size() < 14)
            return QCursor(Qt::PointingHandCursor);
        const int hotX = qFromLittleEndian<quint16>(bytes.constData() + 10);
        const int hotY = qFromLittleEndian<quint16>(bytes.constData() + 12);
        // The icon reader knows cursor files too, under its own name only.
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "ico");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            return QCursor(Qt::PointingHandCursor);
        return QCursor(QPixmap::fromImage(image), hotX, hotY);
    }();
    return cursor;
}
