/*
 * Checks the conversion of images and camera frames to an 8-bit BGR working copy and on to RGB32
 * pictures, with and without colour adjustments. Helpers build synthetic images and hand-packed
 * frames whose pixels are known, and the tests compare what comes out of the conversions with
 * them. The simple tests go from source to working copy to picture. The one-pass tests take the
 * same route in separate steps, adjusting the working copy in between, as their reference and
 * demand identical pixels. Frames are mapped, filled and unmapped before a conversion reads them.
 */
#include "camera/frame_conversion.h"

#include "fixtures/video_frames.h"

#include <QTest>

#include <opencv2/imgproc.hpp>

#include <iterator>
#include <vector>

using namespace klarvis;
using namespace klarvis::test;

namespace {

// Each channel follows a different slope, so swapped channels, shifted columns or wrong row
// strides change the picture: pixel (100, 10) is red 300 % 256 = 44, green 50, blue 110. The
// pixels are set in RGB32 and converted last, so a format with fewer bits has already lost its
// precision in the returned image.
QImage pattern(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 3) % 256, (y * 5) % 256, (x + y) % 256));
    }
    return image.convertToFormat(format);
}

// One colour as raw Y, U and V bytes, in the order the table below initialises them.
struct Yuv
{
    uchar y, u, v;
};

// Colours the one-pass conversion must get right whatever the settings: greys from black to
// white and beyond the video range, saturated primaries and secondaries, near-black and
// near-white with a trace of colour, and chroma at its extremes.
const Yuv kColours[] = {
    {16, 128, 128}, {0, 128, 128},  {126, 128, 128}, {235, 128, 128}, {255, 128, 128},                  // greys
    {81, 90, 240},  {145, 54, 34},  {41, 240, 110},  {210, 16, 146},  {170, 166, 16},  {106, 202, 222}, // primaries
    {17, 129, 127}, {20, 120, 136}, {234, 126, 131}, {250, 140, 118}, // near-black, near-white
    {128, 0, 255},  {128, 255, 0},  {16, 255, 255},  {255, 0, 0},     // chroma extremes
};

// A frame in the given YUV layout whose rows start with the colour table, pair by pair, and go
// on with random samples; 4:2:0 layouts repeat the colours on every chroma row.
QVideoFrame yuvFrame(QVideoFrameFormat::PixelFormat pixelFormat, QSize size)
{
    // Width and height must be even for the 4:2:0 layouts, and the width for the packed ones,
    // because one chroma sample serves two columns and w / 2 and h / 2 round down.
    const int w = size.width(), h = size.height();
    const bool planar420 =
        pixelFormat != QVideoFrameFormat::Format_YUYV && pixelFormat != QVideoFrameFormat::Format_UYVY;
    const int chromaRows = planar420 ? h / 2 : h;
    cv::Mat luma(h, w, CV_8UC1), u(chromaRows, w / 2, CV_8UC1), v(chromaRows, w / 2, CV_8UC1);
    // The seed depends on the size alone, so a failing case fails again with the same samples; 64
    // x 22 gives 64 * 7919 + 22 = 506838.
    cv::RNG rng(w * 7919 + h);
    // The upper bound is exclusive, so samples cover 0 to 255, including values outside the video
    // range.
    rng.fill(luma, cv::RNG::UNIFORM, 0, 256);
    rng.fill(u, cv::RNG::UNIFORM, 0, 256);
    rng.fill(v, cv::RNG::UNIFORM, 0, 256);
    // Both pixels of a pair get the same luma since they share one chroma sample, which makes the
    // pair a single colour. The 19 colours take 38 columns, so a width of 64 leaves 26 random
    // columns, while a width of 2 holds only the first colour.
    for (int pair = 0; pair < std::min(int(std::size(kColours)), w / 2); ++pair) {
        for (int row = 0; row < h; ++row)
            luma.at<uchar>(row, 2 * pair) = luma.at<uchar>(row, 2 * pair + 1) = kColours[pair].y;
        for (int row = 0; row < chromaRows; ++row) {
            u.at<uchar>(row, pair) = kColours[pair].u;
            v.at<uchar>(row, pair) = kColours[pair].v;
        }
    }
    QVideoFrame frame(QVideoFrameFormat(size, pixelFormat));
    frame.map(QVideoFrame::WriteOnly);
    // Rows may be padded, so each address comes from the plane's own bytesPerLine rather than from
    // the width. The pointers are valid only while the frame is mapped.
    auto line = [&](int plane, int row) { return frame.bits(plane) + row * frame.bytesPerLine(plane); };
    for (int row = 0; row < h; ++row) {
        // In 4:2:0 two picture rows share a chroma row: rows 4 and 5 both read chroma row 2.
        const int c = planar420 ? row / 2 : row;
        for (int pair = 0; pair < w / 2; ++pair) {
            const uchar y0 = luma.at<uchar>(row, 2 * pair), y1 = luma.at<uchar>(row, 2 * pair + 1);
            const uchar cu = u.at<uchar>(c, pair), cv = v.at<uchar>(c, pair);
            // A packed pair takes four bytes, two luma and one of each chroma, so pair 3 starts at
            // byte 12.
            uchar* packed = line(0, row) + 4 * pair;
            switch (pixelFormat) {
            case QVideoFrameFormat::Format_YUYV:
                packed[0] = y0;
                packed[1] = cu;
                packed[2] = y1;
                packed[3] = cv;
                break;
            case QVideoFrameFormat::Format_UYVY:
                packed[0] = cu;
                packed[1] = y0;
                packed[2] = cv;
                packed[3] = y1;
                break;
            default:
                line(0, row)[2 * pair] = y0;
                line(0, row)[2 * pair + 1] = y1;
                // Chroma is written on even rows only, since the odd row below shares it. The
                // break leaves the switch, not the loop over the pairs.
                if (row % 2 != 0)
                    break;
                if (pixelFormat == QVideoFrameFormat::Format_NV12 || pixelFormat == QVideoFrameFormat::Format_NV21) {
                    // Both layouts interleave chroma in plane 1 and differ only in which sample
                    // comes first: U in NV12, V in NV21.
                    const bool nv12 = pixelFormat == QVideoFrameFormat::Format_NV12;
                    line(1, c)[2 * pair] = nv12 ? cu : cv;
                    line(1, c)[2 * pair + 1] = nv12 ? cv : cu;
                } else {
                    // Here each chroma sample has a plane of its own: I420 stores U in plane 1 and
                    // V in plane 2, YV12 the other way round.
                    const bool i420 = pixelFormat == QVideoFrameFormat::Format_YUV420P;
                    line(i420 ? 1 : 2, c)[pair] = cu;
                    line(i420 ? 2 : 1, c)[pair] = cv;
                }
                break;
            }
        }
    }
    // The write mapping has to end before the conversion can map the frame for reading.
    frame.unmap();
    return frame;
}

// Largest difference per channel (blue, green, red) between two pictures of one size.
cv::Vec3d channelDifference(const cv::Mat& a, const cv::Mat& b)
{
    // absdiff gives the magnitude without wrapping, where a plain subtraction of unsigned bytes
    // would lose the sign.
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    std::vector<cv::Mat> planes;
    cv::split(diff, planes);
    // Starts at zero, and each element then receives the maximum of its own plane; the minimum is
    // not asked for.
    cv::Vec3d most;
    for (int c = 0; c < 3; ++c)
        cv::minMaxLoc(planes[size_t(c)], nullptr, &most[c]);
    return most;
}

// Expects a picture with four bytes per pixel in B, G, R, X order, as RGB32 has on little-endian
// machines. The first matrix only borrows the picture's memory, and the const_cast is there
// because the constructor takes a non-const pointer; the data is only read. cvtColor writes to a
// matrix of its own, so the result outlives the picture.
cv::Mat bgrOf(const QImage& picture)
{
    const cv::Mat wrapped(picture.height(), picture.width(), CV_8UC4, const_cast<uchar*>(picture.constBits()),
                          size_t(picture.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(wrapped, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data, so the two names must change together.
class TestFrameConversion : public QObject
{
    Q_OBJECT

private slots:
    void workingCopy_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");

        // 641 pixels take 1923 bytes, and QImage aligns rows to four bytes, which makes them 1924.
        // Code that assumed tightly packed rows would drift by a byte per row.
        QTest::newRow("RGB888, padded rows") << QSize(641, 7) << QImage::Format_RGB888;
        QTest::newRow("RGB888, width 1") << QSize(1, 3) << QImage::Format_RGB888;
        QTest::newRow("RGB32") << QSize(643, 5) << QImage::Format_RGB32;
        // The pattern is opaque, so premultiplying leaves its colours as they are.
        QTest::newRow("ARGB32 premultiplied") << QSize(20, 4) << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("RGBX8888") << QSize(33, 3) << QImage::Format_RGBX8888;
        QTest::newRow("RGB16 is converted") << QSize(9, 9) << QImage::Format_RGB16;
    }

    void workingCopy()
    {
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        const QImage source = pattern(size.width(), size.height(), format);
        // Checks the case itself: without padding at the end of the rows, it would no longer
        // exercise the row stride.
        if (format == QImage::Format_RGB888)
            QVERIFY(size.width() == 1 || source.bytesPerLine() > size.width() * 3);
        const cv::Mat bgr = toBgrWorkingCopy(source);
        QCOMPARE(bgr.type(), CV_8UC3);
        QCOMPARE(bgr.cols, size.width());
        QCOMPARE(bgr.rows, size.height());
        const QImage back = toSceneImage(bgr);
        QCOMPARE(back.format(), QImage::Format_RGB32);
        // The reference comes from the converted source and not from the original pattern, because
        // RGB16 has already dropped low bits before the working copy is made.
        QCOMPARE(back, source.convertToFormat(QImage::Format_RGB32));
    }

    void packedRgbFrames_data()
    {
        QTest::addColumn<QVideoFrameFormat::PixelFormat>("pixelFormat");
        QTest::addColumn<QSize>("size");
        QTest::newRow("BGRX") << QVideoFrameFormat::Format_BGRX8888 << QSize(65, 9);
        QTest::newRow("BGRA odd width") << QVideoFrameFormat::Format_BGRA8888 << QSize(641, 3);
        QTest::newRow("XRGB") << QVideoFrameFormat::Format_XRGB8888 << QSize(17, 4);
        QTest::newRow("RGBX") << QVideoFrameFormat::Format_RGBX8888 << QSize(17, 4);
        QTest::newRow("XBGR") << QVideoFrameFormat::Format_XBGR8888 << QSize(17, 4);
        // Format_Invalid is only a marker here: it makes the test build the frame with
        // videoFrameFromImage instead of packing bytes by hand.
        QTest::newRow("RGB16 through Qt") << QVideoFrameFormat::Format_Invalid << QSize(9, 9);
    }

    void packedRgbFrames()
    {
        QFETCH(QVideoFrameFormat::PixelFormat, pixelFormat);
        QFETCH(QSize, size);
        const QImage source = pattern(size.width(), size.height(), QImage::Format_RGB32);
        QVideoFrame frame;
        if (pixelFormat == QVideoFrameFormat::Format_Invalid) {
            frame = videoFrameFromImage(source);
        } else {
            frame = QVideoFrame(QVideoFrameFormat(size, pixelFormat));
            // QVERIFY returns from the test on failure, so the loops below never write through the
            // pointers of an unmapped frame.
            QVERIFY(frame.map(QVideoFrame::WriteOnly));
            for (int y = 0; y < size.height(); ++y) {
                uchar* out = frame.bits(0) + y * frame.bytesPerLine(0);
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb p = source.pixel(x, y);
                    const uchar r = uchar(qRed(p)), g = uchar(qGreen(p)), b = uchar(qBlue(p));
                    uchar* px = out + x * 4;
                    // The format names give the byte order in memory, so the cases write single
                    // bytes instead of a 32-bit QRgb, whose layout depends on the machine. The
                    // unused or alpha byte is 255, which keeps the BGRA frame opaque.
                    switch (pixelFormat) {
                    case QVideoFrameFormat::Format_XRGB8888:
                        px[0] = 255;
                        px[1] = r;
                        px[2] = g;
                        px[3] = b;
                        break;
                    case QVideoFrameFormat::Format_RGBX8888:
                        px[0] = r;
                        px[1] = g;
                        px[2] = b;
                        px[3] = 255;
                        break;
                    case QVideoFrameFormat::Format_XBGR8888:
                        px[0] = 255;
                        px[1] = b;
                        px[2] = g;
                        px[3] = r;
                        break;
                    // Serves both BGRX and BGRA, which differ only in the meaning of the fourth
                    // byte.
                    default:
                        px[0] = b;
                        px[1] = g;
                        px[2] = r;
                        px[3] = 255;
                        break;
                    }
                }
            }
            frame.unmap();
        }
        // The source is RGB32 like the scene image, so the two can be compared directly, and
        // exactly, as no colour arithmetic is involved.
        QCOMPARE(toSceneImage(toBgrWorkingCopy(frame)), source);
    }

    void yuvFrames_data()
    {
        QTest::addColumn<QVideoFrameFormat::PixelFormat>("pixelFormat");
        QTest::addColumn<QColor>("expected");
        // Y 81, U 90, V 240 is red in studio-range BT.601; Y 235 with neutral chroma is white.
        QTest::newRow("YUYV red") << QVideoFrameFormat::Format_YUYV << QColor(Qt::red);
        QTest::newRow("UYVY red") << QVideoFrameFormat::Format_UYVY << QColor(Qt::red);
        QTest::newRow("NV12 red") << QVideoFrameFormat::Format_NV12 << QColor(Qt::red);
        QTest::newRow("NV21 red") << QVideoFrameFormat::Format_NV21 << QColor(Qt::red);
        QTest::newRow("I420 red") << QVideoFrameFormat::Format_YUV420P << QColor(Qt::red);
        QTest::newRow("YV12 red") << QVideoFrameFormat::Format_YV12 << QColor(Qt::red);
    }

    void yuvFrames()
    {
        QFETCH(QVideoFrameFormat::PixelFormat, pixelFormat);
        QFETCH(QColor, expected);
        // Even in both directions, as 4:2:0 needs; the separate chroma planes are 19 samples wide
        // and 3 rows high.
        const QSize size(38, 6);
        // Red works out as 1.164 * (81 - 16) + 1.596 * (240 - 128), about 254, while green and
        // blue land near or just below zero and are clamped.
        const uchar y = 81, u = 90, v = 240;
        QVideoFrame frame(QVideoFrameFormat(size, pixelFormat));
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        // The callback receives the byte index within the row, not the pixel index, so a packed
        // layout can pick its component from the position. Bytes after the given count, the row
        // padding, stay unwritten.
        auto fill = [&](int plane, int rows, int bytes, auto value) {
            for (int r = 0; r < rows; ++r) {
                uchar* line = frame.bits(plane) + r * frame.bytesPerLine(plane);
                for (int i = 0; i < bytes; ++i)
                    line[i] = value(i);
            }
        };
        const int w = size.width(), h = size.height();
        switch (pixelFormat) {
        case QVideoFrameFormat::Format_YUYV:
            // Bytes repeat every four as Y, U, Y, V: even ones are luma, remainder 1 is U and
            // remainder 3 is V.
            fill(0, h, w * 2, [&](int i) { return i % 2 == 0 ? y : (i % 4 == 1 ? u : v); });
            break;
        case QVideoFrameFormat::Format_UYVY:
            // The mirror of YUYV: luma sits on odd bytes, U at remainder 0 and V at remainder 2.
            fill(0, h, w * 2, [&](int i) { return i % 2 == 1 ? y : (i % 4 == 0 ? u : v); });
            break;
        case QVideoFrameFormat::Format_NV12:
            fill(0, h, w, [&](int) { return y; });
            // The interleaved plane has half the rows but the full width in bytes, because w / 2
            // samples each of U and V sit side by side.
            fill(1, h / 2, w, [&](int i) { return i % 2 == 0 ? u : v; });
            break;
        case QVideoFrameFormat::Format_NV21:
            fill(0, h, w, [&](int) { return y; });
            fill(1, h / 2, w, [&](int i) { return i % 2 == 0 ? v : u; });
            break;
        case QVideoFrameFormat::Format_YUV420P:
            fill(0, h, w, [&](int) { return y; });
            fill(1, h / 2, w / 2, [&](int) { return u; });
            fill(2, h / 2, w / 2, [&](int) { return v; });
            break;
        // YV12, the remaining layout in the table, with the V plane ahead of the U plane.
        default:
            fill(0, h, w, [&](int) { return y; });
            fill(1, h / 2, w / 2, [&](int) { return v; });
            fill(2, h / 2, w / 2, [&](int) { return u; });
            break;
        }
        frame.unmap();
        const QImage out = toSceneImage(toBgrWorkingCopy(frame));
        QCOMPARE(out.size(), size);
        // The frame has one colour throughout, so the corners and the middle suffice; the last
        // pixel also depends on the last chroma column and row. A tolerance of 4 per channel
        // allows for rounding, since the exact result for red is already about 254 and not 255.
        for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, h - 1), QPoint(w / 2, h / 2)}) {
            const QColor c = out.pixelColor(p);
            QVERIFY2(std::abs(c.red() - expected.red()) <= 4 && std::abs(c.green() - expected.green()) <= 4
                         && std::abs(c.blue() - expected.blue()) <= 4,
                     qPrintable(c.name()));
        }
    }

    void invalidFrame()
    {
        // A default-constructed frame is invalid and must give an empty matrix, which callers can
        // test for.
        QVERIFY(toBgrWorkingCopy(QVideoFrame()).empty());
    }

    // The published picture and the working copy that analysis reads after the one-pass
    // adjustment: both as if the working copy had been adjusted first, on sizes that leave a
    // partial band, and into a reused buffer.
    void adjustedScenePicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("reuse");

        QTest::newRow("one row") << QSize(5, 1) << false;
        QTest::newRow("partial last band") << QSize(71, 19) << false;
        QTest::newRow("reused buffer") << QSize(64, 48) << true;
    }

    void adjustedScenePicture()
    {
        QFETCH(QSize, size);
        QFETCH(bool, reuse);
        cv::Mat bgr(size.height(), size.width(), CV_8UC3);
        cv::randu(bgr, 0, 256);
        CameraSettings camera;
        camera.brightness = 12;
        camera.contrast = 58;
        camera.saturation = 77;
        // A deep copy is needed, as assigning a cv::Mat shares its pixels and the in-place
        // adjustment would then change the input as well.
        cv::Mat expectedCopy = bgr.clone();
        applyColorAdjustments(expectedCopy, camera);
        QImage previous = reuse ? QImage(size, QImage::Format_RGB32) : QImage();
        // constBits does not detach, so it gives the address of the buffer itself. It is taken
        // before the image is moved away, and is compared later only in the case that reuses a
        // buffer.
        const uchar* previousBits = previous.constBits();
        // Keeps the unadjusted pixels, because the next call overwrites bgr with the adjusted
        // ones.
        const cv::Mat camerasCopy = bgr.clone();
        const QImage out = toAdjustedSceneImage(bgr, ColorAdjustment(camera), true, std::move(previous));
        // NORM_INF is the largest absolute difference, so 0.0 means that every byte matches.
        QCOMPARE(cv::norm(bgr, expectedCopy, cv::NORM_INF), 0.0);
        QCOMPARE(out, toSceneImage(expectedCopy));
        if (reuse)
            QCOMPARE(out.constBits(), previousBits);
        // Without readers of the working copy, only the published picture is adjusted.
        bgr = camerasCopy.clone();
        const QImage alone = toAdjustedSceneImage(bgr, ColorAdjustment(camera), false);
        // With the flag false the working copy must keep the camera's pixels, although the picture
        // is the same as before.
        QCOMPARE(cv::norm(bgr, camerasCopy, cv::NORM_INF), 0.0);
        QCOMPARE(alone, out);
    }

    // The one pass from the camera's YUV to the published picture against cvtColor, then the
    // adjustments on the working copy, then the conversion for publishing: the same pixels, in
    // every layout, at neutral and changed settings, on a height that leaves a partial band.
    void yuvOnePass_data()
    {
        QTest::addColumn<QVideoFrameFormat::PixelFormat>("pixelFormat");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("saturation");

        // Wide enough for the whole colour table, which needs 38 columns, with random samples
        // after it.
        const QSize partialBand(64, 22);
        QTest::newRow("YUYV neutral") << QVideoFrameFormat::Format_YUYV << partialBand << 0 << 50 << 50;
        QTest::newRow("YUYV all changed") << QVideoFrameFormat::Format_YUYV << partialBand << 10 << 60 << 70;
        QTest::newRow("UYVY all changed") << QVideoFrameFormat::Format_UYVY << partialBand << -25 << 43 << 90;
        QTest::newRow("NV12 neutral") << QVideoFrameFormat::Format_NV12 << partialBand << 0 << 50 << 50;
        QTest::newRow("NV12 strong") << QVideoFrameFormat::Format_NV12 << partialBand << 60 << 100 << 100;
        QTest::newRow("NV21 grey") << QVideoFrameFormat::Format_NV21 << partialBand << 0 << 50 << 0;
        QTest::newRow("I420 neutral") << QVideoFrameFormat::Format_YUV420P << partialBand << 0 << 50 << 50;
        QTest::newRow("I420 all changed") << QVideoFrameFormat::Format_YUV420P << partialBand << 10 << 60 << 70;
        QTest::newRow("I420 dark, flat") << QVideoFrameFormat::Format_YUV420P << partialBand << -80 << 20 << 30;
        QTest::newRow("YV12 saturation only") << QVideoFrameFormat::Format_YV12 << partialBand << 0 << 50 << 77;
        QTest::newRow("YUYV contrast only, wide") << QVideoFrameFormat::Format_YUYV << QSize(1100, 10) << 0 << 71 << 50;
        // One chroma sample for the whole picture, and room for only the first colour of the
        // table.
        QTest::newRow("I420 smallest") << QVideoFrameFormat::Format_YUV420P << QSize(2, 2) << 5 << 55 << 65;
    }

    void yuvOnePass()
    {
        QFETCH(QVideoFrameFormat::PixelFormat, pixelFormat);
        QFETCH(QSize, size);
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(int, saturation);
        CameraSettings camera;
        camera.brightness = brightness;
        camera.contrast = contrast;
        camera.saturation = saturation;
        const QVideoFrame frame = yuvFrame(pixelFormat, size);

        // The reference takes the long way: YUV to BGR first, then the adjustments in place on
        // that copy.
        cv::Mat expected = toBgrWorkingCopy(frame);
        applyColorAdjustments(expected, camera);

        // A fixed fill of 1, 2, 3 makes any write to the working copy visible; the clone passed to
        // the conversion has its own pixels, so this one stays as the reference.
        cv::Mat untouched(size.height(), size.width(), CV_8UC3, cv::Scalar(1, 2, 3));
        cv::Mat bgr = untouched.clone();
        const QImage alone = toAdjustedSceneImage(frame, ColorAdjustment(camera), bgr, false);
        QCOMPARE(alone.format(), QImage::Format_RGB32);
        QCOMPARE(alone.size(), size);
        // Measured and printed before the exact comparison, so a failure shows how far off each
        // channel is and not just that the pictures differ.
        const cv::Vec3d most = channelDifference(bgrOf(alone), expected);
        qInfo("largest difference per channel (B, G, R): %g %g %g", most[0], most[1], most[2]);
        QCOMPARE(most, cv::Vec3d(0, 0, 0));
        QCOMPARE(alone, toSceneImage(expected));
        // This has to be checked before the next call, which fills the same matrix with adjusted
        // pixels.
        QCOMPARE(cv::norm(bgr, untouched, cv::NORM_INF), 0.0);

        // With a reader of the working copy, it gets the adjusted pixels too.
        const QImage withCopy = toAdjustedSceneImage(frame, ColorAdjustment(camera), bgr, true);
        QCOMPARE(withCopy, alone);
        QCOMPARE(cv::norm(bgr, expected, cv::NORM_INF), 0.0);
    }

    // Frames without a YUV road of their own still go through the working copy.
    void onePassFallsBackForOtherLayouts()
    {
        const QImage source = pattern(30, 7, QImage::Format_RGB32);
        CameraSettings camera;
        camera.brightness = 12;
        camera.contrast = 58;
        camera.saturation = 77;
        // The reference is built from the image itself, while the call below gets the same pixels
        // as a video frame.
        cv::Mat expected = toBgrWorkingCopy(source);
        applyColorAdjustments(expected, camera);
        // Starts empty, so the conversion has to give the working copy its size and type as well
        // as its pixels.
        cv::Mat bgr;
        const QImage out = toAdjustedSceneImage(videoFrameFromImage(source), ColorAdjustment(camera), bgr, true);
        QCOMPARE(out, toSceneImage(expected));
        QCOMPARE(cv::norm(bgr, expected, cv::NORM_INF), 0.0);
        // An invalid frame gives a null picture, the counterpart of the empty working copy.
        QVERIFY(toAdjustedSceneImage(QVideoFrame(), ColorAdjustment(camera), bgr, false).isNull());
    }
};

// Supplies main and runs the slots. The moc output has to be included below because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(TestFrameConversion)
#include "tst_frame_conversion.moc"
