#pragma once

#include "camera/picture_adjustments.h"

#include <QImage>

#include <opencv2/core.hpp>

class QVideoFrame;

namespace klarvis {

// The conversions a camera frame goes through. The GUI thread hands the video frame itself to
// the worker (implicitly shared, no pixel touched); the worker converts the camera's own layout
// (packed or planar YUV, 32-bit RGB) straight into the BGR working copy in one pass, and the
// published picture is 32-bit RGB (QImage::Format_RGB32, bytes B, G, R, 0xff), which the scene
// graph uploads without converting it.

// Worker: memory for a large picture (released with std::free), advised to come in huge pages
// where the system offers them. The first touch of an 8 MP picture then costs a few hundred page
// faults instead of thousands, which decides whether the first frames after a start keep up.
uchar* allocatePictureMemory(size_t bytes);

// Worker: the BGR working copy that adjustments and analysis modify; empty when the frame
// cannot be read. Formats without a direct conversion go through Qt's own (Jpeg, 16-bit, ...).
// `bgr` keeps its buffer when it already has the frame's size.
void toBgrWorkingCopy(const QVideoFrame& frame, cv::Mat& bgr);
cv::Mat toBgrWorkingCopy(const QVideoFrame& frame);

// Worker: the BGR working copy of a picture. Honours padded rows.
cv::Mat toBgrWorkingCopy(const QImage& image);

// Worker: a picture of the published format whose memory is already touched (opaque black).
QImage touchedScenePicture(QSize size);

// Worker: a picture that owns its pixels, for publishing. A `reuse` picture of the right size
// that nobody else holds any more lends its buffer, which spares the page faults of a fresh
// allocation per frame.
QImage toSceneImage(const cv::Mat& bgr, QImage reuse = QImage());

// Worker: the picture to publish with the picture adjustments applied, adjusted and converted in
// one pass a few rows at a time, so each band is still in the cache. With `adjustWorkingCopy`
// the working copy gets the adjusted pixels too, for whatever reads it afterwards; without, it
// keeps the camera's.
QImage toAdjustedSceneImage(cv::Mat& bgr, const ColorAdjustment& adjustment, bool adjustWorkingCopy,
                            QImage reuse = QImage());

// Worker: the picture to publish straight from the camera frame. A YUV frame (packed 4:2:2,
// NV12/NV21, I420/YV12, even size) is converted and adjusted in one pass, a few rows at a time,
// and with `fillWorkingCopy` the band's adjusted pixels go into the BGR working copy `bgr` too;
// without, `bgr` is not touched. Other frames go through the working copy as above. Null when
// the frame cannot be read.
QImage toAdjustedSceneImage(const QVideoFrame& frame, const ColorAdjustment& adjustment, cv::Mat& bgr,
                            bool fillWorkingCopy, QImage reuse = QImage());

} // namespace klarvis
