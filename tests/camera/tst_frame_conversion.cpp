#include "camera/frame_conversion.h"

#include "fixtures/video_frames.h"

#include <QTest>

using namespace klarvis;
using namespace klarvis::test;

namespace {

QImage pattern(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 3) % 256, (y * 5) % 256, (x + y) % 256));
    }
    return image.convertToFormat(format);
}

} // namespace

class TestFrameConversion : public QObject
{
    Q_OBJECT

private slots:
    void workingCopy_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");

        QTest::newRow("RGB888, padded rows") << QSize(641, 7) << QImage::Format_RGB888;
        QTest::newRow("RGB888, width 1") << QSize(1, 3) << QImage::Format_RGB888;
        QTest::newRow("RGB32") << QSize(643, 5) << QImage::Format_RGB32;
        QTest::newRow("ARGB32 premultiplied") << QSize(20, 4) << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("RGBX8888") << QSize(33, 3) << QImage::Format_RGBX8888;
        QTest::newRow("RGB16 is converted") << QSize(9, 9) << QImage::Format_RGB16;
    }

    void workingCopy()
    {
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        const QImage source = pattern(size.width(), size.height(), format);
        if (format == QImage::Format_RGB888)
            QVERIFY(size.width() == 1 || source.bytesPerLine() > size.width() * 3);
        const cv::Mat bgr = toBgrWorkingCopy(source);
        QCOMPARE(bgr.type(), CV_8UC3);
        QCOMPARE(bgr.cols, size.width());
        QCOMPARE(bgr.rows, size.height());
        const QImage back = toSceneImage(bgr);
        QCOMPARE(back.format(), QImage::Format_RGB32);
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
            QVERIFY(frame.map(QVideoFrame::WriteOnly));
            for (int y = 0; y < size.height(); ++y) {
                uchar* out = frame.bits(0) + y * frame.bytesPerLine(0);
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb p = source.pixel(x, y);
                    const uchar r = uchar(qRed(p)), g = uchar(qGreen(p)), b = uchar(qBlue(p));
                    uchar* px = out + x * 4;
                    switch (pixelFormat) {
                    case QVideoFrameFormat::Format_XRGB8888: px[0] = 255; px[1] = r; px[2] = g; px[3] = b; break;
                    case QVideoFrameFormat::Format_RGBX8888: px[0] = r; px[1] = g; px[2] = b; px[3] = 255; break;
                    case QVideoFrameFormat::Format_XBGR8888: px[0] = 255; px[1] = b; px[2] = g; px[3] = r; break;
                    default: px[0] = b; px[1] = g; px[2] = r; px[3] = 255; break;
                    }
                }
            }
            frame.unmap();
        }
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
        const QSize size(38, 6);
        const uchar y = 81, u = 90, v = 240;
        QVideoFrame frame(QVideoFrameFormat(size, pixelFormat));
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        auto fill = [&](int plane, int rows, int bytes, auto value) {
            for (int r = 0; r < rows; ++r) {
                uchar* line = frame.bits(plane) + r * frame.bytesPerLine(plane);
                for (int i = 0; i < bytes; ++i)
                    line[i] = value(i);
            }
        };
        const int w = size.width(), h = size.height();
        switch (pixelFormat) {
        case QVideoFrameFormat::Format_YUYV: fill(0, h, w * 2, [&](int i) { return i % 2 == 0 ? y : (i % 4 == 1 ? u : v); }); break;
        case QVideoFrameFormat::Format_UYVY: fill(0, h, w * 2, [&](int i) { return i % 2 == 1 ? y : (i % 4 == 0 ? u : v); }); break;
        case QVideoFrameFormat::Format_NV12:
            fill(0, h, w, [&](int) { return y; });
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
        default:
            fill(0, h, w, [&](int) { return y; });
            fill(1, h / 2, w / 2, [&](int) { return v; });
            fill(2, h / 2, w / 2, [&](int) { return u; });
            break;
        }
        frame.unmap();
        const QImage out = toSceneImage(toBgrWorkingCopy(frame));
        QCOMPARE(out.size(), size);
        for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, h - 1), QPoint(w / 2, h / 2)}) {
            const QColor c = out.pixelColor(p);
            QVERIFY2(std::abs(c.red() - expected.red()) <= 4 && std::abs(c.green() - expected.green()) <= 4
                         && std::abs(c.blue() - expected.blue()) <= 4,
                     qPrintable(c.name()));
        }
    }

    void invalidFrame() { QVERIFY(toBgrWorkingCopy(QVideoFrame()).empty()); }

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
        cv::Mat expectedCopy = bgr.clone();
        applyColorAdjustments(expectedCopy, camera);
        QImage previous = reuse ? QImage(size, QImage::Format_RGB32) : QImage();
        const uchar* previousBits = previous.constBits();
        const cv::Mat camerasCopy = bgr.clone();
        const QImage out = toAdjustedSceneImage(bgr, ColorAdjustment(camera), true, std::move(previous));
        QCOMPARE(cv::norm(bgr, expectedCopy, cv::NORM_INF), 0.0);
        QCOMPARE(out, toSceneImage(expectedCopy));
        if (reuse)
            QCOMPARE(out.constBits(), previousBits);
        // Without readers of the working copy, only the published picture is adjusted.
        bgr = camerasCopy.clone();
        const QImage alone = toAdjustedSceneImage(bgr, ColorAdjustment(camera), false);
        QCOMPARE(cv::norm(bgr, camerasCopy, cv::NORM_INF), 0.0);
        QCOMPARE(alone, out);
    }
};

QTEST_MAIN(TestFrameConversion)
#include "tst_frame_conversion.moc"
