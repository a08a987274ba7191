#pragma once

#include "camera/view_rects.h"

#include <QImage>
#include <QQuickItem>
#include <QRectF>

#include <mutex>

namespace klarvis {

// Shows the latest camera picture as one texture at full resolution and cuts the visible part
// on the graphics side. The frame, its size and generation are guarded by `m_frameMutex` (the
// render thread reads them in updatePaintNode); zoom and anchors belong to the GUI thread.
// setFrame and clearFrame may be called from any thread.
class VideoFrameItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(double anchorX READ anchorX WRITE setAnchorX NOTIFY anchorChanged)
    Q_PROPERTY(double anchorY READ anchorY WRITE setAnchorY NOTIFY anchorChanged)
    Q_PROPERTY(QRectF viewSourceRect READ viewSourceRect NOTIFY viewRectsChanged)
    Q_PROPERTY(QRectF viewDestRect READ viewDestRect NOTIFY viewRectsChanged)

public:
    explicit VideoFrameItem(QQuickItem* parent = nullptr);

    double zoom() const
    {
        return m_zoom;
    }
    void setZoom(double zoom);
    double anchorX() const
    {
        return m_anchorX;
    }
    void setAnchorX(double x);
    double anchorY() const
    {
        return m_anchorY;
    }
    void setAnchorY(double y);
    QRectF viewSourceRect() const;
    QRectF viewDestRect() const;

signals:
    void zoomChanged();
    void anchorChanged();
    void viewRectsChanged();

public slots:
    void setFrame(const QImage& frame);
    void clearFrame();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    ViewRects currentRects() const;
    void postViewRectsChanged();
    void scheduleUpdate();

    mutable std::mutex m_frameMutex;
    QImage m_frame;
    quint64 m_frameGeneration = 0;
    double m_zoom = 1.0;
    double m_anchorX = -1.0;
    double m_anchorY = -1.0;
    QSize m_frameSize{-1, -1};
};

} // namespace klarvis
