#include "camera/video_frame_item.h"

#include <QThread>

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

#include <algorithm>

namespace klarvis {

namespace {

class VideoFrameNode : public QSGSimpleTextureNode
{
public:
    VideoFrameNode()
    {
        setFiltering(QSGTexture::Linear);
    }
    ~VideoFrameNode() override
    {
        delete texture();
    }

    void replaceTexture(QSGTexture* texture, quint64 generation)
    {
        QSGTexture* old = this->texture();
        setTexture(texture);
        delete old;
        m_generation = generation;
    }
    quint64 generation() const
    {
        return m_generation;
    }

private:
    quint64 m_generation = 0;
};

} // namespace

VideoFrameItem::VideoFrameItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

ViewRects VideoFrameItem::currentRects() const
{
    QSize size;
    {
        std::lock_guard lock(m_frameMutex);
        size = m_frameSize;
    }
    return computeViewRects(size, boundingRect(), m_zoom, m_anchorX, m_anchorY);
}

QRectF VideoFrameItem::viewSourceRect() const
{
    return currentRects().source;
}

QRectF VideoFrameItem::viewDestRect() const
{
    return currentRects().dest;
}

void VideoFrameItem::setZoom(double zoom)
{
    zoom = std::max(0.01, zoom);
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    emit zoomChanged();
    emit viewRectsChanged();
    update();
}

void VideoFrameItem::setAnchorX(double x)
{
    if (qFuzzyCompare(x, m_anchorX))
        return;
    m_anchorX = x;
    emit anchorChanged();
    emit viewRectsChanged();
    update();
}

void VideoFrameItem::setAnchorY(double y)
{
    if (qFuzzyCompare(y, m_anchorY))
        return;
    m_anchorY = y;
    emit anchorChanged();
    emit viewRectsChanged();
    update();
}

void VideoFrameItem::postViewRectsChanged()
{
    QMetaObject::invokeMethod(this, &VideoFrameItem::viewRectsChanged, Qt::QueuedConnection);
}

// The scene graph may only be told of a change on the item's own thread.
void VideoFrameItem::scheduleUpdate()
{
    if (QThread::currentThread() == thread())
        update();
    else
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
}

void VideoFrameItem::setFrame(const QImage& frame)
{
    bool sizeChanged = false;
    {
        std::lock_guard lock(m_frameMutex);
        m_frame = frame;
        ++m_frameGeneration;
        if (frame.size() != m_frameSize) {
            m_frameSize = frame.size();
            sizeChanged = true;
        }
    }
    if (sizeChanged)
        postViewRectsChanged();
    scheduleUpdate();
}

void VideoFrameItem::clearFrame()
{
    bool hadSize = false;
    {
        std::lock_guard lock(m_frameMutex);
        m_frame = QImage();
        ++m_frameGeneration;
        if (m_frameSize.width() >= 1 && m_frameSize.height() >= 1) {
            m_frameSize = QSize(-1, -1);
            hadSize = true;
        }
    }
    if (hadSize)
        postViewRectsChanged();
    scheduleUpdate();
}

void VideoFrameItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        emit viewRectsChanged();
        update();
    }
}

QSGNode* VideoFrameItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QImage frame;
    quint64 generation = 0;
    {
        std::lock_guard lock(m_frameMutex);
        frame = m_frame;
        generation = m_frameGeneration;
    }
    auto* node = static_cast<VideoFrameNode*>(oldNode);
    if (frame.isNull() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new VideoFrameNode;
    if (node->generation() != generation) {
        QSGTexture* texture = window()->createTextureFromImage(frame);
        if (!texture) {
            delete node;
            return nullptr;
        }
        texture->setFiltering(QSGTexture::Linear);
        node->replaceTexture(texture, generation);
    }
    const ViewRects rects = computeViewRects(frame.size(), boundingRect(), m_zoom, m_anchorX, m_anchorY);
    node->setRect(rects.dest);
    node->setSourceRect(rects.source);
    return node;
}

} // namespace klarvis
