/*
 * Shows camera pictures in the Qt Quick scene graph. setFrame and clearFrame change the stored
 * picture under `m_frameMutex`, raise its generation number and request an update; updatePaintNode
 * later copies both under the same lock and renews the texture only if the number differs from the
 * node's. With an RHI backend the picture waits in FrameTexture until commitTextureOperations
 * uploads it, otherwise the window makes a new texture for it. Zoom, anchors and item size change
 * only the rectangles, not the texture.
 */
#include "camera/video_frame_item.h"

#include <QThread>

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QtGui/private/qrhi_p.h>

#include <algorithm>
#include <utility>

namespace klarvis {

namespace {

// One camera picture's texture, kept from frame to frame while the size stays: each new picture
// is written into the same storage. A texture made anew per frame costs a fresh multi-megabyte
// block of graphics memory every time, which a software renderer clears page by page.
class FrameTexture : public QSGTexture
{
public:
    explicit FrameTexture(QSize size)
        : m_size(size)
    {
    }
    ~FrameTexture() override
    {
        delete m_texture;
    }

    // The next picture to write into the storage; a picture of another size needs another texture.
    void setPicture(const QImage& picture)
    {
        m_picture = picture;
    }

    qint64 comparisonKey() const override
    {
        // The key stands for the storage, not the picture in it, so it stays the same while
        // pictures change.
        return qint64(reinterpret_cast<quintptr>(this));
    }
    QRhiTexture* rhiTexture() const override
    {
        // Null until the first commit has created the storage.
        return m_texture;
    }
    QSize textureSize() const override
    {
        return m_size;
    }
    bool hasAlphaChannel() const override
    {
        // Reported as opaque, so the picture can be drawn without blending.
        return false;
    }
    bool hasMipmaps() const override
    {
        return false;
    }

    void commitTextureOperations(QRhi* rhi, QRhiResourceUpdateBatch* resourceUpdates) override
    {
        // No new picture waits when, for example, only the zoom changed; the storage then keeps
        // its content.
        if (m_picture.isNull())
            return;
        // Taking the picture out means it is uploaded once and this object holds on to no pixels
        // afterwards.
        QImage picture = std::exchange(m_picture, QImage());
        if (!m_texture) {
            // 32-bit pictures go up as they are where the graphics side takes their byte order.
            m_bgra = rhi->isTextureFormatSupported(QRhiTexture::BGRA8);
            m_texture = rhi->newTexture(m_bgra ? QRhiTexture::BGRA8 : QRhiTexture::RGBA8, m_size);
            if (!m_texture->create()) {
                // Back to null, so that the next picture tries to create the storage again.
                delete m_texture;
                m_texture = nullptr;
                return;
            }
        }
        const QImage::Format f = picture.format();
        // These formats already have the texture's byte order; Format_RGB32, for one, lies in
        // memory as B, G, R, X on little-endian machines. Others are converted first.
        const bool fits = m_bgra ? f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied
                                 : f == QImage::Format_RGBX8888 || f == QImage::Format_RGBA8888_Premultiplied;
        if (!fits)
            picture.convertTo(m_bgra ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGBA8888_Premultiplied);
        resourceUpdates->uploadTexture(m_texture, picture);
    }

private:
    QSize m_size;
    QImage m_picture;
    QRhiTexture* m_texture = nullptr;
    bool m_bgra = true;
};

class VideoFrameNode : public QSGSimpleTextureNode
{
public:
    VideoFrameNode()
    {
        setFiltering(QSGTexture::Linear);
    }
    ~VideoFrameNode() override
    {
        // The base class does not own its texture unless told to, so this node deletes it; setting
        // setOwnsTexture as well would delete it twice.
        delete texture();
    }

    void replaceTexture(QSGTexture* texture)
    {
        QSGTexture* old = this->texture();
        setTexture(texture);
        // Deleted only after the node points at the new texture. Passing the current texture again
        // must not destroy it.
        if (old != texture)
            delete old;
    }
    quint64 generation() const
    {
        return m_generation;
    }
    void setGeneration(quint64 generation)
    {
        m_generation = generation;
    }

private:
    // The generation of the picture last handed to the texture.
    quint64 m_generation = 0;
};

} // namespace

VideoFrameItem::VideoFrameItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode.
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
    // Limited before the comparison, so a zoom of 0 or less becomes 0.01 and repeating it sends no
    // further signals.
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
    // Queued, so the signal is emitted on the item's own thread even if setFrame runs on another.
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
        // Clearing twice sends the signal once: the second call finds the size already invalid.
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
        // QImage shares its pixels, so this copy is cheap and the lock is held only briefly.
        frame = m_frame;
        generation = m_frameGeneration;
    }
    auto* node = static_cast<VideoFrameNode*>(oldNode);
    if (frame.isNull() || !window()) {
        // An item that returns null has to delete its old node itself.
        delete node;
        return nullptr;
    }
    if (!node)
        node = new VideoFrameNode;
    if (node->generation() != generation) {
        if (QSGRendererInterface::isApiRhiBased(window()->rendererInterface()->graphicsApi())) {
            auto* texture = dynamic_cast<FrameTexture*>(node->texture());
            // A new node has no texture yet, so the cast gives null and the storage is made here,
            // as it is after a change of picture size.
            if (!texture || texture->textureSize() != frame.size()) {
                texture = new FrameTexture(frame.size());
                texture->setFiltering(QSGTexture::Linear);
                node->replaceTexture(texture);
            }
            texture->setPicture(frame);
            // The texture pointer stays the same when the storage is reused, so the node has to be
            // marked for the renderer to notice the new picture.
            node->markDirty(QSGNode::DirtyMaterial);
        } else {
            // The software renderer draws the picture itself, with nothing to keep between frames.
            QSGTexture* texture = window()->createTextureFromImage(frame);
            if (!texture) {
                delete node;
                return nullptr;
            }
            texture->setFiltering(QSGTexture::Linear);
            node->replaceTexture(texture);
        }
        node->setGeneration(generation);
    }
    // Zoom and anchors need no lock, as Qt blocks the GUI thread while updatePaintNode runs. The
    // size comes from the copied frame, since `m_frameSize` may already belong to a later picture.
    const ViewRects rects = computeViewRects(frame.size(), boundingRect(), m_zoom, m_anchorX, m_anchorY);
    node->setRect(rects.dest);
    node->setSourceRect(rects.source);
    return node;
}

} // namespace klarvis
