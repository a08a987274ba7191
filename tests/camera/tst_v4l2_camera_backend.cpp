/*
 * Checks how the V4L2 camera backend turns camera settings into control writes and what it reports
 * back, with a fake device layer in place of hardware. A test builds fake nodes, hands them to the
 * backend inside a shared FakeV4l2Io and usually keeps the same pointer, to read afterwards which
 * writes arrived, what a control holds and how many descriptors are open. The cases cover values
 * (clamping, step grid, automatic or manual mode), finding the right node among several, and
 * failures of a node or a single control. The backend remembers its node between calls, so several
 * tests depend on the order of their apply calls.
 */
#include "camera/v4l2_camera_backend.h"

#include "fixtures/fake_v4l2_io.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <cstring>
#include <thread>

using namespace klarvis;
using namespace klarvis::test;

namespace {

// The fake logs a write as this path, a space, the control name, an equals sign and the value, so
// the expected lists below are built from it.
const QString kCam = QStringLiteral("/dev/video0");

// Baseline from which a test changes only the settings it is about. Exposure 3, focus 0 and gain 0
// are the minimums of the fake camera's ranges, which ask for automatic where the camera offers
// it. Brightness 0, contrast 32 and saturation 64 match what the fake camera already holds, as the
// write list in autoCompanionBeforeValueAndNoRewrite shows. The camera id stays unset; tests that
// select by id add it.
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

// autoMenu must not be empty, because its last entry becomes the starting mode: {1, 3} starts the
// camera in aperture priority, {1} in manual. The value starts at min, so an exposure that was not
// written reads back as min. The other controls stay as uvcCamera made them.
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

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, where there is one. No backend is shared between slots, so a node remembered in one
// test cannot reach the next.
class TestV4l2CameraBackend : public QObject
{
    Q_OBJECT

private slots:
    // A request at or below the minimum asks for automatic, and full auto (0) is taken before
    // aperture priority (3) where the menu has both. With neither in the menu the mode stays
    // manual (1), and the value is clamped and put on the step grid counted from the minimum.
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
        // The request -13 selects mode 0; the 3 read back is also the value the control started
        // with.
        QTest::newRow("below minimum: full auto preferred") << 3 << 2047 << 1 << fullAuto << -13 << 0 << 3;
        QTest::newRow("inside: manual") << 3 << 2047 << 1 << aperture << 500 << 1 << 500;
        QTest::newRow("above: clamped") << 3 << 2047 << 1 << aperture << 9000 << 1 << 2047;
        // (27 - 1) / 10 is 2.6, rounded to 3 steps, so the value becomes 1 + 3 * 10 = 31.
        QTest::newRow("step 10: 27 snaps to 31") << 1 << 5000 << 10 << manualOnly << 27 << 1 << 31;
        // Without an automatic entry the minimum is an ordinary value and is kept as manual
        // exposure 1.
        QTest::newRow("step 10: minimum without auto stays") << 1 << 5000 << 10 << manualOnly << 1 << 1 << 1;
        // 5000 lies off the grid 1, 11, ..., 4991: the driver would store 4991.
        QTest::newRow("step 10: 6000 to the top of the grid") << 1 << 5000 << 10 << manualOnly << 6000 << 1 << 4991;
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
        // Descriptors opened during apply must be closed again when it returns.
        QCOMPARE(io->openCount(), 0);
    }

    // A value control is inactive while its automatic companion is on, so each companion goes to
    // manual before its value is written. The fake records writes in order, and comparing the
    // whole list also proves that brightness, contrast and saturation, already at the requested
    // values, were not written.
    void autoCompanionBeforeValueAndNoRewrite()
    {
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{autoGainCamera(kCam, "Cam", "usb-1", "")});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Cam");
        s.captureTimeMs = 500;
        s.focusValue = 120;
        s.gain = 40;
        QVERIFY(backend.apply(s, nullptr));
        const QStringList writes = io->writes();
        const QStringList expected{
            kCam + " Auto Exposure=1",
            kCam + " Exposure Time, Absolute=500",
            kCam + " Focus, Automatic Continuous=0",
            kCam + " Focus, Absolute=120",
            kCam + " Gain, Automatic=0",
            kCam + " Gain=40",
        };
        QCOMPARE(writes, expected);

        // The same settings a second time find the controls at their targets, so the log must stay
        // empty.
        io->clearWrites();
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->writes(), QStringList());

        // Back to automatic: only the companions change, the values stay.
        s.captureTimeMs = 3;
        s.focusValue = 0;
        s.gain = 0;
        QVERIFY(backend.apply(s, nullptr));
        // Mode 3 is aperture priority. Exposure 500, focus 120 and gain 40 stay stored in the
        // camera although the request now names the minimums.
        QCOMPARE(io->writes(),
                 (QStringList{kCam + " Auto Exposure=3", kCam + " Focus, Automatic Continuous=1",
                              kCam + " Gain, Automatic=1"}));
    }

    // Each picture control logs the value after clamping, the mode used (2 manual, 1 automatic)
    // and what was read back. Brightness is limited to -64..64, so 100 becomes 64; contrast -3
    // becomes 0; saturation 70 passes unchanged. Gain 0 is the minimum and this camera has
    // automatic gain, so it goes to automatic.
    void procampRule()
    {
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{autoGainCamera(kCam, "Cam", "usb-1", "")});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Cam");
        s.brightness = 100;
        s.contrast = -3;
        s.saturation = 70;
        s.gain = 0;
        // An expected message that does not arrive fails the test, so these calls check the log
        // text as well as silencing it.
        QTest::ignoreMessage(QtInfoMsg,
                             "[ProcAmp] prop=Brightness requested=64 flagsUsed=2 setHR=OK readBack=64 readBackFlags=2");
        QTest::ignoreMessage(QtInfoMsg,
                             "[ProcAmp] prop=Contrast requested=0 flagsUsed=2 setHR=OK readBack=0 readBackFlags=2");
        QTest::ignoreMessage(QtInfoMsg,
                             "[ProcAmp] prop=Saturation requested=70 flagsUsed=2 setHR=OK readBack=70 readBackFlags=2");
        QTest::ignoreMessage(QtInfoMsg,
                             "[ProcAmp] prop=Gain requested=0 flagsUsed=1 setHR=OK readBack=0 readBackFlags=1");
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value(kCam, V4L2_CID_AUTOGAIN), 1);
    }

    // The same gain 0 as in procampRule, but this camera has no automatic gain, so the minimum is
    // written as a manual value.
    void uvcGainWithoutAutomaticStaysManual()
    {
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{uvcCamera(kCam, "Cam", "usb-1", "")});
        // Starting at 30 makes the write of 0 visible; a gain already at 0 would pass without one.
        io->setValue(kCam, V4L2_CID_GAIN, 30);
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Cam");
        s.gain = 0;
        // A registration is used up by one message, so the pattern is registered once for each of
        // the three controls.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtInfoMsg,
                                 QRegularExpression("^\\[ProcAmp\\] prop=(Brightness|Contrast|Saturation) "));
        QTest::ignoreMessage(QtInfoMsg,
                             "[ProcAmp] prop=Gain requested=0 flagsUsed=2 setHR=OK readBack=0 readBackFlags=2");
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value(kCam, V4L2_CID_GAIN), 0);

        CameraCapabilities caps;
        QVERIFY(backend.queryCapabilities(s, caps, nullptr));
        // The range fields in order are minimum, maximum, step, default, supported and canAuto.
        QCOMPARE(caps.gain, (CameraPropertyRange{0, 100, 1, 0, true, false}));
    }

    // The driver stores a value on its step grid; a request off the grid must not be rewritten
    // at every apply because the stored value differs from the request.
    void offGridRequestIsWrittenOnce_data()
    {
        // A row value must have exactly the type of its column, and the V4L2 id macros have
        // another one, hence the __u32 casts in the rows.
        QTest::addColumn<__u32>("control");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("held");

        // Focus runs from 0 to 250 in steps of 5: 123 / 5 is 24.6, rounded to 25, so the camera
        // holds 125.
        QTest::newRow("focus step 5: 123") << __u32(V4L2_CID_FOCUS_ABSOLUTE) << 123 << 125;
        // 249 / 5 is 49.8, rounded to 50, and 250 is still within the maximum.
        QTest::newRow("focus step 5: 249 near the top") << __u32(V4L2_CID_FOCUS_ABSOLUTE) << 249 << 250;
        QTest::newRow("exposure step 1") << __u32(V4L2_CID_EXPOSURE_ABSOLUTE) << 777 << 777;
    }

    void offGridRequestIsWrittenOnce()
    {
        QFETCH(__u32, control);
        QFETCH(int, requested);
        QFETCH(int, held);
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{uvcCamera(kCam, "Cam", "usb-1", "")});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Cam");
        // The info lines are of no interest here. Filter rules hold for the whole process, so they
        // are reset after the last apply.
        QLoggingCategory::setFilterRules("*.info=false");
        (control == V4L2_CID_FOCUS_ABSOLUTE ? s.focusValue : s.captureTimeMs) = requested;
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value(kCam, control), held);
        io->clearWrites();
        // The held 125 has to be compared with the request after snapping; compared with the raw
        // 123 it would be written again here.
        QVERIFY(backend.apply(s, nullptr));
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(io->writes(), QStringList());
    }

    // Controls that are no integer sliders, or whose range is broken, are left alone: a
    // maximum below the minimum (an unsigned UVC maximum read as -1) would make the clamp
    // undefined and send -1 to the device.
    void controlsThatAreNoSliders_data()
    {
        QTest::addColumn<__u32>("type");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");

        QTest::newRow("maximum below minimum") << __u32(V4L2_CTRL_TYPE_INTEGER) << 0 << -1;
        // The type alone rules this control out, since 0..255 would be a usable range.
        QTest::newRow("64-bit") << __u32(V4L2_CTRL_TYPE_INTEGER64) << 0 << 255;
        QTest::newRow("menu") << __u32(V4L2_CTRL_TYPE_MENU) << 0 << 3;
        QTest::newRow("integer menu") << __u32(V4L2_CTRL_TYPE_INTEGER_MENU) << 0 << 3;
        QTest::newRow("button") << __u32(V4L2_CTRL_TYPE_BUTTON) << 0 << 0;
    }

    void controlsThatAreNoSliders()
    {
        QFETCH(__u32, type);
        QFETCH(int, min);
        QFETCH(int, max);
        FakeNode node = uvcCamera(kCam, "Cam", "usb-1", "");
        // The reference edits the control inside node, so the changes must come before node is
        // copied into the fake.
        FakeControl& brightness = node.controls[V4L2_CID_BRIGHTNESS];
        brightness.type = type;
        brightness.min = min;
        brightness.max = max;
        brightness.value = brightness.defaultValue = 0;
        brightness.menuItems = {0, 1, 2, 3};
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{node});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Cam");
        // 2 differs from the stored 0, so a write to the control would show.
        s.brightness = 2;

        QLoggingCategory::setFilterRules("*.info=false");
        // Logged once for the device, however often the control is met.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(
                                 "^\\[V4L2\\] Steuerung \"Brightness\" von /dev/video0 wird nicht genutzt"));
        // The expected warning above is used up by its first match. A further warning that names
        // Brightness fails the test, across two apply calls and one query.
        QTest::failOnWarning(QRegularExpression("Brightness"));
        QVERIFY(backend.apply(s, nullptr));
        QVERIFY(backend.apply(s, nullptr));
        CameraCapabilities caps;
        QVERIFY(backend.queryCapabilities(s, caps, nullptr));
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(caps.brightness, CameraPropertyRange());
        QCOMPARE(io->value(kCam, V4L2_CID_BRIGHTNESS), 0);
        QVERIFY(!io->writes().join(',').contains("Brightness"));
    }

    // A camera without exposure and focus controls is still usable: apply skips what is absent,
    // writes the brightness and returns true.
    void onlyPictureControls()
    {
        FakeNode node = uvcCamera(kCam, "Cam", "usb-1", "");
        for (__u32 id :
             {V4L2_CID_EXPOSURE_AUTO, V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CID_FOCUS_AUTO, V4L2_CID_FOCUS_ABSOLUTE})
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
        // Set beforehand to prove that a failed query clears the caller's struct instead of
        // leaving old values in it.
        caps.focus.supported = true;
        QVERIFY(!backend.apply(settingsFor("Cam"), nullptr));
        QVERIFY(!backend.queryCapabilities(settingsFor("Cam"), caps, nullptr));
        QCOMPARE(caps, CameraCapabilities());

        // With no device at all apply fails too and fills in the error text. The calls above pass
        // nullptr, which a caller may do when it wants no text.
        V4l2CameraBackend none(std::make_shared<FakeV4l2Io>(QList<FakeNode>{}));
        QString error;
        QVERIFY(!none.apply(settingsFor("Cam"), &error));
        QCOMPARE(error, "Keine V4L2-Kameras gefunden.");
    }

    // One control that cannot be written does not stop the others: contrast is set to 40 although
    // brightness is busy, and apply still returns true. The failed brightness write shows up only
    // as a warning with the requested value.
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
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[V4L2\\] Steuerung Brightness nicht gesetzt \\(10\\)"));
        QVERIFY(backend.apply(s, nullptr));
        // 250 is the value the fake camera starts with, so the requested 500 did not get through.
        QCOMPARE(io->value(kCam, V4L2_CID_EXPOSURE_ABSOLUTE), 250);
        QCOMPARE(io->value(kCam, V4L2_CID_BRIGHTNESS), 0);
        QCOMPARE(io->value(kCam, V4L2_CID_CONTRAST), 40);
        QVERIFY(!io->writes().join(',').contains("Exposure"));

        CameraCapabilities caps;
        QVERIFY(backend.queryCapabilities(s, caps, nullptr));
        QVERIFY(caps.exposure.supported);
        // A read-only companion cannot be switched, so automatic is not offered although the
        // control exists.
        QVERIFY(!caps.exposure.canAuto);
    }

    // Both cameras match by name, so the stored id has to decide. It names the second one, which
    // is not the first in the list.
    void twoCamerasOfTheSameName()
    {
        auto io = std::make_shared<FakeV4l2Io>(
            QList<FakeNode>{uvcCamera("/dev/video0", "Twin", "usb-1", "usb-Twin_1-video-index0"),
                            metadataNode("/dev/video1", "Twin", "usb-1", "usb-Twin_1-video-index1"),
                            uvcCamera("/dev/video2", "Twin", "usb-2", "usb-Twin_2-video-index0")});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Twin");
        s.cameraId = "usb-Twin_2-video-index0";
        s.brightness = 20;
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value("/dev/video2", V4L2_CID_BRIGHTNESS), 20);
        QCOMPARE(io->value("/dev/video0", V4L2_CID_BRIGHTNESS), 0);
        // Checks the whole log, because a write to another control of the wrong twin would not
        // show in the two brightness values.
        for (const QString& write : io->writes())
            QVERIFY2(write.startsWith("/dev/video2 "), qPrintable(write));
    }

    // Twins without a serial number share one by-id link, which points at the twin plugged in
    // last. A stored id made of that name must reach neither twin, and each twin is reached by
    // the identity of its port.
    void twinsSharingOneByIdLink_data()
    {
        QTest::addColumn<QString>("cameraId");
        QTest::addColumn<QString>("written");

        QTest::newRow("shared by-id name") << "usb-Twin-video-index0"
                                           << "";
        // The identity of a port is the bus info, a space and the camera name.
        QTest::newRow("port 1") << "usb-0000:00:14.0-1 Twin"
                                << "/dev/video0";
        QTest::newRow("port 2") << "usb-0000:00:14.0-2 Twin"
                                << "/dev/video2";
    }

    void twinsSharingOneByIdLink()
    {
        QFETCH(QString, cameraId);
        QFETCH(QString, written);
        // Both capture nodes carry the same by-id name, while their bus info differs in the last
        // digit.
        auto io = std::make_shared<FakeV4l2Io>(
            QList<FakeNode>{uvcCamera("/dev/video0", "Twin", "usb-0000:00:14.0-1", "usb-Twin-video-index0"),
                            metadataNode("/dev/video1", "Twin", "usb-0000:00:14.0-1", "usb-Twin-video-index1"),
                            uvcCamera("/dev/video2", "Twin", "usb-0000:00:14.0-2", "usb-Twin-video-index0"),
                            metadataNode("/dev/video3", "Twin", "usb-0000:00:14.0-2", "usb-Twin-video-index1")});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Twin");
        s.cameraId = cameraId;
        s.brightness = 20;
        QLoggingCategory::setFilterRules("*.info=false");
        if (written.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[V4L2\\] Kamera \"Twin\" .* nicht eindeutig"));
        // The shared name must be refused, not resolved to the first match, so apply returns false
        // for that row.
        QCOMPARE(backend.apply(s, nullptr), !written.isEmpty());
        QLoggingCategory::setFilterRules(QString());
        for (const QString& write : io->writes())
            QVERIFY2(write.startsWith(written + " "), qPrintable(write));
        // Keeps the loop above from passing on an empty log: a row that names a node needs at
        // least one write, the shared name must cause none.
        QCOMPARE(io->writes().isEmpty(), written.isEmpty());
    }

    // The node is found once per camera start; later writes open only that node, and a node
    // that now belongs to another device, or is gone, makes the next write look again.
    void nodeFoundOncePerStart()
    {
        auto io = std::make_shared<FakeV4l2Io>(
            QList<FakeNode>{uvcCamera("/dev/video0", "Laptop", "usb-1", "usb-Laptop-video-index0"),
                            metadataNode("/dev/video1", "Laptop", "usb-1", "usb-Laptop-video-index1"),
                            uvcCamera("/dev/video2", "Scope", "usb-2", "usb-Scope-video-index0")});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Scope");
        s.cameraId = "usb-Scope-video-index0";
        QLoggingCategory::setFilterRules("*.info=false");
        QVERIFY(backend.apply(s, nullptr));
        // The first apply includes the search for the node, so the count after it is the baseline
        // for the calls that follow.
        const int afterFirst = io->openCalls();
        for (int i = 1; i <= 5; ++i) {
            s.brightness = i;
            QVERIFY(backend.apply(s, nullptr));
        }
        // Five applies cost five opens: the remembered node is opened once per call and no other
        // node is tried.
        QCOMPARE(io->openCalls(), afterFirst + 5);
        QCOMPARE(io->value("/dev/video2", V4L2_CID_BRIGHTNESS), 5);

        // Replugged: the scope is now video0 and the laptop camera took video2.
        io->replaceNodes({uvcCamera("/dev/video0", "Scope", "usb-2", "usb-Scope-video-index0"),
                          uvcCamera("/dev/video2", "Laptop", "usb-1", "usb-Laptop-video-index0")});
        // The remembered path /dev/video2 still exists but now belongs to another camera. The 9
        // must land on /dev/video0, and the 0 on /dev/video2 shows that the laptop camera was left
        // alone.
        s.brightness = 9;
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value("/dev/video0", V4L2_CID_BRIGHTNESS), 9);
        QCOMPARE(io->value("/dev/video2", V4L2_CID_BRIGHTNESS), 0);

        // Unplugged and back on a new node.
        io->replaceNodes({uvcCamera("/dev/video4", "Scope", "usb-2", "usb-Scope-video-index0")});
        s.brightness = 11;
        QVERIFY(backend.apply(s, nullptr));
        QCOMPARE(io->value("/dev/video4", V4L2_CID_BRIGHTNESS), 11);

        // A camera start looks again even when the stored node still answers.
        const int beforeRefresh = io->openCalls();
        backend.refreshDevices();
        QVERIFY(backend.apply(s, nullptr));
        // Two opens where a remembered node takes one, so the extra one belongs to the new search.
        QCOMPARE(io->openCalls(), beforeRefresh + 2);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(io->openCount(), 0);
    }

    void nodeThatCannotBeOpened_data()
    {
        QTest::addColumn<int>("openError");
        QTest::addColumn<QString>("expectedError");
        // The reason comes from strerror, so the rows follow whatever wording the C library uses.
        const QString notOpened = QStringLiteral("V4L2-Kamera konnte nicht geöffnet werden: /dev/video0 (%1)");
        QTest::newRow("no rights") << EACCES << notOpened.arg(QString::fromLocal8Bit(std::strerror(EACCES)));
        QTest::newRow("busy") << EBUSY << notOpened.arg(QString::fromLocal8Bit(std::strerror(EBUSY)));
        // Gone: looked for again, and no other node is there.
        QTest::newRow("gone") << ENODEV << "Keine V4L2-Kameras gefunden.";
    }

    // With EACCES and EBUSY the error names the node and the reason. ENODEV means the node is
    // gone, which starts a new search, and the outcome of that search becomes the error.
    void nodeThatCannotBeOpened()
    {
        QFETCH(int, openError);
        QFETCH(QString, expectedError);
        FakeNode scope = uvcCamera("/dev/video0", "Scope", "usb-2", "usb-Scope-video-index0");
        auto io = std::make_shared<FakeV4l2Io>(QList<FakeNode>{scope});
        V4l2CameraBackend backend(io);
        CameraSettings s = settingsFor("Scope");
        s.cameraId = "usb-Scope-video-index0";
        QLoggingCategory::setFilterRules("*.info=false");
        // This call makes the backend remember the node, so the failure below hits a remembered
        // node and not the first search.
        QVERIFY(backend.apply(s, nullptr));

        // The fake holds its own copy of the node, so the change takes effect only through
        // replaceNodes.
        scope.openError = openError;
        io->replaceNodes({scope});
        QString error;
        s.brightness = 7;
        QVERIFY(!backend.apply(s, &error));
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(error, expectedError);
        // The failed call must leave neither a changed value nor an open descriptor behind.
        QCOMPARE(io->value("/dev/video0", V4L2_CID_BRIGHTNESS), 0);
        QCOMPARE(io->openCount(), 0);
    }

    void capabilities()
    {
        FakeNode node = autoGainCamera(kCam, "Cam", "usb-1", "");
        // A disabled control must be reported as unsupported although the camera lists it.
        node.controls[V4L2_CID_GAMMA].flags = V4L2_CTRL_FLAG_DISABLED;
        // A step of 0 cannot serve as a divisor for the grid, so it is reported as 1.
        node.controls[V4L2_CID_SATURATION].step = 0;
        V4l2CameraBackend backend(std::make_shared<FakeV4l2Io>(QList<FakeNode>{node}));
        CameraCapabilities caps;
        QVERIFY(backend.queryCapabilities(settingsFor("Cam"), caps, nullptr));
        QCOMPARE(caps.exposure, (CameraPropertyRange{3, 2047, 1, 250, true, true}));
        QCOMPARE(caps.focus, (CameraPropertyRange{0, 250, 5, 0, true, true}));
        QCOMPARE(caps.brightness, (CameraPropertyRange{-64, 64, 1, 0, true, false}));
        QCOMPARE(caps.saturation.step, 1);
        // True because this camera has an automatic gain control;
        // uvcGainWithoutAutomaticStaysManual shows the same range with canAuto false.
        QCOMPARE(caps.gain.canAuto, true);
        QCOMPARE(caps.gamma.supported, false);
        QCOMPARE(caps.whiteBalance, (CameraPropertyRange{2800, 6500, 10, 4600, true, true}));
    }

    // One backend is used by two threads at once, querying on one and applying on the other, so
    // both meet the node it remembers between calls.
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
            // i % 50 stays within the brightness range and changes from one round to the next, so
            // from the second round on each apply has a value to write.
            s.brightness = i % 50;
            QVERIFY(backend.apply(s, nullptr));
        }
        // The join comes before the count, because a query still running could hold a descriptor
        // open.
        query.join();
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(io->openCount(), 0);
    }
};

// No test here needs a window system, so a core application object is enough.
QTEST_GUILESS_MAIN(TestV4l2CameraBackend)
#include "tst_v4l2_camera_backend.moc"
