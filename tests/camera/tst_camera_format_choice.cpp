/*
 * Checks which position in a list of formats chooseCameraFormat picks for a requested size, with
 * -1 for an empty list. Size and rate are weighed together, so an exact size does not win by
 * itself. Among equals the higher rate comes first, then JPEG over raw, then the earlier entry.
 */
#include "camera/camera_format_choice.h"

#include <QTest>

#include <limits>

using namespace klarvis;

class TestCameraFormatChoice : public QObject
{
    Q_OBJECT

private slots:
    void chooses_data()
    {
        QTest::addColumn<QList<FormatCandidate>>("formats");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<int>("expected");

        const FormatCandidate raw1080{1920, 1080, 30.0f, false};
        const FormatCandidate jpeg1080{1920, 1080, 30.0f, true};
        QTest::newRow("empty") << QList<FormatCandidate>{} << QSize(1920, 1080) << -1;
        QTest::newRow("jpeg after raw") << QList<FormatCandidate>{raw1080, jpeg1080} << QSize(1920, 1080) << 1;
        QTest::newRow("jpeg before raw") << QList<FormatCandidate>{jpeg1080, raw1080} << QSize(1920, 1080) << 0;
        // The rate of 10 costs the exact size more than the 256 and 48 pixels by which 1024x768
        // misses it.
        QTest::newRow("slow exact loses to fast near")
            << QList<FormatCandidate>{{1280, 720, 10.0f, false}, {1024, 768, 30.0f, false}} << QSize(1280, 720) << 1;
        QTest::newRow("equal cost: higher rate")
            << QList<FormatCandidate>{{640, 480, 15.0f, false}, {640, 480, 30.0f, false}} << QSize(640, 480) << 1;
        QTest::newRow("equal cost and rate: the earlier")
            << QList<FormatCandidate>{{640, 480, 30.0f, false}, {640, 480, 30.0f, false}} << QSize(640, 480) << 0;
        QTest::newRow("jpeg of another rate does not jump the queue")
            << QList<FormatCandidate>{{640, 480, 30.0f, false}, {640, 480, 15.0f, true}} << QSize(640, 480) << 0;
        // Here the lower rate of 15 does not outweigh the size, which 1920x1080 misses by 1344 and
        // 1368 pixels.
        QTest::newRow("closest size") << QList<FormatCandidate>{{640, 480, 30.0f, false},
                                                                {3264, 2448, 15.0f, false},
                                                                {1920, 1080, 30.0f, false}}
                                      << QSize(3264, 2448) << 1;
        // A stored size far outside any camera's, clamped to the int range on reading: the
        // distance is still a distance, the largest format the closest.
        const QList<FormatCandidate> vga1080{{640, 480, 30.0f, false}, {1920, 1080, 30.0f, false}};
        // With a 32-bit int, 2147483647 - 640 still fits, but adding the height difference 2448 -
        // 480 = 1968 does not, so a distance that sums both needs a wider type.
        QTest::newRow("width at the int maximum") << vga1080 << QSize(std::numeric_limits<int>::max(), 2448) << 1;
        QTest::newRow("both at the int maximum")
            << vga1080 << QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()) << 1;
        // Subtracting the int minimum from 640 already leaves the int range. The narrower format
        // is expected although the other matches the height: it is 1280 closer in width and just
        // 600 further in height.
        QTest::newRow("width at the int minimum") << vga1080 << QSize(std::numeric_limits<int>::min(), 1080) << 0;
    }

    void chooses()
    {
        QFETCH(QList<FormatCandidate>, formats);
        QFETCH(QSize, requested);
        QFETCH(int, expected);
        QCOMPARE(chooseCameraFormat(formats, requested.width(), requested.height()), expected);
    }
};

QTEST_GUILESS_MAIN(TestCameraFormatChoice)
#include "tst_camera_format_choice.moc"
