/*
 * Turns camera frames and pictures into the BGR working copy and into 32-bit pictures for the
 * scene. A YUV frame of even size goes row by row straight into the scene picture; other frames
 * pass through the working copy, filled from the mapped planes or, failing that, from Qt's own
 * picture of the frame. Scene pictures draw their memory from one place, which reuses a buffer
 * nobody else holds or allocates a new one. The matrices laid over frames and pictures own no
 * pixels, so a frame must stay mapped, and a picture alive, while they are in use.
 */
#include "camera/frame_conversion.h"

#include <QVideoFrame>

#include <opencv2/imgproc.hpp>

#include <sys/mman.h>

#include <cstdlib>
#include <optional>

namespace klarvis {

namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit RGB pictures are read as B, G, R, X bytes");

bool isBgrxLayout(QImage::Format format)
{
    // Qt defines these as 0xAARRGGBB words, which a little-endian machine stores as B, G, R, A.
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

bool isRgbxLayout(QImage::Format format)
{
    // These are defined by byte order instead, R first on every machine.
    return format == QImage::Format_RGBX8888 || format == QImage::Format_RGBA8888
        || format == QImage::Format_RGBA8888_Premultiplied;
}

// The frame's planes as matrices, valid while the frame stays mapped.
cv::Mat plane(const QVideoFrame& frame, int index, int rows, int cols, int type)
{
    // The cast is needed because cv::Mat takes no const data; these matrices are only read.
    // Passing bytesPerLine as the step skips the padding at the end of a row.
    return cv::Mat(rows, cols, type, const_cast<uchar*>(frame.bits(index)), size_t(frame.bytesPerLine(index)));
}

// True when the frame's layout has a direct conversion.
bool convertMapped(const QVideoFrame& frame, cv::Mat& bgr)
{
    const int w = frame.width();
    const int h = frame.height();
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUYV:
        cv::cvtColor(plane(frame, 0, h, w, CV_8UC2), bgr, cv::COLOR_YUV2BGR_YUYV);
        return true;
    case QVideoFrameFormat::Format_UYVY:
        cv::cvtColor(plane(frame, 0, h, w, CV_8UC2), bgr, cv::COLOR_YUV2BGR_UYVY);
        return true;
    case QVideoFrameFormat::Format_NV12:
        // The chroma plane holds one two-byte pair for each 2 x 2 block: a 1920 x 1080 frame has
        // 540 rows of 960 pairs.
        cv::cvtColorTwoPlane(plane(frame, 0, h, w, CV_8UC1), plane(frame, 1, h / 2, w / 2, CV_8UC2), bgr,
                             cv::COLOR_YUV2BGR_NV12);
        return true;
    case QVideoFrameFormat::Format_NV21:
        cv::cvtColorTwoPlane(plane(frame, 0, h, w, CV_8UC1), plane(frame, 1, h / 2, w / 2, CV_8UC2), bgr,
                             cv::COLOR_YUV2BGR_NV21);
        return true;
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12: {
        // OpenCV reads the three planes from one block: gather them when the camera pads rows.
        cv::Mat packed(h * 3 / 2, w, CV_8UC1);
        plane(frame, 0, h, w, CV_8UC1).copyTo(packed.rowRange(0, h));
        const cv::Mat u = plane(frame, 1, h / 2, w / 2, CV_8UC1);
        const cv::Mat v = plane(frame, 2, h / 2, w / 2, CV_8UC1);
        // The target headers already have the source's size and type, so copyTo writes into
        // `packed` instead of allocating. At 640 x 480 the second plane starts at byte 307200 and
        // the third at 384000, right behind it.
        u.copyTo(cv::Mat(h / 2, w / 2, CV_8UC1, packed.ptr(h)));
        v.copyTo(cv::Mat(h / 2, w / 2, CV_8UC1, packed.ptr(h) + size_t(w / 2) * size_t(h / 2)));
        // The planes were gathered in the frame's order, so for YV12 `u` holds the V samples; the
        // conversion code accounts for that.
        const bool yv12 = frame.pixelFormat() == QVideoFrameFormat::Format_YV12;
        cv::cvtColor(packed, bgr, yv12 ? cv::COLOR_YUV2BGR_YV12 : cv::COLOR_YUV2BGR_I420);
        return true;
    }
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888:
        cv::cvtColor(plane(frame, 0, h, w, CV_8UC4), bgr, cv::COLOR_BGRA2BGR);
        return true;
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888:
        cv::cvtColor(plane(frame, 0, h, w, CV_8UC4), bgr, cv::COLOR_RGBA2BGR);
        return true;
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888: {
        // mixChannels does not allocate its output, so the matrix must exist beforehand.
        bgr.create(h, w, CV_8UC3);
        // Pairs of source and target channel: the bytes lie as A, R, G, B, so 3 goes to 0 (B), 2
        // to 1 (G) and 1 to 2 (R).
        const int fromTo[] = {3, 0, 2, 1, 1, 2};
        const cv::Mat src = plane(frame, 0, h, w, CV_8UC4);
        cv::mixChannels(&src, 1, &bgr, 1, fromTo, 3);
        return true;
    }
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888: {
        bgr.create(h, w, CV_8UC3);
        const int fromTo[] = {1, 0, 2, 1, 3, 2};
        const cv::Mat src = plane(frame, 0, h, w, CV_8UC4);
        cv::mixChannels(&src, 1, &bgr, 1, fromTo, 3);
        return true;
    }
    // `bgr` is still untouched here, and the caller falls back to Qt's conversion.
    default: return false;
    }
}

} // namespace

uchar* allocatePictureMemory(size_t bytes)
{
    constexpr size_t kHugePage = size_t(2) << 20;
    // Whole huge pages, as the advice works on aligned ranges: a 1920 x 1080 picture of 4 bytes
    // per pixel, 8294400 bytes, becomes 4 pages or 8388608 bytes.
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, rounded);
    // Only a hint, so its result is ignored: the memory is usable in ordinary pages too.
    if (memory)
        ::madvise(memory, rounded, MADV_HUGEPAGE);
    return static_cast<uchar*>(memory);
}

void toBgrWorkingCopy(const QVideoFrame& source, cv::Mat& bgr)
{
    if (!source.isValid()) {
        bgr.release();
        return;
    }
    // Mapping needs a non-const frame; this copy shares the source's buffer.
    QVideoFrame frame = source;
    if (frame.map(QVideoFrame::ReadOnly)) {
        const bool converted = convertMapped(frame, bgr);
        // Only after the conversion, which reads the mapped planes, and whether or not it
        // succeeded.
        frame.unmap();
        if (converted)
            return;
    }
    // The picture overload returns a matrix of its own, so `bgr` takes over that buffer here
    // instead of being filled in place. A null picture leaves it empty.
    bgr = toBgrWorkingCopy(frame.toImage());
}

cv::Mat toBgrWorkingCopy(const QVideoFrame& frame)
{
    cv::Mat bgr;
    toBgrWorkingCopy(frame, bgr);
    return bgr;
}

cv::Mat toBgrWorkingCopy(const QImage& image)
{
    cv::Mat bgr;
    if (isBgrxLayout(image.format())) {
        // constBits() gives the pixels without detaching, so a shared picture is not copied just
        // to be read.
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
        // One level deep at most: the converted picture is RGB32 and takes the first branch, and a
        // failed conversion is null and ends with an empty matrix.
        return toBgrWorkingCopy(image.convertToFormat(QImage::Format_RGB32));
    }
    return bgr;
}

namespace {

QImage sceneBuffer(cv::Size size, QImage reuse)
{
    // isDetached() holds only when `reuse` is the sole handle, so a caller must move its picture
    // in; a copy kept elsewhere leads to a fresh buffer. A null picture fails the format test.
    const bool reusable = reuse.format() == QImage::Format_RGB32 && reuse.width() == size.width
        && reuse.height() == size.height && reuse.isDetached();
    if (reusable)
        return reuse;
    const qsizetype bytesPerLine = qsizetype(size.width) * 4;
    uchar* memory = allocatePictureMemory(size_t(bytesPerLine) * size_t(size.height));
    // QImage's own allocation is the second try and may yield a null picture, which callers test
    // for.
    if (!memory)
        return QImage(size.width, size.height, QImage::Format_RGB32);
    // The picture does not copy the memory; its last handle to go calls the cleanup function,
    // which frees it.
    return QImage(
        memory, size.width, size.height, bytesPerLine, QImage::Format_RGB32, [](void* m) { std::free(m); }, memory);
}

cv::Mat wrap(QImage& scene)
{
    // bits() detaches a shared picture, so wrap it before handing out copies.
    return cv::Mat(scene.height(), scene.width(), CV_8UC4, scene.bits(), size_t(scene.bytesPerLine()));
}

} // namespace

QImage touchedScenePicture(QSize size)
{
    QImage picture = sceneBuffer(cv::Size(size.width(), size.height()), QImage());
    picture.fill(0xff000000u);
    return picture;
}

QImage toSceneImage(const cv::Mat& bgr, QImage reuse)
{
    QImage out = sceneBuffer(bgr.size(), std::move(reuse));
    if (out.isNull())
        return out;
    cv::Mat wrapped = wrap(out);
    // `wrapped` already has the size and type of the result, so cvtColor keeps its memory and the
    // pixels land in `out`. The fourth byte becomes 255.
    cv::cvtColor(bgr, wrapped, cv::COLOR_BGR2BGRA);
    return out;
}

namespace {

constexpr int kBandRows = 8;

// Runs `work` on every band of a few rows, in parallel: a band's pixels stay in the cache from
// the first step to the last.
template <typename Work>
void forEachBand(int rows, const Work& work)
{
    // Rounded up, and the last band is cut to the rows left: 20 rows give 3 bands, the last from
    // 16 to 20.
    const int bands = (rows + kBandRows - 1) / kBandRows;
    // Bands run at the same time in any order, so `work` may write only to its own rows. The call
    // returns when all are done.
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            work(cv::Range(i * kBandRows, std::min(rows, (i + 1) * kBandRows)));
    });
}

// Where a mapped YUV frame keeps a row's samples: plane and first byte of each.
struct YuvPlanes
{
    YuvLayout layout = YuvLayout::Planar;
    int lumaPlane = 0;
    int lumaOffset = 0;
    int uPlane = 0;
    int uOffset = 0;
    int vPlane = 0;
    int vOffset = 0;
    // 4:2:0: one chroma row for every two rows.
    bool halfHeightChroma = false;
};

std::optional<YuvPlanes> yuvPlanes(QVideoFrameFormat::PixelFormat format)
{
    using enum YuvLayout;
    switch (format) {
    // Two pixels share four bytes, Y U Y V here and U Y V Y below; the offsets name the first of
    // each kind, and fields left out stay 0.
    case QVideoFrameFormat::Format_YUYV: return YuvPlanes{.layout = Packed, .uOffset = 1, .vOffset = 3};
    case QVideoFrameFormat::Format_UYVY: return YuvPlanes{.layout = Packed, .lumaOffset = 1, .vOffset = 2};
    // U and V alternate in plane 1, U first in NV12 and V first in NV21.
    case QVideoFrameFormat::Format_NV12:
        return YuvPlanes{.layout = SemiPlanar, .uPlane = 1, .vPlane = 1, .vOffset = 1, .halfHeightChroma = true};
    case QVideoFrameFormat::Format_NV21:
        return YuvPlanes{.layout = SemiPlanar, .uPlane = 1, .uOffset = 1, .vPlane = 1, .halfHeightChroma = true};
    case QVideoFrameFormat::Format_YUV420P:
        return YuvPlanes{.layout = Planar, .uPlane = 1, .vPlane = 2, .halfHeightChroma = true};
    // Same layout as YUV420P, but V is stored before U.
    case QVideoFrameFormat::Format_YV12:
        return YuvPlanes{.layout = Planar, .uPlane = 2, .vPlane = 1, .halfHeightChroma = true};
    default: return std::nullopt;
    }
}

const uchar* sample(const QVideoFrame& frame, int plane, int row, int offset)
{
    return frame.bits(plane) + size_t(row) * size_t(frame.bytesPerLine(plane)) + offset;
}

} // namespace

QImage toAdjustedSceneImage(const QVideoFrame& source, const ColorAdjustment& adjustment, cv::Mat& bgr,
                            bool fillWorkingCopy, QImage reuse)
{
    const std::optional<YuvPlanes> yuv = yuvPlanes(source.pixelFormat());
    const int w = source.width();
    const int h = source.height();
    QVideoFrame frame = source;
    // Mapping comes last in the test, so the fallback starts with nothing to unmap. Odd sizes go
    // there too, as a chroma sample spans two columns.
    if (!yuv || w % 2 != 0 || h % 2 != 0 || w <= 0 || h <= 0 || !frame.map(QVideoFrame::ReadOnly)) {
        toBgrWorkingCopy(source, bgr);
        if (bgr.empty())
            return {};
        return toAdjustedSceneImage(bgr, adjustment, fillWorkingCopy, std::move(reuse));
    }
    QImage out = sceneBuffer(cv::Size(w, h), std::move(reuse));
    if (!out.isNull()) {
        // Allocated before the bands start, since they all write into this one buffer.
        if (fillWorkingCopy)
            bgr.create(h, w, CV_8UC3);
        cv::Mat wrapped = wrap(out);
        forEachBand(h, [&](const cv::Range& rows) {
            for (int row = rows.start; row < rows.end; ++row) {
                // Rows 4 and 5 both read chroma row 2 in a 4:2:0 frame.
                const int chromaRow = yuv->halfHeightChroma ? row / 2 : row;
                convertYuvRow(yuv->layout, sample(frame, yuv->lumaPlane, row, yuv->lumaOffset),
                              sample(frame, yuv->uPlane, chromaRow, yuv->uOffset),
                              sample(frame, yuv->vPlane, chromaRow, yuv->vOffset), w, adjustment,
                              wrapped.ptr<std::uint32_t>(row));
            }
            if (fillWorkingCopy) {
                cv::Mat band = bgr.rowRange(rows);
                // Taken from the finished picture, so the adjustment is computed once for both.
                cv::cvtColor(wrapped.rowRange(rows), band, cv::COLOR_BGRA2BGR);
            }
        });
    }
    // Reached without a picture as well, so the mapping is released either way; no band is still
    // reading by now.
    frame.unmap();
    return out;
}

QImage toAdjustedSceneImage(cv::Mat& bgr, const ColorAdjustment& adjustment, bool adjustWorkingCopy, QImage reuse)
{
    // With nothing to adjust, the working copy already holds the right pixels, whatever
    // `adjustWorkingCopy` says.
    if (adjustment.neutral())
        return toSceneImage(bgr, std::move(reuse));
    QImage out = sceneBuffer(bgr.size(), std::move(reuse));
    if (out.isNull())
        return out;
    const cv::Mat wrapped = wrap(out);
    // The band of the published picture is adjusted (its pixels are one word each, which the
    // adjustment handles best) and, where asked, copied back into the working copy while both
    // are cached.
    forEachBand(bgr.rows, [&](const cv::Range& rows) {
        cv::Mat source = bgr.rowRange(rows);
        cv::Mat scene = wrapped.rowRange(rows);
        cv::cvtColor(source, scene, cv::COLOR_BGR2BGRA);
        applyColorAdjustments(scene, adjustment);
        if (adjustWorkingCopy)
            cv::cvtColor(scene, source, cv::COLOR_BGRA2BGR);
    });
    return out;
}

} // namespace klarvis
