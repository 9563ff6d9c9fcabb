#include "bannerview.h"

#include "bannerdecoder.h"

#include <QFileInfo>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <memory>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

struct BannerView::Loaded
{
    std::unique_ptr<BannerDecoder> decoder = std::make_unique<BannerDecoder>();
    QImage first;
    int delay = 0;
    bool ok = false;
};

BannerView::BannerView(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &BannerView::nextFrame);
}

BannerView::~BannerView() = default;

int BannerView::frameCount() const
{
    return m_decoder ? m_decoder->frameCount() : (m_image.isNull() ? 0 : 1);
}

bool BannerView::playing() const
{
    return m_timer->isActive();
}

qint64 BannerView::decodedBytes() const
{
    return m_decoder ? m_decoder->passBytes() : 0;
}

void BannerView::Navigate(const QString &path)
{
    m_location = path;
    m_busy = true;
    m_broken = false;
    m_timer->stop();
    m_decoder.reset();
    m_image = {};
    m_frame = 0;
    const quint64 navigation = ++m_navigation;
    update();

    // Dir has just looked at this file; if it is gone, the page is broken at once.
    if (!QFileInfo::exists(path)) {
        Loaded none;
        finishLoading(none);
        return;
    }

    // A file on a stalled share can keep a read waiting for a long time, so
    // the window thread never reads it; the view just stays busy meanwhile.
    // Once in memory, the later frames are decoded here as they are due.
    auto result = std::make_shared<Loaded>();
    QThread *const windowThread = thread();
    QThread *reader = QThread::create([path, result, windowThread] {
        result->ok = result->decoder->load(path) && result->decoder->next(&result->first, &result->delay);
        result->decoder->moveToThread(windowThread);
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    connect(reader, &QThread::finished, this, [this, result, navigation] {
        if (navigation == m_navigation)
            finishLoading(*result);
    });
    reader->start();
}

void BannerView::finishLoading(Loaded &loaded)
{
    m_busy = false;
    m_broken = !loaded.ok;
    if (loaded.ok) {
        m_decoder = std::move(loaded.decoder);
        // The whole first frame goes now: only its seen part is kept, and
        // the loading's leftovers may outlive this call for a while.
        setFrame(std::exchange(loaded.first, QImage()), 0, loaded.delay);
#ifdef __GLIBC__
        // The decoder's buffers were freed on the reader thread, into that
        // thread's own heap, which the allocator keeps for later unless told.
        ::malloc_trim(0);
#endif
        // A still picture needs nothing more of its file.
        if (m_decoder->frameCount() < 2)
            m_decoder.reset();
    }
    play();
    update();
}

void BannerView::setFrame(const QImage &frame, int index, int delay)
{
    // Only the part of the page inside the view is ever seen, so a larger
    // frame is not kept whole.
    const QRect seen = frame.rect() & QRect(QPoint(), size() - QSize(pageOrigin().x(), pageOrigin().y()));
    m_image = seen == frame.rect() ? frame : frame.copy(seen);
    m_frame = index;
    m_delay = delay;
}

void BannerView::play()
{
    // Nothing plays where it cannot be seen: no timer runs while the window
    // is hidden or minimised.
    if (m_decoder && isVisible() && !window()->isMinimized())
        m_timer->start(m_delay);
    else
        m_timer->stop();
}

void BannerView::showEvent(QShowEvent *)
{
    play();
}

void BannerView::hideEvent(QHideEvent *)
{
    m_timer->stop();
}

void BannerView::nextFrame()
{
    QImage frame;
    int delay = 0;
    if (!m_decoder)
        return;
    if (!m_decoder->next(&frame, &delay)) {
        // The first frame decoded before: this cannot happen short of memory
        // running out; the last frame stays.
        m_decoder.reset();
        return;
    }
    setFrame(frame, m_decoder->frameIndex(), delay);
    play();
    update();
}

QPoint BannerView::pageOrigin() const
{
    // The page's content starts where the view comes into sight: the view
    // reaches beyond the window's edges, and those edges are never seen.
    return QPoint(qMax(0, -x()), qMax(0, -y()));
}

void BannerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QPoint origin = pageOrigin();
    if (!m_image.isNull()) {
        painter.drawImage(origin, m_image);
        return;
    }
    if (!m_broken)
        return;

    // The broken-picture mark: a small page with a red cross.
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page(origin.x() + 4.5, origin.y() + 4.5, 14, 16);
    QPolygonF outline;
    outline << page.topLeft() << QPointF(page.right() - 4, page.top())
            << QPointF(page.right(), page.top() + 4) << page.bottomRight() << page.bottomLeft();
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(QColor(240, 240, 240));
    painter.drawPolygon(outline);
    painter.setPen(QPen(QColor(200, 30, 30), 2));
    const QPointF c = page.center();
    painter.drawLine(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
    painter.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, -3.5));
}
