#include "bannerdecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

BannerDecoder::BannerDecoder() = default;
BannerDecoder::~BannerDecoder() = default;

bool BannerDecoder::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.read(MaxFileBytes + 1);
    return open(std::move(data));
}

bool BannerDecoder::open(QByteArray data)
{
    m_reader.reset();
    m_buffer.reset();
    m_frameCount = 0;
    if (data.isEmpty() || data.size() > MaxFileBytes)
        return false;
    m_data = std::move(data);
    m_buffer = std::make_unique<QBuffer>(&m_data);
    m_buffer->open(QIODevice::ReadOnly);
    restart();

    // The format comes from the content, never from the name.
    const QByteArray format = m_reader->format();
    m_animated = format == "gif";
    if (!m_animated && format != "png" && format != "jpeg" && format != "bmp")
        return false;
    QSize size = m_reader->size();
    if (m_animated) {
        // Qt's reader sizes a GIF by its first frame, but decodes every frame
        // into a canvas of the size the file's header declares.
        const auto byte = [this](int at) { return int(uchar(m_data.at(at))); };
        if (m_data.size() >= 10)
            size = size.expandedTo(QSize(byte(6) | byte(7) << 8, byte(8) | byte(9) << 8));
    }
    if (size.isEmpty() || qint64(size.width()) * size.height() > MaxPixels)
        return false;
    m_frameBytes = qint64(size.width()) * size.height() * 4;
    if (m_frameBytes > MaxDecodedBytes)
        return false;

    // Counting a GIF's frames walks its blocks without decoding a pixel.
    const int declared = m_animated ? m_reader->imageCount() : 1;
    m_frameCount = int(std::min({qint64(declared), qint64(MaxFrames), MaxDecodedBytes / m_frameBytes}));
    return m_frameCount > 0;
}

void BannerDecoder::restart()
{
    m_buffer->seek(0);
    m_reader = std::make_unique<QImageReader>(m_buffer.get());
    m_reader->setAllocationLimit(int(MaxDecodedBytes / (1024 * 1024)));
    m_index = -1;
    m_passBytes = 0;
}

bool BannerDecoder::next(QImage *frame, int *delay)
{
    if (m_frameCount == 0)
        return false;
    if (m_index + 1 >= m_frameCount)
        restart();

    QImage image;
    if (!m_reader->read(&image)) {
        // A frame that cannot be decoded ends the pass; the frames before it go on playing.
        if (m_index < 0) {
            m_frameCount = 0;
            return false;
        }
        m_frameCount = m_index + 1;
        restart();
        if (!m_reader->read(&image)) {
            m_frameCount = 0;
            return false;
        }
    }
    ++m_index;
    m_passBytes += m_frameBytes;
    // Browsers show a frame without a delay for a tenth of a second.
    const int wait = m_reader->nextImageDelay();
    *delay = wait > 0 ? wait : 100;
    *frame = std::move(image);
    return true;
}

void BannerDecoder::moveToThread(QThread *thread)
{
    if (m_buffer)
        m_buffer->moveToThread(thread);
}
