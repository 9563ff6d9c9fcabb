#include "bannerdecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

BannerDecoder::Picture BannerDecoder::decode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.read(MaxFileBytes + 1);
    if (data.size() > MaxFileBytes)
        return {};

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The format comes from the content, never from the name.
    QImageReader reader(&buffer);
    reader.setAllocationLimit(int((MaxPixels * 4) / (1024 * 1024)));
    const QByteArray format = reader.format();
    const bool animated = format == "gif";
    if (!animated && format != "png" && format != "jpeg" && format != "bmp")
        return {};
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxPixels)
        return {};

    Picture picture;
    while (picture.frames.size() < MaxFrames) {
        QImage frame;
        if (!reader.read(&frame))
            break;
        // Browsers show a frame without a delay for a tenth of a second.
        const int delay = reader.nextImageDelay();
        picture.frames.append(std::move(frame));
        picture.delays.append(delay > 0 ? delay : 100);
        if (!animated)
            break;
    }
    return picture;
}
