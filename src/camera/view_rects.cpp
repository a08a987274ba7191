/*
 * Turns frame size, item bounds, zoom and anchor into a source and a destination rectangle by
 * plain arithmetic, keeping no state. Below zoom 1 the whole frame is shown smaller; from 1 up the
 * source is cropped, in height by the zoom and in width once the scaled picture is at least as
 * wide as the item.
 */
#include "camera/view_rects.h"

#include <algorithm>

namespace klarvis {

namespace {

double clampLow0(double v, double upper)
{
    return v < 0.0 ? 0.0 : std::min(v, upper);
}

} // namespace

ViewRects computeViewRects(QSize frame, const QRectF& bounds, double zoom, double anchorX, double anchorY)
{
    const double fw = frame.width();
    const double fh = frame.height();
    const double bx = bounds.x();
    const double by = bounds.y();
    const double bw = bounds.width();
    const double bh = bounds.height();
    // Leaves before the divisions by fh and s, either of which could be zero.
    if (fw <= 0 || fh <= 0 || bw <= 0 || bh <= 0)
        return {QRectF(0, 0, fw, fh), bounds};

    const double ax = anchorX < 0 ? fw / 2 : anchorX;
    const double ay = anchorY < 0 ? fh / 2 : anchorY;
    const double s = bh / fh;
    const double w = s * fw * zoom;

    if (zoom < 1.0)
        return {QRectF(0, 0, fw, fh), QRectF(bx + (bw - w) / 2, by + (bh - bh * zoom) / 2, w, bh * zoom)};

    ViewRects r;
    const double sh = fh / zoom;
    const double sy = clampLow0(ay - sh / 2, std::max(0.0, fh - sh));
    if (w < bw) {
        r.source = QRectF(0, sy, fw, sh);
        r.dest = QRectF(bx + (bw - w) / 2, by, w, bh);
    } else {
        // A 1920x1080 frame in a 960x1080 item at zoom 2 gives s = 1 and w = 3840, so sw is 480
        // and sh is 540.
        const double sw = bw / (s * zoom);
        const double sx = clampLow0(ax - sw / 2, std::max(0.0, fw - sw));
        r.source = QRectF(sx, sy, sw, sh);
        r.dest = QRectF(bx, by, bw, bh);
    }
    return r;
}

} // namespace klarvis
