#include "bannerview.h"

#include <QFileInfo>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <memory>

BannerView::BannerView(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &BannerView::nextFrame);
}

void BannerView::Navigate(const QString &path)
{
    m_location = path;
    m_busy = true;
    m_broken = false;
    m_timer->stop();
    m_picture = {};
    m_frame = 0;
    const quint64 navigation = ++m_navigation;
    update();

    // Dir has just looked at this file; if it is gone, the page is broken at once.
    if (!QFileInfo::exists(path)) {
        show({});
        return;
    }

    // A file on a stalled share can keep a read waiting for a long time, so
    // the window thread never reads it; the view just stays busy meanwhile.
    auto result = std::make_shared<BannerDecoder::Picture>();
    QThread *reader = QThread::create([path, result] { *result = BannerDecoder::decode(path); });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    connect(reader, &QThread::finished, this, [this, result, navigation] {
        if (navigation == m_navigation)
            show(std::move(*result));
    });
    reader->start();
}

void BannerView::show(BannerDecoder::Picture picture)
{
    m_picture = std::move(picture);
    m_broken = m_picture.frames.isEmpty();
    m_frame = 0;
    m_busy = false;
    if (m_picture.frames.size() > 1)
        m_timer->start(m_picture.delays.first());
    update();
}

void BannerView::nextFrame()
{
    m_frame = (m_frame + 1) % int(m_picture.frames.size());
    m_timer->start(m_picture.delays.at(m_frame));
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
    if (!m_picture.frames.isEmpty()) {
        painter.drawImage(origin, m_picture.frames.at(m_frame));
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
