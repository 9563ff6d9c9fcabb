#include "bannerdecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace {

// What decoding a progressive JPEG holds besides its picture: libjpeg keeps
// every DCT coefficient of the whole image (two bytes each) until the last
// scan has come in.  0 for a baseline JPEG, which is decoded a few rows at
// a time, and for anything that cannot be read as a JPEG.
qint64 progressiveJpegCoefficientBytes(const QByteArray &data)
{
    const auto byte = [&data](qsizetype at) { return int(uchar(data.at(at))); };
    qsizetype at = 2; // past the start of image
    while (at + 4 <= data.size()) {
        if (byte(at) != 0xff)
            return 0;
        const int marker = byte(at + 1);
        if (marker == 0xff || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += marker == 0xff ? 1 : 2;
            continue;
        }
        const qsizetype length = byte(at + 2) << 8 | byte(at + 3);
        const bool frameHeader =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (!frameHeader) {
            at += 2 + length;
            continue;
        }
        const bool progressive = marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
        const qsizetype header = at + 4;
        if (!progressive || header + 6 > data.size())
            return 0;
        const qint64 height = byte(header + 1) << 8 | byte(header + 2);
        const qint64 width = byte(header + 3) << 8 | byte(header + 4);
        const int components = byte(header + 5);
        if (header + 6 + 3 * components > data.size())
            return 0;
        int maxH = 1;
        int maxV = 1;
        for (int c = 0; c < components; ++c) {
            maxH = std::max(maxH, byte(header + 7 + 3 * c) >> 4);
            maxV = std::max(maxV, byte(header + 7 + 3 * c) & 15);
        }
        qint64 bytes = 0;
        for (int c = 0; c < components; ++c) {
            const int h = std::max(1, byte(header + 7 + 3 * c) >> 4);
            const int v = std::max(1, byte(header + 7 + 3 * c) & 15);
            const qint64 columns = (width * h + maxH - 1) / maxH;
            const qint64 rows = (height * v + maxV - 1) / maxV;
            bytes += ((columns + 7) / 8) * ((rows + 7) / 8) * 64 * 2;
        }
        return bytes;
    }
    return 0;
}

} // namespace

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
    // A still picture's decoding counts what the decoder holds beside it.
    const qint64 working = format == "jpeg" ? progressiveJpegCoefficientBytes(m_data) : 0;
    if (m_frameBytes + working > MaxDecodedBytes)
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
