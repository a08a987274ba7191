#include "camera/frame_conversion.h"

#include <QVideoFrame>

#include <opencv2/imgproc.hpp>

namespace klarvis {

namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit RGB pictures are read as B, G, R, X bytes");

bool isBgrxLayout(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

bool isRgbxLayout(QImage::Format format)
{
    return format == QImage::Format_RGBX8888 || format == QImage::Format_RGBA8888
        || format == QImage::Format_RGBA8888_Premultiplied;
}

} // namespace

QImage frameToImage(const QVideoFrame& frame)
{
    // Qt's own conversion dereferences the buffer of an empty frame.
    if (!frame.isValid())
        return {};
    QImage image = frame.toImage();
    if (image.isNull() || isBgrxLayout(image.format()) || isRgbxLayout(image.format())
        || image.format() == QImage::Format_RGB888)
        return image;
    return std::move(image).convertToFormat(QImage::Format_RGB32);
}

cv::Mat toBgrWorkingCopy(const QImage& image)
{
    cv::Mat bgr;
    if (isBgrxLayout(image.format())) {
        const cv::Mat wrapped(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                              size_t(image.bytesPerLine()));
        cv::cvtColor(wrapped, bgr, cv::COLOR_BGRA2BGR);
    } else if (isRgbxLayout(image.format())) {
        const cv::Mat wrapped(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                              size_t(image.bytesPerLine()));
        cv::cvtColor(wrapped, bgr, cv::COLOR_RGBA2BGR);
    } else if (image.format() == QImage::Format_RGB888) {
        const cv::Mat wrapped(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.constBits()),
                              size_t(image.bytesPerLine()));
        cv::cvtColor(wrapped, bgr, cv::COLOR_RGB2BGR);
    } else if (!image.isNull()) {
        return toBgrWorkingCopy(image.convertToFormat(QImage::Format_RGB32));
    }
    return bgr;
}

QImage toSceneImage(const cv::Mat& bgr)
{
    QImage out(bgr.cols, bgr.rows, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    cv::Mat wrapped(out.height(), out.width(), CV_8UC4, out.bits(), size_t(out.bytesPerLine()));
    cv::cvtColor(bgr, wrapped, cv::COLOR_BGR2BGRA);
    return out;
}

} // namespace klarvis
