/*
 * Checks applyColorAdjustments, which changes an 8-bit picture in place, against fixed channel
 * values and two models. One model is the OpenCV conversion chain with its 8-bit HSV round trip,
 * the other the same saturation scaling in double precision. Because the adjustment overwrites its
 * input, each comparison computes its expected picture from the untouched pixels first and adjusts
 * afterwards. Differences are then reduced to the largest deviation in levels. Settings count from
 * 50 as neutral for contrast and saturation, and from 0 for brightness.
 */
#include "camera/picture_adjustments.h"

#include <QTest>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace klarvis;

namespace {

// What the adjustment is measured against: OpenCV's convertTo, then the saturation plane of the
// 8-bit HSV conversion scaled and converted back.
cv::Mat referenceConversion(const cv::Mat& input, const CameraSettings& camera)
{
    // Works on a copy, since callers pass the same picture to applyColorAdjustments afterwards.
    cv::Mat bgr = input.clone();
    // Contrast becomes a factor of contrast / 50 and brightness an offset, clamped to 0..255:
    // contrast 75 with brightness 25 turns 100 into 100 * 1.5 + 25 = 175. Zero or negative
    // contrast gives factor 0, which leaves the brightness alone.
    if (camera.brightness != 0 || camera.contrast != 50)
        bgr.convertTo(bgr, -1, camera.contrast > 0 ? camera.contrast / 50.0 : 0.0, camera.brightness);
    // At 50 the HSV round trip is skipped altogether, because its rounding would change colours
    // even with a factor of 1. Negative values count as unchanged.
    if (camera.saturation != 50 && camera.saturation >= 0) {
        cv::Mat hsv;
        cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
        std::vector<cv::Mat> planes;
        cv::split(hsv, planes);
        // The conversion to 8 bits caps the result: at saturation 150 a stored 100 becomes 255,
        // not 300.
        planes[1].convertTo(planes[1], CV_8U, camera.saturation / 50.0);
        cv::merge(planes, hsv);
        cv::cvtColor(hsv, bgr, cv::COLOR_HSV2BGR);
    }
    return bgr;
}

// HSV in double precision: hue in degrees, saturation scaled and capped at 1, value kept.
cv::Mat exactHsvScaling(const cv::Mat& input, double factor)
{
    cv::Mat out(input.size(), CV_8UC3);
    for (int y = 0; y < input.rows; ++y) {
        for (int x = 0; x < input.cols; ++x) {
            const cv::Vec3b p = input.at<cv::Vec3b>(y, x);
            const double b = p[0], g = p[1], r = p[2];
            const double v = std::max({b, g, r});
            const double spread = v - std::min({b, g, r});
            double hue = 0;
            if (spread > 0) {
                // The largest channel picks the 120-degree section. Adding 6 before the modulo
                // keeps hues just below red positive: red 200, green 100, blue 150 gives -0.5 + 6
                // = 5.5, so 330 degrees. Grey has no spread and keeps hue 0, which avoids dividing
                // by zero.
                if (v == r)
                    hue = 60.0 * std::fmod((g - b) / spread + 6.0, 6.0);
                else if (v == g)
                    hue = 60.0 * ((b - r) / spread + 2.0);
                else
                    hue = 60.0 * ((r - g) / spread + 4.0);
            }
            // Black has no saturation to scale, and v = 0 must not become a divisor. Example with
            // factor 2: blue 50, green 100, red 200 has saturation 0.75, capped at 1; with hue 20
            // the result is blue 0, green 67, red 200.
            const double s = v > 0 ? std::min(1.0, spread / v * factor) : 0.0;
            const double c = v * s;
            const double h = hue / 60.0;
            const double second = c * (1.0 - std::abs(std::fmod(h, 2.0) - 1.0));
            double rr = 0, gg = 0, bb = 0;
            switch (int(h) % 6) {
            case 0:
                rr = c;
                gg = second;
                break;
            case 1:
                rr = second;
                gg = c;
                break;
            case 2:
                gg = c;
                bb = second;
                break;
            case 3:
                gg = second;
                bb = c;
                break;
            case 4:
                rr = second;
                bb = c;
                break;
            default:
                rr = c;
                bb = second;
                break;
            }
            // Adding the same m to all three channels brings the largest one back to exactly v, so
            // scaling the saturation never changes the value.
            const double m = v - c;
            out.at<cv::Vec3b>(y, x) = cv::Vec3b(cv::saturate_cast<uchar>(bb + m), cv::saturate_cast<uchar>(gg + m),
                                                cv::saturate_cast<uchar>(rr + m));
        }
    }
    return out;
}

// The largest difference in one channel (0 = blue, 1 = green, 2 = red), or in any.
int largestDifference(const cv::Mat& a, const cv::Mat& b, int channel = -1)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    if (channel >= 0)
        cv::extractChannel(diff, diff, channel);
    double largest = 0;
    // minMaxLoc needs a single channel, so the channels are laid side by side to find the maximum
    // over all of them.
    cv::minMaxLoc(diff.reshape(1), nullptr, &largest);
    return int(largest);
}

} // namespace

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
        // Looks at blue in the last pixel and red in the first, so that a skipped channel or a
        // pass that ends early shows up.
        QCOMPARE(int(bgr.at<cv::Vec3b>(1, 2)[0]), out);
        QCOMPARE(int(bgr.at<cv::Vec3b>(0, 0)[2]), out);
    }

    void neutralLeavesBytes()
    {
        cv::Mat bgr(4, 5, CV_8UC3);
        cv::randu(bgr, 0, 256);
        const cv::Mat before = bgr.clone();
        // The address is compared as well as the bytes: neutral settings must not even swap in a
        // new buffer.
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
        // The starting saturation is read back from the rounded BGR pixel rather than taken as
        // 100: 8-bit BGR holds about (122, 200, 122), which reads as 99.
        cv::Mat reference;
        cv::cvtColor(bgr, reference, cv::COLOR_BGR2HSV);
        CameraSettings s;
        s.saturation = saturation;
        applyColorAdjustments(bgr, s);
        cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
        const int scaled =
            std::min(255,
                     int(std::lround(reference.at<cv::Vec3b>(0, 0)[1] * (saturation < 0 ? 1.0 : saturation / 50.0))));
        // Both readings pass through 8-bit BGR. At value 200 one level in the smallest channel
        // already moves saturation by about 1.3, hence the tolerance of 3.
        QVERIFY(std::abs(hsv.at<cv::Vec3b>(0, 0)[1] - scaled) <= 3);
    }

    // The colours a collimation picture is made of, at settings across the sliders' ranges:
    // within one level of the reference conversion (convertTo, then the 8-bit HSV round trip).
    void matchesReferenceOnColourTable_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("saturation");

        QTest::newRow("saturation only, slightly up") << 0 << 50 << 51;
        QTest::newRow("saturation doubled") << 0 << 50 << 100;
        QTest::newRow("saturation halved") << 0 << 50 << 25;
        QTest::newRow("saturation zero") << 0 << 50 << 0;
        QTest::newRow("all three, moderate") << 10 << 60 << 70;
        QTest::newRow("darker, less contrast, more colour") << -20 << 40 << 80;
        QTest::newRow("contrast doubled, saturation tripled") << 0 << 100 << 150;
        QTest::newRow("brightness and contrast only") << 25 << 75 << 50;
    }

    void matchesReferenceOnColourTable()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(int, saturation);
        // Entries are in BGR order, so {0, 0, 255} is red.
        const cv::Vec3b colours[] = {
            {0, 0, 0},       {1, 1, 1},       {128, 128, 128}, {254, 254, 254}, {255, 255, 255}, // greys
            {255, 0, 0},     {0, 255, 0},     {0, 0, 255},     {0, 0, 128},     {40, 200, 40},   // primaries
            {3, 2, 1},       {1, 4, 2},       {6, 5, 9},       {12, 10, 11},                     // near black
            {250, 252, 255}, {255, 253, 251}, {247, 255, 250}, {240, 240, 244},                  // near white
        };
        cv::Mat bgr(1, int(std::size(colours)), CV_8UC3);
        for (int i = 0; i < bgr.cols; ++i)
            bgr.at<cv::Vec3b>(0, i) = colours[i];
        CameraSettings s;
        s.brightness = brightness;
        s.contrast = contrast;
        s.saturation = saturation;
        // Has to come before the adjustment, which overwrites bgr.
        const cv::Mat expected = referenceConversion(bgr, s);
        applyColorAdjustments(bgr, s);
        for (int c = 0; c < 3; ++c) {
            const int largest = largestDifference(bgr, expected, c);
            qInfo("channel %d: largest difference %d", c, largest);
            QVERIFY2(largest <= 1, qPrintable(QStringLiteral("channel %1 differs by %2").arg(c).arg(largest)));
        }
    }

    // Over all colours the reference itself moves a channel by several levels: it stores hue in
    // 2-degree steps and saturation in 1/255 steps, so even an unchanged saturation does not give
    // the colour back. The adjustment keeps hue and value exactly: it stays within one level of
    // the exact HSV arithmetic, and within the reference's own step error (plus one) of it.
    void staysWithinReferenceStepsOnAllColours_data()
    {
        QTest::addColumn<int>("saturation");

        QTest::newRow("slightly up") << 51;
        QTest::newRow("halved") << 25;
        QTest::newRow("doubled, many clamped") << 100;
    }

    void staysWithinReferenceStepsOnAllColours()
    {
        QFETCH(int, saturation);
        // Holds 64 * 64 * 64 = 262144 colours, 64 levels per channel in steps of 4. Each row has
        // one red value; blue changes fastest. Entry 4097 lands in row 1, column 1 as blue 7,
        // green 1, red 6.
        cv::Mat bgr(64, 64 * 64, CV_8UC3);
        for (int i = 0; i < int(bgr.total()); ++i)
            bgr.at<cv::Vec3b>(i / bgr.cols, i % bgr.cols) =
                cv::Vec3b(uchar((i & 63) * 4 + 3), uchar(((i >> 6) & 63) * 4 + 1), uchar((i >> 12) * 4 + 2));
        CameraSettings s;
        s.saturation = saturation;
        const cv::Mat reference = referenceConversion(bgr, s);
        // 49 stands in for "unchanged" because 50 would make referenceConversion skip the HSV
        // step, leaving no step error to measure.
        CameraSettings unchanged;
        unchanged.saturation = 49; // factor 0.98: what the reference's round trip alone moves
        const int referenceSteps = largestDifference(referenceConversion(bgr, unchanged), exactHsvScaling(bgr, 0.98));
        const cv::Mat exact = exactHsvScaling(bgr, saturation / 50.0);
        applyColorAdjustments(bgr, s);
        const int toExact = largestDifference(bgr, exact);
        const int toReference = largestDifference(bgr, reference);
        qInfo("largest difference: %d to exact HSV, %d to the reference, whose own steps reach %d", toExact,
              toReference, referenceSteps);
        QVERIFY(toExact <= 1);
        QVERIFY(toReference <= referenceSteps + 1);
    }

    void fourBytePixelsMatchThreeBytePixels()
    {
        cv::Mat bgr(37, 29, CV_8UC3);
        cv::randu(bgr, 0, 256);
        cv::Mat bgrx;
        cv::cvtColor(bgr, bgrx, cv::COLOR_BGR2BGRA);
        // The colour conversion fills the fourth byte with 255. It is zeroed here through a view
        // with one row per pixel, while the expected picture below has 255 again, so the
        // adjustment must write the fourth byte itself.
        bgrx.reshape(1, int(bgrx.total())).col(3).setTo(0);
        CameraSettings s;
        s.brightness = -7;
        s.contrast = 63;
        s.saturation = 88;
        applyColorAdjustments(bgr, s);
        applyColorAdjustments(bgrx, s);
        cv::Mat expected;
        cv::cvtColor(bgr, expected, cv::COLOR_BGR2BGRA);
        QCOMPARE(cv::norm(bgrx, expected, cv::NORM_INF), 0.0);
    }

    // With no spread between the channels there is nothing to scale, so even a factor of 4
    // (saturation 200) must not tint the pixel.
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
