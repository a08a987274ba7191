#pragma once

#include <QRectF>
#include <QSize>

namespace klarvis {

// Which part of the frame is shown (source, frame pixels) and where in the item (destination).
struct ViewRects
{
    QRectF source;
    QRectF dest;
};

// Height-fill mapping of a frame into an item: at zoom 1 the frame fills the item's height; a
// larger zoom crops around the anchor (negative: the frame's centre), a smaller one shrinks the
// picture centred. The scale from source to destination is the same on both axes.
ViewRects computeViewRects(QSize frame, const QRectF& bounds, double zoom, double anchorX, double anchorY);

} // namespace klarvis
