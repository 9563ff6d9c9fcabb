#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class QBuffer;
class QImageReader;
class QThread;

// Decodes a banner picture file one frame at a time, as it plays, so that an
// animation costs a frame or two of memory whatever its frame count.  The
// file is outside input: only that one file is opened, its size and the
// picture's declared dimensions are bounded before anything is allocated,
// and only plain picture formats are accepted.
class BannerDecoder
{
public:
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
    static constexpr qint64 MaxPixels = 4096 * 4096;
    static constexpr int MaxFrames = 500;
    // What one pass through the picture may decode in all, at four bytes a
    // pixel: a tiny file can declare hundreds of huge frames, and an
    // animation whose frames would need more plays only those that fit.
    static constexpr qint64 MaxDecodedBytes = 64 * 1024 * 1024;

    BannerDecoder();
    ~BannerDecoder();
    BannerDecoder(const BannerDecoder &) = delete;
    BannerDecoder &operator=(const BannerDecoder &) = delete;

    // Reads the file into memory and checks its header; false when it cannot be shown.
    bool load(const QString &path);
    // The same for a picture already in memory.
    bool open(QByteArray data);

    // Decodes the next frame and gives how long it shows, in milliseconds;
    // after the last frame of a pass comes the first again.  False when
    // there is no frame to show.
    bool next(QImage *frame, int *delay);

    // The frames of one pass; 0 before a successful open.
    int frameCount() const { return m_frameCount; }
    // The index of the frame that next() gave last.
    int frameIndex() const { return m_index; }
    // The bytes decoded since the current pass began, four a pixel a frame.
    qint64 passBytes() const { return m_passBytes; }

    // Hands the decoder to another thread: it is read on one thread at a time.
    void moveToThread(QThread *thread);

private:
    void restart();

    QByteArray m_data;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QImageReader> m_reader;
    bool m_animated = false;
    qint64 m_frameBytes = 0;
    int m_frameCount = 0;
    int m_index = -1;
    qint64 m_passBytes = 0;
};
