/*
 * Checks, one table row at a time, which position in a list of video inputs chooseVideoInput picks
 * for stored settings. Qt Test runs the data function first, then the test slot once for each row,
 * so the two must agree on column names and types. The rows pin the order of precedence: identity,
 * then description, then an index clamped to the list, with -1 for an empty list.
 */
#include "camera/camera_device_choice.h"

#include <QTest>

using namespace klarvis;

class TestCameraDeviceChoice : public QObject
{
    Q_OBJECT

private slots:
    void chooses_data()
    {
        QTest::addColumn<QList<VideoInputCandidate>>("inputs");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");

        const QList<VideoInputCandidate> two{{"usb-A-video-index0", "HD Cam"}, {"usb-B-video-index0", "Scope Cam"}};
        const QList<VideoInputCandidate> twins{{"usb-X_1-video-index0", "Twin"}, {"usb-X_2-video-index0", "Twin"}};
        QTest::newRow("no inputs") << QList<VideoInputCandidate>{} << "a"
                                   << "b" << 0 << -1;
        QTest::newRow("identity wins over name") << two << "usb-B-video-index0"
                                                 << "HD Cam" << 0 << 1;
        QTest::newRow("identity absent, description present") << two << "gone"
                                                              << "Scope Cam" << 0 << 1;
        // With no match by identity or name, index 0 decides; a match that ignored case would give
        // 1.
        QTest::newRow("description is case-sensitive") << two << ""
                                                       << "scope cam" << 0 << 0;
        QTest::newRow("neither: index") << two << "gone"
                                        << "gone" << 1 << 1;
        // Index 7 in a list of two becomes 1, the last position; the next row raises -1 to 0.
        QTest::newRow("index clamped high") << two << ""
                                            << "" << 7 << 1;
        QTest::newRow("index clamped low") << two << ""
                                           << "" << -1 << 0;
        QTest::newRow("twins: second by identity") << twins << "usb-X_2-video-index0"
                                                   << "Twin" << 0 << 1;
        // The index points at the second twin, yet 0 is expected: a matching name outranks the
        // index, and the first match counts.
        QTest::newRow("twins: name alone gives the first") << twins << ""
                                                           << "Twin" << 1 << 0;
    }

    void chooses()
    {
        QFETCH(QList<VideoInputCandidate>, inputs);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, expected);
        CameraSettings settings;
        settings.cameraId = id;
        settings.cameraName = name;
        settings.cameraIndex = index;
        QCOMPARE(chooseVideoInput(inputs, settings), expected);
    }
};

QTEST_GUILESS_MAIN(TestCameraDeviceChoice)
#include "tst_camera_device_choice.moc"
