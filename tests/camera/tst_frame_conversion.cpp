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

    void frameToImageKeepsLayout()
    {
        const QImage source = pattern(65, 9, QImage::Format_RGB32);
        const QImage image = frameToImage(videoFrameFromImage(source));
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), source);
        QVERIFY(frameToImage(QVideoFrame()).isNull());
    }
};

QTEST_MAIN(TestFrameConversion)
#include "tst_frame_conversion.moc"
