#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Reads a banner picture file for the banner view, off the window thread.
// The file is outside input: only that one file is opened, its size and the
// picture's declared dimensions are bounded before anything is allocated,
// and only plain picture formats are accepted.
namespace BannerDecoder {

inline constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
inline constexpr qint64 MaxPixels = 4096 * 4096;
inline constexpr int MaxFrames = 500;

struct Picture
{
    QList<QImage> frames; // empty when the file cannot be shown
    QList<int> delays;    // milliseconds, one per frame
};

Picture decode(const QString &path);

} // namespace BannerDecoder
