#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class BannerDecoder;
class QTimer;

// Stands in for the web browser of the banner band: it opens a local picture
// file by its path and says whether it is still loading.  The file is read
// and its first frame decoded off the window thread; an animated GIF plays,
// decoded frame by frame, while the window can be seen, other pictures stand
// still, and a file that cannot be shown gets a blank page with a small
// broken-picture mark, as a browser shows it.
class BannerView : public QWidget
{
    Q_OBJECT
public:
    explicit BannerView(QWidget *parent = nullptr);
    ~BannerView() override;

    void Navigate(const QString &path);
    bool Busy() const { return m_busy; }

    QString location() const { return m_location; }
    bool broken() const { return m_broken; }
    int frameCount() const;
    int currentFrame() const { return m_frame; }
    bool playing() const;
    // The bytes the picture's decoder has decoded in its current pass.
    qint64 decodedBytes() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Loaded;
    void finishLoading(Loaded &loaded);
    void setFrame(const QImage &frame, int index, int delay);
    void play();
    void nextFrame();
    QPoint pageOrigin() const;

    QTimer *const m_timer;
    QString m_location;
    bool m_busy = false;
    bool m_broken = false;
    quint64 m_navigation = 0;
    std::unique_ptr<BannerDecoder> m_decoder;
    QImage m_image;
    int m_frame = 0;
    int m_delay = 0;
};
