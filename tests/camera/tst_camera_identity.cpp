#include "camera/camera_identity.h"

#include "fixtures/fake_v4l2_io.h"

#include <QTest>

using namespace klarvis;
using namespace klarvis::test;

class TestCameraIdentity : public QObject
{
    Q_OBJECT

private slots:
    void listsCaptureNodesOnly()
    {
        const FakeV4l2Io io({uvcCamera("/dev/video0", "HD Cam", "usb-0000:00:14.0-1", "usb-Cam_A-video-index0"),
                             metadataNode("/dev/video1", "HD Cam", "usb-0000:00:14.0-1", "usb-Cam_A-video-index1"),
                             uvcCamera("/dev/video2", "Scope", "usb-0000:00:14.0-2", "")});
        const QList<V4l2NodeInfo> nodes = listCaptureNodes(io);
        QCOMPARE(nodes.size(), 2);
        QCOMPARE(nodes[0].path, "/dev/video0");
        QCOMPARE(nodes[1].path, "/dev/video2");
        QCOMPARE(nodeIdentity(nodes[0]), "usb-Cam_A-video-index0");
        QCOMPARE(nodeIdentity(nodes[1]), "usb-0000:00:14.0-2 Scope");
    }

    void identities_data()
    {
        QTest::addColumn<QList<QtCameraInput>>("inputs");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("by description")
            << QList<QtCameraInput>{{"0", "Scope"}, {"1", "HD Cam"}}
            << QStringList{"usb-0000:00:14.0-2 Scope", "usb-Cam_A-video-index0"};
        QTest::newRow("same description: by order")
            << QList<QtCameraInput>{{"0", "Twin"}, {"1", "Twin"}}
            << QStringList{"usb-Twin_1-video-index0", "usb-Twin_2-video-index0"};
        QTest::newRow("no node: Qt's id") << QList<QtCameraInput>{{"3", "Virtual"}} << QStringList{"3"};
        QTest::newRow("more inputs than nodes of that name")
            << QList<QtCameraInput>{{"0", "HD Cam"}, {"1", "HD Cam"}} << QStringList{"usb-Cam_A-video-index0", "1"};
    }

    void identities()
    {
        QFETCH(QList<QtCameraInput>, inputs);
        QFETCH(QStringList, expected);
        const FakeV4l2Io io({uvcCamera("/dev/video0", "HD Cam", "usb-0000:00:14.0-1", "usb-Cam_A-video-index0"),
                             metadataNode("/dev/video1", "HD Cam", "usb-0000:00:14.0-1", "usb-Cam_A-video-index1"),
                             uvcCamera("/dev/video2", "Scope", "usb-0000:00:14.0-2", ""),
                             uvcCamera("/dev/video4", "Twin", "usb-0000:00:14.0-3", "usb-Twin_1-video-index0"),
                             uvcCamera("/dev/video6", "Twin", "usb-0000:00:14.0-4", "usb-Twin_2-video-index0")});
        QCOMPARE(stableCameraIds(inputs, listCaptureNodes(io)), expected);
    }

    void sameIdentityAfterReplug()
    {
        // The same camera on another node number keeps its identity.
        const QList<QtCameraInput> inputs{{"0", "HD Cam"}};
        const FakeV4l2Io before({uvcCamera("/dev/video0", "HD Cam", "usb-1", "usb-Cam_A-video-index0")});
        const FakeV4l2Io after({uvcCamera("/dev/video2", "HD Cam", "usb-2", "usb-Cam_A-video-index0")});
        QCOMPARE(stableCameraIds(inputs, listCaptureNodes(before)), stableCameraIds(inputs, listCaptureNodes(after)));
    }
};

QTEST_GUILESS_MAIN(TestCameraIdentity)
#include "tst_camera_identity.moc"
