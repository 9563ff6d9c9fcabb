#pragma once

#include "bannerdecoder.h"

#include <QWidget>

class QTimer;

// Stands in for the web browser of the banner band: it opens a local picture
// file by its path and says whether it is still loading.  The file is read
// and decoded off the window thread; an animated GIF plays, other pictures
// stand still, and a file that cannot be shown gets a blank page with a
// small broken-picture mark, as a browser shows it.
class BannerView : public QWidget
{
    Q_OBJECT
public:
    explicit BannerView(QWidget *parent = nullptr);

    void Navigate(const QString &path);
    bool Busy() const { return m_busy; }

    QString location() const { return m_location; }
    bool broken() const { return m_broken; }
    int frameCount() const { return int(m_picture.frames.size()); }
    int currentFrame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void show(BannerDecoder::Picture picture);
    void nextFrame();
    QPoint pageOrigin() const;

    QTimer *const m_timer;
    QString m_location;
    bool m_busy = false;
    bool m_broken = false;
    quint64 m_navigation = 0;
    BannerDecoder::Picture m_picture;
    int m_frame = 0;
};
