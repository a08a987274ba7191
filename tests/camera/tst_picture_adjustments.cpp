#include "camera/picture_adjustments.h"

#include <QTest>

#include <opencv2/imgproc.hpp>

using namespace klarvis;

class TestPictureAdjustments : public QObject
{
    Q_OBJECT

private slots:
    void channelValues_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");

        QTest::newRow("neutral") << 0 << 50 << 123 << 123;
        QTest::newRow("contrast 100 doubles") << 0 << 100 << 100 << 200;
        QTest::newRow("contrast 100 clamps") << 0 << 100 << 200 << 255;
        QTest::newRow("brightness -20 clamps at 0") << -20 << 50 << 10 << 0;
        QTest::newRow("brightness -20") << -20 << 50 << 120 << 100;
        QTest::newRow("contrast 0 gives the brightness") << 40 << 0 << 200 << 40;
        QTest::newRow("negative contrast is black") << 0 << -5 << 200 << 0;
    }

    void channelValues()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(int, in);
        QFETCH(int, out);
        cv::Mat bgr(2, 3, CV_8UC3, cv::Scalar(in, in, in));
        CameraSettings s;
        s.brightness = brightness;
        s.contrast = contrast;
        applyColorAdjustments(bgr, s);
        QCOMPARE(int(bgr.at<cv::Vec3b>(1, 2)[0]), out);
        QCOMPARE(int(bgr.at<cv::Vec3b>(0, 0)[2]), out);
    }

    void neutralLeavesBytes()
    {
        cv::Mat bgr(4, 5, CV_8UC3);
        cv::randu(bgr, 0, 256);
        const cv::Mat before = bgr.clone();
        const uchar* data = bgr.data;
        applyColorAdjustments(bgr, CameraSettings());
        QCOMPARE(bgr.data, data);
        QCOMPARE(cv::norm(bgr, before, cv::NORM_INF), 0.0);
    }

    void saturation_data()
    {
        QTest::addColumn<int>("saturation");

        QTest::newRow("zero: grey") << 0;
        QTest::newRow("doubled") << 100;
        QTest::newRow("tripled: clamped at 255") << 150;
        QTest::newRow("negative: unchanged") << -1;
    }

    void saturation()
    {
        QFETCH(int, saturation);
        cv::Mat hsv(1, 1, CV_8UC3, cv::Scalar(60, 100, 200));
        cv::Mat bgr;
        cv::cvtColor(hsv, bgr, cv::COLOR_HSV2BGR);
        cv::Mat reference;
        cv::cvtColor(bgr, reference, cv::COLOR_BGR2HSV);
        CameraSettings s;
        s.saturation = saturation;
        applyColorAdjustments(bgr, s);
        cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
        const int scaled = std::min(255, int(std::lround(reference.at<cv::Vec3b>(0, 0)[1] * (saturation < 0 ? 1.0 : saturation / 50.0))));
        QVERIFY(std::abs(hsv.at<cv::Vec3b>(0, 0)[1] - scaled) <= 3);
    }

    void saturationEqualsWholePictureConversion()
    {
        cv::Mat bgr(77, 53, CV_8UC3);
        cv::randu(bgr, 0, 256);
        cv::Mat reference = bgr.clone();
        cv::Mat hsv;
        cv::cvtColor(reference, hsv, cv::COLOR_BGR2HSV);
        std::vector<cv::Mat> planes;
        cv::split(hsv, planes);
        planes[1].convertTo(planes[1], CV_8U, 1.3);
        cv::merge(planes, hsv);
        cv::cvtColor(hsv, reference, cv::COLOR_HSV2BGR);
        CameraSettings s;
        s.saturation = 65;
        applyColorAdjustments(bgr, s);
        QCOMPARE(cv::norm(bgr, reference, cv::NORM_INF), 0.0);
    }

    void greyStaysGrey()
    {
        for (int saturation : {0, 25, 100, 200}) {
            cv::Mat bgr(1, 1, CV_8UC3, cv::Scalar(90, 90, 90));
            CameraSettings s;
            s.saturation = saturation;
            applyColorAdjustments(bgr, s);
            const cv::Vec3b p = bgr.at<cv::Vec3b>(0, 0);
            QVERIFY2(p[0] == 90 && p[1] == 90 && p[2] == 90, qPrintable(QString::number(saturation)));
        }
    }
};

QTEST_GUILESS_MAIN(TestPictureAdjustments)
#include "tst_picture_adjustments.moc"
