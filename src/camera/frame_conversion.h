#pragma once

#include <QImage>

#include <opencv2/core.hpp>

class QVideoFrame;

namespace klarvis {

// The three conversions a camera frame goes through. Pictures travel as 32-bit RGB
// (QImage::Format_RGB32, bytes B, G, R, 0xff): the worker reads what the frame's own conversion
// delivers (32-bit RGB in either byte order, or RGB888) without a repack on the GUI thread, and
// the scene graph uploads 32-bit RGB as is.

// GUI thread: the frame's picture in a layout toBgrWorkingCopy() reads directly; null when the
// frame cannot be read.
QImage frameToImage(const QVideoFrame& frame);

// Worker: the BGR working copy that adjustments and analysis modify. Honours padded rows.
cv::Mat toBgrWorkingCopy(const QImage& image);

// Worker: a picture that owns its pixels, for publishing.
QImage toSceneImage(const cv::Mat& bgr);

} // namespace klarvis
