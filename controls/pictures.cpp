#include "pictures.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QtEndian>

#include <array>

// The pictures live in a static library, whose resources register only
// when asked; Q_INIT_RESOURCE must stand outside any namespace.
static void initResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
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

const QString HandCursorPath = QStringLiteral(":/assets/hand.cur");

} // namespace

QString Pictures::resourcePath(Picture picture, int scale)
{
    for (const PictureFile &file : Files) {
        if (file.picture == picture) {
            const QString suffix = scale > 1 ? QStringLiteral("@%1x").arg(scale) : QString();
            return QStringLiteral(":/assets/%1%2.%3")
                .arg(QLatin1String(file.baseName), suffix, QLatin1String(file.extension));
        }
    }
    return {};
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
    QImageReader reader(resourcePath(picture, scale));
    QImage image = reader.read();
    if (image.isNull() && scale > 1) {
        reader.setFileName(resourcePath(picture));
        image = reader.read();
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
    return QIcon(QStringLiteral(":/assets/vantorel.ico"));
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
        QImage image;
        image.loadFromData(bytes, "cur");
        if (image.isNull())
            image.loadFromData(bytes, "ico");
        if (image.isNull())
            return QCursor(Qt::PointingHandCursor);
        return QCursor(QPixmap::fromImage(image), hotX, hotY);
    }();
    return cursor;
}
