#include "camera/v4l2_camera_backend.h"

#include "fixtures/fake_v4l2_io.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <thread>

using namespace klarvis;
using namespace klarvis::test;

namespace {

const QString kCam = QStringLiteral("/dev/video0");

CameraSettings settingsFor(const QString& name)
{
    CameraSettings s;
    s.cameraName = name;
    s.cameraIndex = 0;
    s.captureTimeMs = 3;
    s.focusValue = 0;
    s.brightness = 0;
    s.contrast = 32;
    s.saturation = 64;
    s.gain = 0;
    return s;
}

FakeNode exposureOnlyCamera(int min, int max, int step, QList<int> autoMenu)
{
    FakeNode node = uvcCamera(kCam, "Cam", "usb-1", "usb-Cam-video-index0");
    FakeControl& exposure = node.controls[V4L2_CID_EXPOSURE_ABSOLUTE];
    exposure.min = min;
    exposure.max = max;
    exposure.step = step;
    exposure.defaultValue = exposure.value = min;
    node.controls[V4L2_CID_EXPOSURE_AUTO].menuItems = autoMenu;
    node.controls[V4L2_CID_EXPOSURE_AUTO].value = autoMenu.last();
    return node;
}

} // namespace

class TestV4l2CameraBackend : public QObject
{
    Q_OBJECT

private slots:
    void exposure_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("autoMenu");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("expectedAuto");
        QTest::addColumn<int>("expectedValue");

        const QList<int> aperture{V4L2_EXPOSURE_MANUAL, V4L2_EXPOSURE_APERTURE_PRIORITY};
        const QList<int> fullAuto{V4L2_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL, V4L2_EXPOSURE_APERTURE_PRIORITY};
        const QList<int> manualOnly{V4L2_EXPOSURE_MANUAL};
        QTest::newRow("at minimum: aperture priority") << 3 << 2047 << 1 << aperture << 3 << 3 << 3;
        QTest::newRow("below minimum: full auto preferred") << 3 << 2047 << 1 << fullAuto << -13 << 0 << 3;
        QTest::newRow("inside: manual") << 3 << 2047 << 1 << aperture << 500 << 1 << 500;
        QTest::newRow("above: clamped") << 3 << 2047 << 1 << aperture << 9000 << 1 << 2047;
        QTest::newRow("step 10: 27 snaps to 31") << 1 << 5000 << 10 << manualOnly << 27 << 1 << 31;
        QTest::newRow("step 10: minimum without auto stays") << 1 << 5000 << 10 << manualOnly << 1 << 1 << 1;
        QTest::newRow("step 10: 6000 clamps to 5000") << 1 << 5000 << 10 << manualOnly << 6000 << 1 << 5000;
        QTest::newRow("step 10: below minimum without auto clamps") << 1 << 5000 << 10 << manualOnly << -5 << 1 << 1;
    }

    void exposure()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, step);
        QFETCH(QList<int>, autoMenu);
        QFETCH(int, requested);
        QFETCH(int, expectedAuto);
        QFETCH(int, expectedValue);

        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{exposureOnlyCamera(min, max, step, autoMenu)});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Cam");
        s.captureTimeMs = requested;
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value(kCam, V4L2_CID_EXPOSURE_AUTO), expectedAuto);
        QCOMPARE(io->value(kCam, V4L2_CID_EXPOSURE_ABSOLUTE), expectedValue);
        QCOMPARE(io->openCount(), 0);
    }

    void autoCompanionBeforeValueAndNoRewrite()
    {
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{uvcCamera(kCam, "Cam", "usb-1", "")});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Cam");
        s.captureTimeMs = 500;
        s.focusValue = 120;
        s.gain = 40;
        QVERIFY(backend.apply(s, nullptr));
        const QStringList writes = io->writes();
        const QStringList expected{
            kCam + " Auto Exposure=1",           kCam + " Exposure Time, Absolute=500",
            kCam + " Focus, Automatic Continuous=0", kCam + " Focus, Absolute=120",
            kCam + " Gain, Automatic=0",         kCam + " Gain=40",
        };
        QCOMPARE(writes, expected);

        io->clearWrites();
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->writes(), QStringList());

        // Back to automatic: only the companions change, the values stay.
        s.captureTimeMs = 3;
        s.focusValue = 0;
        s.gain = 0;
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->writes(), (QStringList{kCam + " Auto Exposure=3", kCam + " Focus, Automatic Continuous=1",
                                           kCam + " Gain, Automatic=1"}));
    }

    void procampRule()
    {
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{uvcCamera(kCam, "Cam", "usb-1", "")});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Cam");
        s.brightness = 100;
        s.contrast = -3;
        s.saturation = 70;
        s.gain = 0;
        QTest::ignoreMessage(QtInfoMsg, "[ProcAmp] prop=Brightness requested=64 flagsUsed=2 setHR=OK readBack=64 readBackFlags=2");
        QTest::ignoreMessage(QtInfoMsg, "[ProcAmp] prop=Contrast requested=0 flagsUsed=2 setHR=OK readBack=0 readBackFlags=2");
        QTest::ignoreMessage(QtInfoMsg, "[ProcAmp] prop=Saturation requested=70 flagsUsed=2 setHR=OK readBack=70 readBackFlags=2");
        QTest::ignoreMessage(QtInfoMsg, "[ProcAmp] prop=Gain requested=0 flagsUsed=1 setHR=OK readBack=0 readBackFlags=1");
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value(kCam, V4L2_CID_AUTOGAIN), 1);
    }

    void onlyPictureControls()
    {
        FakeNode node = uvcCamera(kCam, "Cam", "usb-1", "");
        for (__u32 id : {V4L2_CID_EXPOSURE_AUTO, V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CID_FOCUS_AUTO, V4L2_CID_FOCUS_ABSOLUTE})
            node.controls.remove(id);
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{node});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Cam");
        s.brightness = 10;
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value(kCam, V4L2_CID_BRIGHTNESS), 10);
    }

    void noControlsOrNoDevice()
    {
        FakeNode bare = uvcCamera(kCam, "Cam", "usb-1", "");
        bare.controls.clear();
        V4l2CameraBackend backend(std::make_shared<FakeV4l2Io>(QList<FakeNode>{bare}));
        CameraCapabilities caps;
        caps.focus.supported = true;
        QVERIFY(!backend.apply(settingsFor("Cam"), nullptr));
        QVERIFY(!backend.queryCapabilities(settingsFor("Cam"), caps, nullptr));
        QCOMPARE(caps, CameraCapabilities());

        V4l2CameraBackend none(std::make_shared<FakeV4l2Io>(QList<FakeNode>{}));
        QString error;
        QVERIFY(!none.apply(settingsFor("Cam"), &error));
        QCOMPARE(error, "Keine V4L2-Kameras gefunden.");
    }

    void inactiveAndBusyControls()
    {
        FakeNode node = uvcCamera(kCam, "Cam", "usb-1", "");
        // Exposure stuck in automatic: its companion cannot be written, so the value stays inactive.
        node.controls[V4L2_CID_EXPOSURE_AUTO].flags = V4L2_CTRL_FLAG_READ_ONLY;
        node.busy.insert(V4L2_CID_BRIGHTNESS);
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{node});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Cam");
        s.captureTimeMs = 500;
        s.brightness = 10;
        s.contrast = 40;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[V4L2\\] Steuerung Brightness nicht gesetzt \\(10\\)"));
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value(kCam, V4L2_CID_EXPOSURE_ABSOLUTE), 250);
        QCOMPARE(io->value(kCam, V4L2_CID_BRIGHTNESS), 0);
        QCOMPARE(io->value(kCam, V4L2_CID_CONTRAST), 40);
        QVERIFY(!io->writes().join(',').contains("Exposure"));

        CameraCapabilities caps;
        QVERIFY(backend.queryCapabilities(s, caps, nullptr));
        QVERIFY(caps.exposure.supported);
        QVERIFY(!caps.exposure.canAuto);
    }

    void twoCamerasOfTheSameName()
    {
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{
            uvcCamera("/dev/video0", "Twin", "usb-1", "usb-Twin_1-video-index0"),
            metadataNode("/dev/video1", "Twin", "usb-1", "usb-Twin_1-video-index1"),
            uvcCamera("/dev/video2", "Twin", "usb-2", "usb-Twin_2-video-index0")});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Twin");
        s.cameraId = "usb-Twin_2-video-index0";
        s.brightness = 20;
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value("/dev/video2", V4L2_CID_BRIGHTNESS), 20);
        QCOMPARE(io->value("/dev/video0", V4L2_CID_BRIGHTNESS), 0);
        for (const QString& write : io->writes())
            QVERIFY2(write.startsWith("/dev/video2 "), qPrintable(write));
    }

    void capabilities()
    {
        FakeNode node = uvcCamera(kCam, "Cam", "usb-1", "");
        node.controls[V4L2_CID_GAMMA].flags = V4L2_CTRL_FLAG_DISABLED;
        node.controls[V4L2_CID_SATURATION].step = 0;
        V4l2CameraBackend backend(std::make_shared<FakeV4l2Io>(QList<FakeNode>{node}));
        CameraCapabilities caps;
        QVERIFY(backend.queryCapabilities(settingsFor("Cam"), caps, nullptr));
        QCOMPARE(caps.exposure, (CameraPropertyRange{3, 2047, 1, 250, true, true}));
        QCOMPARE(caps.focus, (CameraPropertyRange{0, 250, 5, 0, true, true}));
        QCOMPARE(caps.brightness, (CameraPropertyRange{-64, 64, 1, 0, true, false}));
        QCOMPARE(caps.saturation.step, 1);
        QCOMPARE(caps.gain.canAuto, true);
        QCOMPARE(caps.gamma.supported, false);
        QCOMPARE(caps.whiteBalance, (CameraPropertyRange{2800, 6500, 10, 4600, true, true}));
    }

    void callsFromTwoThreads()
    {
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{uvcCamera(kCam, "Cam", "usb-1", "")});
        V4l2CameraBackend backend(io);
        QLoggingCategory::setFilterRules("*.info=false");
        std::thread query([&] {
            for (int i = 0; i < 200; ++i) {
                CameraCapabilities caps;
                QVERIFY(backend.queryCapabilities(settingsFor("Cam"), caps, nullptr));
            }
        });
        for (int i = 0; i < 200; ++i) {
            CameraSettings s = settingsFor("Cam");
            s.brightness = i % 50;
            QVERIFY(backend.apply(s, nullptr));
        }
        query.join();
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(io->openCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestV4l2CameraBackend)
#include "tst_v4l2_camera_backend.moc"
