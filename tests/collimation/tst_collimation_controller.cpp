/*
 * Tests the collimation controller as the window uses it: setters and their limits, calibration,
 * camera choice, languages, screenshots, camera profiles, markers and focus presets. Most tests
 * build a rig of their own, emit the signals of its camera controller in place of a camera, and
 * compare the getters, the settings record and the signals sent. Spies and logs are attached after
 * the setup, so its signals are not counted. Comparing settingsSnapshot() with the record shows
 * that the camera controller received what was stored. Preset files and installed translators
 * outlast a rig, so tests that touch them put them back.
 */
#include "collimation/fit_readouts.h"
#include "collimation/resolution_choice.h"
#include "collimation_rig.h"
#include "fixtures/killed_save_folder.h"
#include "fixtures/test_app.h"
#include "fixtures/test_bytes.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/video_frames.h"
#include "profiles/telescope_profile_store.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

using namespace klarvis;
using klarvis::test::CollimationRig;
using klarvis::test::device;

namespace {

// Records the names of the controller's signals in the order they are emitted.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    // Connects each signal the source's class declares to one slot without arguments, which a
    // signal with any arguments may call. A new signal in the controller is thus logged without a
    // change here.
    explicit SignalLog(QObject* source)
    {
        const QMetaObject* mo = source->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("hit()"));
        // Starting behind QObject's own methods leaves out destroyed() and objectNameChanged(),
        // which say nothing about the controller.
        for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal)
                connect(source, m, this, slot);
        }
    }

    QStringList names;
    int count(const char* name) const
    {
        return int(names.count(QLatin1String(name)));
    }
    void clear()
    {
        names.clear();
    }

public slots:
    // sender() and senderSignalIndex() are valid only inside a slot called by a direct connection,
    // so the log has to live in the same thread as its source.
    void hit()
    {
        names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }
};

// The name follows the id, "cam1" giving "Cam cam1". Tests that list a device with both therefore
// start on the stored camera rather than on another one.
AppSettings settingsFor(const QString& cameraId, int width = 1920, int height = 1080)
{
    AppSettings s;
    s.camera.cameraId = cameraId;
    s.camera.cameraName = cameraId.isEmpty() ? QString() : QStringLiteral("Cam ") + cameraId;
    s.camera.cameraResolutionX = width;
    s.camera.cameraResolutionY = height;
    return s;
}

// The member pointer picks the control to report, for example &CameraCapabilities::gain; the other
// controls keep their default ranges in the report.
CameraCapabilities capsWith(CameraPropertyRange CameraCapabilities::*control, int min, int max, int step = 1)
{
    CameraCapabilities caps;
    (caps.*control) = {min, max, step, 0, true, false};
    return caps;
}

// Runs the relays of a finished calibration and accepts its centre.
void acceptCentre(CollimationRig& rig, QPointF centre)
{
    // No run has to be started first: the completed signal alone leaves a pending centre, which is
    // then accepted like one the user confirmed.
    emit rig.camCtl()->calibrationCompleted(centre);
    rig.controller->acceptPendingCenter();
}

} // namespace

class TestCollimationController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
    }

    // --- setters ------------------------------------------------------------------------------

    void setterClamps_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("supportedMin"); // -1000: control not reported
        QTest::addColumn<int>("supportedMax");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        // 300 lies above the reported range of -64 to 64 and is stored as 64. The next row sends
        // the same 300 without a reported range, and it is stored unchanged.
        QTest::newRow("brightness into range") << "brightness" << -64 << 64 << 300 << 64;
        QTest::newRow("brightness unsupported") << "brightness" << -1000 << 0 << 300 << 300;
        QTest::newRow("gain into range") << "gain" << 0 << 100 << -5 << 0;
        // Exposure is limited even without a reported range: -20 is raised to -6. Once the camera
        // reports 1 to 5000, that range applies instead, as the next row shows.
        QTest::newRow("exposure without range") << "exposure" << -1000 << 0 << -20 << -6;
        QTest::newRow("exposure into range") << "exposure" << 1 << 5000 << 9000 << 5000;
        // The run settings have fixed limits that do not depend on a camera: 3 to 15 positions and
        // 1 to 10 frames per measurement.
        QTest::newRow("positions above") << "calibrationPositions" << -1000 << 0 << 20 << 15;
        QTest::newRow("positions below") << "calibrationPositions" << -1000 << 0 << 1 << 3;
        QTest::newRow("measure frames below") << "calibrationMeasureFrames" << -1000 << 0 << 0 << 1;
        QTest::newRow("measure frames above") << "calibrationMeasureFrames" << -1000 << 0 << 11 << 10;
    }

    void setterClamps()
    {
        QFETCH(QString, property);
        QFETCH(int, supportedMin);
        QFETCH(int, supportedMax);
        QFETCH(int, value);
        CollimationRig rig;
        // -1000 lies outside the ranges used in the table, so it can mark the rows in which the
        // camera reports nothing.
        if (supportedMin != -1000) {
            auto control = property == "gain" ? &CameraCapabilities::gain
                : property == "exposure"      ? &CameraCapabilities::exposure
                                              : &CameraCapabilities::brightness;
            CameraCapabilities caps = capsWith(control, supportedMin, supportedMax);
            // The report itself would move an exposure not chosen by the user.
            rig.camera().captureTimeUserSet = true;
            // Placed at the lower end of the range to be reported, the stored exposure is already
            // valid, so the report has no reason to move it before the setter is tried.
            rig.camera().captureTimeMs = supportedMin;
            emit rig.camCtl()->cameraCapabilitiesDetected(caps);
        }
        // The property is written by name, as a QML binding would do it. setProperty() returns
        // false for a name the class does not declare, so a renamed property fails here.
        QVERIFY(rig.controller->setProperty(property.toLatin1(), value));
        QTEST(rig.controller->property(property.toLatin1()).toInt(), "stored");
        if (property == "exposure")
            QVERIFY(rig.camera().captureTimeUserSet);
        // What the camera controller works with follows the record (positions go with the start).
        if (property != "calibrationPositions")
            QCOMPARE(rig.camCtl()->settingsSnapshot(), rig.settings());
    }

    void thresholdPairs_data()
    {
        QTest::addColumn<bool>("setMax");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        // The pair starts at 10 and 230 and has to stay at least 20 apart: a maximum of 25 pushes
        // the minimum down to 25 - 20 = 5.
        QTest::newRow("max 25 lowers the min") << true << 25.0 << 5.0 << 25.0;
        // The minimum cannot go below 1, so the smallest maximum is 1 + 20 = 21; a request for 10
        // therefore ends there and takes the minimum to 1.
        QTest::newRow("max 10 is lifted") << true << 10.0 << 1.0 << 21.0;
        QTest::newRow("max 200 keeps the min") << true << 200.0 << 10.0 << 200.0;
        // A minimum of 240 would need a maximum of 260. The maximum stops at 255, which in turn
        // holds the minimum at 255 - 20 = 235.
        QTest::newRow("min 240 lifts the max") << false << 240.0 << 235.0 << 255.0;
        QTest::newRow("min 0 raised to 1") << false << 0.0 << 1.0 << 230.0;
    }

    void thresholdPairs()
    {
        QFETCH(bool, setMax);
        QFETCH(double, value);
        CollimationRig rig;
        QSignalSpy changed(rig.controller.get(), &CollimationController::blobSettingsChanged);
        if (setMax)
            rig.controller->setBlobMaxThreshold(value);
        else
            rig.controller->setBlobMinThreshold(value);
        QTEST(rig.controller->blobMinThreshold(), "min");
        QTEST(rig.controller->blobMaxThreshold(), "max");
        // Both thresholds may move in one call, yet listeners are told once, after the pair is
        // consistent.
        QCOMPARE(changed.count(), 1);
        QVERIFY(rig.store.savePending());
    }

    void unchangedValues()
    {
        CollimationRig rig;
        // These three setters compare first and stay silent when nothing changes.
        SignalLog log(rig.controller.get());
        const double x = rig.controller->centerX();
        rig.controller->setCenterX(x);
        rig.controller->setCalibrationMeasureFrames(rig.controller->calibrationMeasureFrames());
        rig.controller->setFocusTapModeActive(false);
        QCOMPARE(log.names, QStringList());

        // Every other setter signals again.
        rig.controller->setCalibrationPositions(rig.controller->calibrationPositions());
        // Zoom and brightness are written back as they are and still signal; the expected list
        // holds one signal for each of the three calls, in call order.
        rig.controller->setZoom(rig.controller->zoom());
        rig.controller->setBrightness(rig.controller->brightness());
        QCOMPARE(log.names,
                 (QStringList{"calibrationSettingsChanged", "overlaySettingsChanged", "cameraSettingsChanged"}));
    }

    void markerSettersStoreProfilelessMarkers()
    {
        CollimationRig rig;
        rig.controller->setCircle2Radius(333.5);
        rig.controller->setCrossType(0);
        rig.controller->setCircle3Color(QColor(1, 2, 3));
        // With no working profile the markers go into this bank in the settings. The fake
        // telescope profiles must see no write.
        const MarkerBank& bank = rig.settings().markersWithoutProfile;
        QVERIFY(bank.stored);
        QCOMPARE(bank.circle2.radius, 333.5);
        QCOMPARE(bank.cross.type, 0);
        QVERIFY(sameColor(bank.circle3.color, QColor(1, 2, 3)));
        QCOMPARE(rig.markers.writes, 0);
    }

    // --- start-up and calibration ---------------------------------------------------------------

    void restartDropsCalibrationAndRecentres()
    {
        AppSettings s = settingsFor(QString());
        // The record claims a calibrated centre at 100, 100 from an earlier session, and the
        // controller has to judge it while it is constructed.
        s.camera.calibrated = true;
        s.camera.locked = true;
        s.camera.centerX = 100;
        s.camera.centerY = 100;
        CollimationRig rig(s);
        QVERIFY(!rig.controller->calibrated());
        QVERIFY(!rig.camera().calibrated);
        // The lock survives although the calibration does not: it is the user's choice, while the
        // centre returns to half of 1920 x 1080.
        QVERIFY(rig.controller->locked());
        QCOMPARE(rig.controller->centerX(), 960.0);
        QCOMPARE(rig.controller->centerY(), 540.0);
        // The corrected record has to reach the camera controller during construction too, or it
        // would go on working with the old centre.
        QCOMPARE(rig.camCtl()->settingsSnapshot(), rig.settings());
    }

    void initialReadouts()
    {
        // No camera is listed and none has reported anything, so these are the values the window
        // shows on an empty start.
        CollimationRig rig;
        CollimationController& c = *rig.controller;
        QCOMPARE(c.totalGuidePositions(), 4);
        QCOMPARE(c.activeFocusPresetIndex(), -1);
        QCOMPARE(c.exposureRangeStep(), 1);
        QCOMPARE(c.gainRangeMax(), 0);
        QVERIFY(!c.brightnessSupported());
        QVERIFY(!c.fitResultValid());
        // 3 is the worst level, which also stands for a fit that cannot be assessed yet.
        QCOMPARE(c.qualityLevel(), 3);
        QCOMPARE(c.measureProgressRatio(), 0.0);
        // The index is 0 even though the list is empty, so the empty name beside it is what tells
        // that no camera is there.
        QCOMPARE(c.selectedCameraIndex(), 0);
        QCOMPARE(c.selectedCameraName(), QString());
        QCOMPARE(c.selectedResolutionIndex(), -1);
        QCOMPARE(c.resolutionOptions(), QStringList());
        // Without a format list the limits are fixed ones; with a list they follow the formats, as
        // resolutionOptionsAndLimits() checks.
        QCOMPARE(c.resolutionMaxX(), 8192);
        QCOMPARE(c.resolutionMinY(), 240);
        QVERIFY(c.workingWithoutProfile());
    }

    void calibrationRunAndAccept()
    {
        AppSettings s = settingsFor(QString());
        // The offset is set and switched on beforehand, so that its clearing on accept becomes
        // visible.
        s.camera.centerOffsetX = 5;
        s.camera.centerOffsetY = -3;
        s.camera.centerOffsetEnabled = true;
        CollimationRig rig(s);
        CollimationController& c = *rig.controller;
        CameraController* cc = rig.camCtl();
        SignalLog log(&c);

        c.startCalibration();
        QVERIFY(c.calibrationActive());
        emit cc->blobMeasurementCaptured(QPointF(10, 20), 0);
        emit cc->blobMeasurementCaptured(QPointF(30, 40), 1);
        QCOMPARE(c.measurements().size(), 2);
        // The relay counts positions from 0 and the readout from 1: index 1 is shown as step 2.
        QCOMPARE(c.measurements().at(1).toMap().value("step").toInt(), 2);
        QCOMPARE(c.measurements().at(1).toMap().value("y").toDouble(), 40.0);
        emit cc->measureProgressChanged(2, 3);
        emit cc->measureProgressChanged(2, 3); // repeated report: no signal
        // The ratio is frames done over frames wanted, here 2 of 3.
        QCOMPARE(c.measureProgressRatio(), 2.0 / 3.0);

        log.clear();
        emit cc->calibrationFitDetails(8, 300.0, 0.4);
        emit cc->calibrationQualityDetails(0.6, 60.0, 2, 0.3);
        emit cc->calibrationCompleted(QPointF(812.4, 609.7));
        // The run is reported as ended before the pending centre appears, so a listener that opens
        // the result dialog on the last signal already finds the run inactive.
        QCOMPARE(log.names,
                 (QStringList{"fitResultChanged", "fitResultChanged", "calibrationActiveChanged",
                              "pendingCenterChanged"}));
        QVERIFY(!c.calibrationActive());
        QVERIFY(c.hasPendingCenter());
        // Eight points with a sigma of 0.6 and a largest gap of 60 degrees give level 2; the sigma
        // is what keeps it from a better one.
        QCOMPARE(c.qualityLevel(), 2);
        // A finished run only proposes a centre. Until it is accepted, the old centre of 960, 540
        // stays in use and nothing counts as calibrated.
        QVERIFY(!c.calibrated());
        QCOMPARE(c.centerX(), 960.0);

        log.clear();
        c.acceptPendingCenter();
        // The centre is announced first and the flags after it, so whoever reacts to
        // calibratedChanged already reads the new centre.
        QCOMPARE(log.names,
                 (QStringList{"overlaySettingsChanged", "pendingCenterChanged", "calibratedChanged",
                              "lockStateChanged"}));
        QCOMPARE(c.centerX(), 812.4);
        QCOMPARE(c.centerY(), 609.7);
        QCOMPARE(c.offsetX(), 0.0);
        QCOMPARE(c.offsetY(), 0.0);
        QVERIFY(!c.offsetEnabled());
        QVERIFY(c.calibrated() && c.locked());
        QVERIFY(rig.camera().calibrated && rig.camera().locked);
        QVERIFY(!c.hasPendingCenter());
        // The accepted centre must also reach the camera controller, not only the stored record.
        QCOMPARE(cc->settingsSnapshot().camera.centerX, 812.4);
        QVERIFY(rig.store.savePending());
        QVERIFY(rig.settings().cameraProfiles.isEmpty()); // only the result dialog saves a profile

        // Accepting twice does nothing; discarding always signals.
        log.clear();
        c.acceptPendingCenter();
        QCOMPARE(log.names, QStringList());
        c.discardPendingCenter();
        c.discardPendingCenter();
        // Unlike accepting, discarding signals on each call, even when there is no pending centre
        // left.
        QCOMPARE(log.count("pendingCenterChanged"), 2);

        // Moving the centre drops the calibration but keeps the lock.
        c.setCenterX(800.0);
        // The calibrated flag vouches for the measured centre, so a centre set by hand ends it;
        // the lock does not depend on the measurement.
        QVERIFY(!c.calibrated());
        QVERIFY(c.locked());

        // A new run forgets the previous results, except the last quality values.
        c.startCalibration();
        QCOMPARE(c.measurements().size(), 0);
        QVERIFY(!c.hasPendingCenter());
        QCOMPARE(c.fitPointCount(), 0);
        QVERIFY(!c.fitResultValid());
        QVERIFY(!c.qualityAssessable());
        QVERIFY(!c.coveragePoor());
        // The level is computed from the current values: the sigma of 0.6 is still there, but the
        // point count is back at 0, so it falls to 3.
        QCOMPARE(c.qualityLevel(), 3);
        QCOMPARE(c.centerSigma(), 0.6);
        QCOMPARE(c.measureFramesTotal(), 0);
    }

    void failedFitKeepsTheRunOpen()
    {
        CollimationRig rig;
        rig.controller->startCalibration();
        emit rig.camCtl()->blobMeasurementCaptured(QPointF(1, 2), 0);
        // A fit that fails comes as an error text rather than as a completed signal, so nothing
        // may treat it as the end of the run.
        emit rig.camCtl()->errorOccurred(QStringLiteral("Kalibrierungszentrum konnte nicht berechnet werden."));
        QCOMPARE(rig.controller->status(), QStringLiteral("Kalibrierungszentrum konnte nicht berechnet werden."));
        QVERIFY(rig.controller->calibrationActive());
        QVERIFY(!rig.controller->hasPendingCenter());
        // The measurement taken so far is kept, so the failure does not cost the user the
        // positions already done.
        QCOMPARE(rig.controller->measurements().size(), 1);
    }

    void cameraEndEndsTheAnalysisToo()
    {
        CollimationRig rig;
        rig.controller->startCalibration();
        // Two objects hold the state of the run, the window's controller and the camera controller
        // that analyses frames. Both have to be active here, or the checks after the error would
        // prove nothing.
        QVERIFY(rig.camCtl()->calibrationActive());
        // Has to stand before the call that logs. Qt Test also fails the test if the announced
        // message does not come, so this checks the log line as well.
        QTest::ignoreMessage(QtWarningMsg, "[camera] QCamera error: \"device gone\"");
        // The slot is called by its name through Qt's meta-object system; a changed name or
        // argument type makes invokeMethod() return false, which is why the result is checked.
        QVERIFY(QMetaObject::invokeMethod(rig.camCtl(), "handleCameraError",
                                          Q_ARG(QCamera::Error, QCamera::CameraError), Q_ARG(QString, "device gone")));
        QVERIFY(!rig.controller->calibrationActive());
        // Frames of the next camera must not go on feeding the hidden run.
        QVERIFY(!rig.camCtl()->calibrationActive());
    }

    void lockingDoesNotPush()
    {
        CollimationRig rig;
        SignalLog log(rig.controller.get());
        rig.controller->lockCalibration();
        rig.controller->lockCalibration();
        rig.controller->unlockCalibration();
        // Three calls give two signals: locking what is already locked is silent.
        QCOMPARE(log.names, (QStringList{"lockStateChanged", "lockStateChanged"}));
        QVERIFY(!rig.camera().locked);
    }

    void resetBlobSettingsSignalsAlways()
    {
        CollimationRig rig;
        QSignalSpy changed(rig.controller.get(), &CollimationController::blobSettingsChanged);
        rig.controller->setBlobMinArea(7);
        rig.controller->resetBlobSettings();
        QCOMPARE(rig.settings().blob, BlobSettings());
        rig.controller->resetBlobSettings();
        // One signal for the setter and one for each reset, although the second reset finds the
        // defaults already in place.
        QCOMPARE(changed.count(), 3);
    }

    // --- camera list and resolution --------------------------------------------------------------

    void resolutionChangeMovesCentre()
    {
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        // The stored 1920 x 1080 is the third size of the default device.
        QCOMPARE(c.selectedResolutionIndex(), 2);
        acceptCentre(rig, QPointF(955.5, 530.25));
        QVERIFY(c.calibrated());

        SignalLog log(&c);
        c.setSelectedResolutionIndex(1);
        QCOMPARE(c.resolutionX(), 1280);
        // A centre is measured in the pixels of one size, so after the change to 1280 x 720 it is
        // put at half of the new one, 640 and 360, and the calibration is dropped.
        QCOMPARE(c.centerX(), 640.0);
        QCOMPARE(c.centerY(), 360.0);
        // The lock came with the accepted calibration and goes with it. A lock set on an
        // uncalibrated centre behaves differently, see lockedUncalibratedCentreKeepsLock().
        QVERIFY(!c.calibrated() && !c.locked());
        QCOMPARE(log.count("calibratedChanged"), 1);
        QCOMPARE(log.count("profileSettingsChanged"), 1);

        // The same size again keeps a moved centre, but still signals.
        c.setCenterX(600.0);
        log.clear();
        c.setSelectedResolutionIndex(1);
        // Choosing the current size must not recentre, or opening the list and confirming it would
        // undo the user's adjustment.
        QCOMPARE(c.centerX(), 600.0);
        QCOMPARE(log.count("cameraSettingsChanged"), 1);

        // An index outside the list is ignored.
        log.clear();
        c.setSelectedResolutionIndex(3);
        c.setSelectedResolutionIndex(-1);
        QCOMPARE(log.names, QStringList());
    }

    void lockedUncalibratedCentreKeepsLock()
    {
        AppSettings s = settingsFor("cam1");
        s.camera.locked = true;
        CollimationRig rig(s, {device("cam1", "Cam cam1")});
        rig.controller->setOffsetX(12);
        rig.controller->setSelectedResolutionIndex(0);
        // No calibration was attached to this centre, so the lock is left alone, while centre and
        // offset are reset for 640 x 480.
        QVERIFY(rig.controller->locked());
        QCOMPARE(rig.controller->centerX(), 320.0);
        QCOMPARE(rig.controller->offsetX(), 0.0);
    }

    void resolutionOptionsAndLimits()
    {
        // The stored 1300 x 800 matches none of the formats, and these differ in their frame rates
        // to show how the option text is made.
        CollimationRig rig(settingsFor("c", 1300, 800),
                           {device("c", "C", {{640, 480, 5, 29.97f}, {1280, 720, 5, 7.6f}, {1920, 1080, 0, 0}})});
        CollimationController& c = *rig.controller;
        // Rates are rounded to whole numbers, 29.97 to 30 and 7.6 to 8. A format whose highest
        // rate is 0 gets no rate in its text.
        QCOMPARE(c.resolutionOptions(), (QStringList{"640 x 480  @ 30 fps", "1280 x 720  @ 8 fps", "1920 x 1080"}));
        QCOMPARE(c.resolutionX(), 1280); // the nearest format became the request
        // The limits are the smallest and the largest size in the list, not the fixed ones used
        // without a list.
        QCOMPARE(c.resolutionMinX(), 640);
        QCOMPARE(c.resolutionMinY(), 480);
        QCOMPARE(c.resolutionMaxX(), 1920);
        QCOMPARE(c.resolutionMaxY(), 1080);
    }

    void refreshAfterUnplug()
    {
        AppSettings s = settingsFor("A");
        s.camera.cameraName = QStringLiteral("Cam");
        CollimationRig rig(s, {device("A", "Cam")});
        CollimationController& c = *rig.controller;
        acceptCentre(rig, QPointF(900, 500));
        c.setBrightness(20);
        c.setGain(9);
        c.addFocusPreset(QStringLiteral("eins"));
        QCOMPARE(c.activeFocusPresetIndex(), 0);

        // The stored id A is gone. C carries the stored name and is therefore chosen at index 1,
        // ahead of B, which is listed first.
        CollimationRig::setDevices({device("B", "Other"), device("C", "Cam")});
        SignalLog log(&c);
        c.refreshCameras();
        QCOMPARE(c.selectedCameraIndex(), 1);
        QCOMPARE(c.cameraNames(), (QStringList{"Other", "Cam"}));
        QCOMPARE(rig.camera().cameraId, QStringLiteral("C"));
        // A new id means another camera, so brightness, contrast and saturation return to 0, 50
        // and 50. The gain of 9 is not among the values that are reset.
        QCOMPARE(c.brightness(), 0);
        QCOMPARE(c.contrast(), 50);
        QCOMPARE(c.saturation(), 50);
        QCOMPARE(c.gain(), 9);
        // The measured centre belonged to the earlier camera, so neither the calibration nor its
        // lock may carry over.
        QVERIFY(!c.calibrated() && !c.locked());
        // A camera found again by its name keeps the active preset, whereas choosing another one
        // from the list drops it, as selectingCameras() shows.
        QCOMPARE(c.activeFocusPresetIndex(), 0);
        // Only the end of the log is fixed: the list is announced before the settings that refer
        // to it by index.
        QCOMPARE(log.names.mid(log.names.size() - 2), (QStringList{"cameraListChanged", "cameraSettingsChanged"}));
    }

    void firstStartSelectsFirstCamera()
    {
        AppSettings s = settingsFor(QString());
        s.camera.brightness = 11;
        CollimationRig rig(s, {device("X", "Erste"), device("Y", "Zweite")});
        QCOMPARE(rig.controller->selectedCameraName(), QStringLiteral("Erste"));
        QCOMPARE(rig.camera().cameraId, QStringLiteral("X"));
        // With no camera stored, taking the first is no change of camera, so the stored brightness
        // is kept instead of being reset.
        QCOMPARE(rig.controller->brightness(), 11);
    }

    void selectingCameras()
    {
        CollimationRig rig(settingsFor("X"), {device("X", "Erste"), device("Y", "Zweite")});
        CollimationController& c = *rig.controller;
        c.setBrightness(15);
        c.addFocusPreset(QStringLiteral("p"));
        SignalLog log(&c);
        // The camera already selected: the signals are sent again, but picture values and the
        // active preset stay.
        c.setSelectedCameraIndex(0);
        QCOMPARE(c.brightness(), 15);
        QCOMPARE(c.activeFocusPresetIndex(), 0);
        QCOMPARE(log.names, (QStringList{"cameraListChanged", "cameraSettingsChanged", "profileSettingsChanged"}));

        log.clear();
        c.setSelectedCameraIndex(1);
        // Another camera resets the brightness of 15 to 0 and leaves no preset active, since the
        // presets shown are those of the camera chosen.
        QCOMPARE(c.brightness(), 0);
        QCOMPARE(c.activeFocusPresetIndex(), -1);
        QCOMPARE(rig.camera().cameraId, QStringLiteral("Y"));
        QCOMPARE(c.focusPresets().size(), 0); // presets belong to their camera
        QVERIFY(log.names.contains("focusPresetsChanged"));

        log.clear();
        c.setSelectedCameraIndex(2);
        // Two cameras are listed, so index 2 is outside; the call has to return before it changes
        // or signals anything.
        QCOMPARE(log.names, QStringList());
    }

    void exposureMigration_data()
    {
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("expected");
        // A positive value cannot belong to the negative range of -11 to -2, so a 3 the user once
        // chose is carried over to -4 on the new scale instead of being cut to -2.
        QTest::newRow("old scale, step 1") << true << 3 << -11 << -2 << 1 << -4;
        // With a step of 3 from -11 the allowed values are -11, -8, -5 and -2. The -4 of the row
        // above is not one of them, and -5 is the nearest.
        QTest::newRow("old scale, step 3") << true << 3 << -11 << -2 << 3 << -5;
        QTest::newRow("user value in range") << true << -5 << -11 << -2 << 1 << -5;
        // Here the user chose nothing, and the stored 0 is moved to the lower end of 1 to 5000.
        QTest::newRow("app default") << false << 0 << 1 << 5000 << 1 << 1;
    }

    void exposureMigration()
    {
        QFETCH(bool, userSet);
        QFETCH(int, stored);
        AppSettings s;
        s.camera.captureTimeUserSet = userSet;
        s.camera.captureTimeMs = stored;
        CollimationRig rig(s);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, step);
        emit rig.camCtl()->cameraCapabilitiesDetected(capsWith(&CameraCapabilities::exposure, min, max, step));
        QTEST(rig.controller->exposure(), "expected");
        // Moving the value into the range is not a choice of the user's, so the flag keeps its
        // state in both directions.
        QCOMPARE(rig.camera().captureTimeUserSet, userSet);
        QCOMPARE(rig.controller->exposureRangeMin(), min);

        // The next report of the same range changes nothing.
        QSignalSpy settingsChanged(rig.controller.get(), &CollimationController::cameraSettingsChanged);
        emit rig.camCtl()->cameraCapabilitiesDetected(capsWith(&CameraCapabilities::exposure, min, max, step));
        // The converted value lies inside the range. If it were converted anew with each report,
        // the exposure would wander whenever the camera repeats itself.
        QCOMPARE(settingsChanged.count(), 0);
    }

    // A refresh of the camera list (a device plugged in, the same camera chosen again) keeps the
    // focus range the running camera reported; only another camera brings its own.
    void cameraListRefreshKeepsTheFocusRange()
    {
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        // The list entry knows no focus range, so the running camera's report is the only source
        // of the 250.
        emit rig.camCtl()->focusRangeDetected(0, 250);
        QCOMPARE(c.focusRangeMax(), 250);

        CollimationRig::setDevices({device("cam1", "Cam cam1"), device("cam2", "Cam cam2")});
        c.refreshCameras();
        QCOMPARE(c.focusRangeMax(), 250);
        c.setSelectedCameraIndex(0);
        QCOMPARE(c.focusRangeMax(), 250);
        // The camera controller has to keep the range as well; otherwise the two would disagree
        // after a mere refresh.
        QCOMPARE(rig.camCtl()->settingsSnapshot().camera.focusRangeMax, 250);

        c.setSelectedCameraIndex(1);
        // cam2 has reported nothing yet and its entry carries no range, so the 250 of cam1 must
        // not remain.
        QCOMPARE(c.focusRangeMax(), 0);
    }

    // Start pressed again before the camera came up: the restored centre is still marked
    // calibrated and locked once the camera is active.
    void restoredCalibrationSurvivesASecondStart_data()
    {
        QTest::addColumn<bool>("reportedOffBetween");
        QTest::newRow("pressed twice") << false;
        QTest::newRow("camera reported off in between") << true;
    }

    void restoredCalibrationSurvivesASecondStart()
    {
        QFETCH(bool, reportedOffBetween);
        AppSettings s = settingsFor("cam1");
        CameraProfile p;
        p.restoreOnConnect = true;
        p.restoreCalibration = true;
        p.resolutionX = 1920;
        p.resolutionY = 1080;
        // The three values are the centre and whether it was calibrated; the key has to match the
        // resolution that is restored above, or the centre is not found.
        p.perResolution.insert("1920x1080", {901.5, 533.25, true});
        s.cameraProfiles.insert("cam1", p);
        CollimationRig rig(s, {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;

        c.startCamera();
        // The second row adds a report that the camera is off before it ever ran. It must not be
        // taken for the end of a session, which would cancel the waiting calibration.
        if (reportedOffBetween)
            emit rig.camCtl()->runningChanged(false);
        // The profile was already applied by the first start, so this one restores nothing new; it
        // also has to leave the wait for the camera as it is.
        c.startCamera();
        // The centre is restored at once, but it counts as calibrated only when a running camera
        // confirms it, which the next emit does.
        QVERIFY(!c.calibrated());
        emit rig.camCtl()->runningChanged(true);
        QVERIFY(c.calibrated());
        QVERIFY(c.locked());
        QCOMPARE(c.centerX(), 901.5);
        QCOMPARE(c.centerY(), 533.25);
    }

    // A centre moved by hand before the camera came up is not the restored calibration.
    void movedCentreIsNotReArmed()
    {
        AppSettings s = settingsFor("cam1");
        CameraProfile p;
        p.restoreOnConnect = true;
        p.restoreCalibration = true;
        // The profile names no resolution of its own, so the stored 1920 x 1080 stays and this
        // entry is the one that applies.
        p.perResolution.insert("1920x1080", {901.5, 533.25, true});
        s.cameraProfiles.insert("cam1", p);
        CollimationRig rig(s, {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        c.startCamera();
        // Between start and running the centre leaves the restored 901.5. Setting it has to end
        // the wait, since calibrated would otherwise be claimed for a centre nobody measured.
        c.setCenterX(700.0);
        emit rig.camCtl()->runningChanged(true);
        QVERIFY(!c.calibrated());
    }

    void cameraStopResetsCapabilities()
    {
        CollimationRig rig;
        // The step of 2 differs from the default of 1, so the reset further down can be seen.
        emit rig.camCtl()->cameraCapabilitiesDetected(capsWith(&CameraCapabilities::gain, 0, 10, 2));
        emit rig.camCtl()->focusRangeDetected(0, 250);
        QCOMPARE(rig.controller->focusRangeMax(), 250);
        rig.controller->startCalibration();
        rig.controller->setFocusTapModeActive(true);
        // One report that the camera is off has to clear all that depends on it: the ranges, the
        // running calibration and the focus tap mode.
        emit rig.camCtl()->runningChanged(false);
        QVERIFY(!rig.controller->gainSupported());
        QCOMPARE(rig.controller->gainRangeStep(), 1);
        QCOMPARE(rig.controller->focusRangeMax(), 0);
        QVERIFY(!rig.controller->calibrationActive());
        QVERIFY(!rig.controller->focusTapModeActive());
    }

    // --- focus tap and screenshots ---------------------------------------------------------------

    void focusTap()
    {
        CollimationRig rig(settingsFor(QString()));
        CollimationController& c = *rig.controller;
        QSignalSpy requested(&c, &CollimationController::focusTapRequested);
        c.requestFocusTap(5, 5); // mode off
        c.setFocusTapModeActive(true);
        c.startCalibration();
        c.requestFocusTap(5, 5); // refused while a calibration runs
        // Neither refused request may have signalled; the count also shows that starting and
        // cancelling the calibration send no tap of their own.
        QCOMPARE(requested.count(), 0);
        c.cancelCalibration();
        // The point is limited to the pixels of the 1920 x 1080 picture: -20 becomes 0 and 5000
        // becomes 1079, the last row.
        c.requestFocusTap(-20, 5000);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toDouble(), 0.0);
        QCOMPARE(requested.at(0).at(1).toDouble(), 1079.0);
    }

    void sweepOutcomes_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("storedFocus");
        QTest::addColumn<bool>("modeAfter");
        QTest::addColumn<int>("settingsSignals");
        // Outcome 0 stores the focus found and switches the tap mode off, since its purpose is
        // reached.
        QTest::newRow("found") << 0 << 321 << 321 << false << 1;
        // The focus found equals the stored 0, so the settings are not signalled, but the mode is
        // still switched off.
        QTest::newRow("found, same value") << 0 << 0 << 0 << false << 0;
        // Without a result the 99 sent along is ignored and the mode stays on, so the user can tap
        // somewhere else; a cancelled sweep is treated the same way.
        QTest::newRow("no structure") << 1 << 99 << 0 << true << 0;
        QTest::newRow("cancelled") << 3 << 99 << 0 << true << 0;
    }

    void sweepOutcomes()
    {
        QFETCH(int, outcome);
        QFETCH(int, focus);
        CollimationRig rig;
        CollimationController& c = *rig.controller;
        c.setFocusTapModeActive(true);
        emit rig.camCtl()->focusSweepStarted();
        QVERIFY(c.focusSweepActive());
        emit rig.camCtl()->focusSweepProgress(7, 21);
        // The fraction is steps done over steps planned, 7 of 21.
        QCOMPARE(c.focusSweepFraction(), 7.0 / 21.0);
        QSignalSpy feedback(&c, &CollimationController::focusSweepFeedback);
        QSignalSpy settingsChanged(&c, &CollimationController::cameraSettingsChanged);
        // The signal carries the focus first and the outcome second, while the feedback checked
        // below starts with the outcome.
        emit rig.camCtl()->focusSweepFinished(focus, outcome);
        QVERIFY(!c.focusSweepActive());
        QTEST(c.focusValue(), "storedFocus");
        QTEST(c.focusTapModeActive(), "modeAfter");
        QTEST(int(settingsChanged.count()), "settingsSignals");
        // The window is told about each sweep that ends, whatever the outcome, and even when no
        // setting changed.
        QCOMPARE(feedback.count(), 1);
        QCOMPARE(feedback.at(0).at(0).toInt(), outcome);
    }

    void screenshotPaths_data()
    {
        QTest::addColumn<QString>("folderKind");
        QTest::addColumn<bool>("expectPath");
        // Two folder levels are missing in this case, so the path has to be created as a whole.
        QTest::newRow("missing folder is created") << "missing" << true;
        QTest::newRow("folder given as file URL") << "url" << true;
        QTest::newRow("no folder configured") << "none" << false;
        QTest::newRow("folder blocked by a file") << "blocked" << false;
    }

    void screenshotPaths()
    {
        QFETCH(QString, folderKind);
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(QStringLiteral("bilder/neu"));
        CollimationRig rig;
        if (folderKind == "missing")
            rig.settings().screenshotPath = folder;
        else if (folderKind == "url")
            rig.settings().screenshotPath = QUrl::fromLocalFile(folder).toString();
        else if (folderKind == "blocked") {
            // A plain file named bilder stands where the parent folder would have to be, so
            // bilder/neu cannot be created.
            test::writeFile(tmp.filePath(QStringLiteral("bilder")), "kein Ordner");
            rig.settings().screenshotPath = folder;
        }
        // Asking for the path creates the folder but not the file, which is why the file is
        // checked to be absent further down.
        const QString path = rig.controller->nextScreenshotFilePath();
        QFETCH(bool, expectPath);
        QCOMPARE(!path.isEmpty(), expectPath);
        if (expectPath) {
            QVERIFY(QFileInfo(folder).isDir());
            QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
            // The name holds eight digits for the date, six for the time and three more after
            // that, so shots taken within one second still differ.
            QVERIFY(QRegularExpression(QStringLiteral("^klarvis_\\d{8}_\\d{6}_\\d{3}\\.png$"))
                        .match(QFileInfo(path).fileName())
                        .hasMatch());
            QVERIFY(!QFileInfo::exists(path));
        }
        // Without a picture no file is written.
        QCOMPARE(rig.controller->captureScreenshot(), QString());
    }

    // What a shot killed while saving left in the screenshot folder goes at start and when the
    // user sets another folder; a file of the user's there stays, and so do a shot being saved
    // now and another account's.
    void screenshotLeftoversGoWithTheFolder_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("folder of the settings at start") << true;
        QTest::newRow("folder set by the user") << false;
    }

    void screenshotLeftoversGoWithTheFolder()
    {
        QFETCH(bool, atStart);
        QTemporaryDir tmp;
        // The leftover carries a screenshot's name before the temporary suffix and is the one to
        // go. Urlaub.png has the same suffix but no screenshot's name, so the suffix alone must
        // not be enough to delete a file.
        const test::KilledSaveFolder files{.folder = tmp.path(),
                                           .leftovers = {"klarvis_20261215_070501_123.png.klarvis-temp-Ab3xYz"},
                                           .leftoverBytes = "halbes Bild",
                                           .kept = {"Urlaub.png.klarvis-temp-Ab3xYz"},
                                           .keptBytes = "Urlaub",
                                           .fresh = {"klarvis_20261215_070501_124.png.klarvis-temp-Fr3sh1"},
                                           .othersAccount = {"klarvis_20261215_070501_125.png.klarvis-temp-Ot4er1"}};
        files.layOut();
        AppSettings settings;
        if (atStart)
            settings.screenshotPath = tmp.path();
        // Expected in both rows, so it is registered before the rig, whose construction already
        // cleans up in the first one.
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression("^Screenshot: Rest eines abgebrochenen Speicherns entfernt:"));
        CollimationRig rig(settings);
        if (!atStart) {
            // Proves that building the rig did not touch the folder yet, so that the removal below
            // can only come from setting it.
            QVERIFY(QFileInfo::exists(files.path(files.leftovers.first())));
            rig.store.setScreenshotPath(tmp.path());
        }
        files.verifyOnlyLeftoversGone();
    }

    void languageSwitch()
    {
        const char* context = "klarvis::AppContext";
        const char* source = "Kameras werden gesucht …";
        // Declared before the controller, so that it still exists when the controller is
        // destroyed.
        QTranslator startup;
        QVERIFY(startup.load(QStringLiteral(":/i18n/en.qm")));
        QCoreApplication::installTranslator(&startup);
        // Built without the rig, because the rig gives its controller no start-up translator. The
        // markers and the camera enumerator are not needed here.
        AppSettingsStore store{AppSettings()};
        FocusPresetStore presets;
        // The controller is told about the translator already installed, so that it can take it
        // away when the language changes; left in place, it would go on answering in English.
        CollimationController c(nullptr, &store, &presets, nullptr, &startup);
        QCOMPARE(QCoreApplication::translate(context, source), QStringLiteral("Searching for cameras …"));

        c.applyLanguage(QStringLiteral("de"));
        // German is the language of the source texts. It needs no catalogue, and translate() gives
        // back the source text when no translator knows it.
        QCOMPARE(QCoreApplication::translate(context, source), QString::fromUtf8(source));
        c.applyLanguage(QStringLiteral("fr"));
        const QString french = QCoreApplication::translate(context, source);
        // No French text is written into the test: it is enough that it differs from the source
        // and that choosing French a second time does not lose it.
        QVERIFY(french != QString::fromUtf8(source));
        c.applyLanguage(QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate(context, source), french);
        c.applyLanguage(QStringLiteral("xx")); // no such translation: German
        QCOMPARE(QCoreApplication::translate(context, source), QString::fromUtf8(source));
    }

    // Qt's own dialogs (the buttons, the file dialog's filter, the colour dialog) and the formats
    // of dates speak the chosen language too, from the start and after every switch.
    void qtDialogsFollowTheLanguage_data()
    {
        // stored is the language at start, switchTo the one chosen afterwards; the remaining
        // columns are texts expected from the contexts of Qt's own dialogs.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("switchTo");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("shortDate");
        // A null string means that the row makes no switch and tests the constructor alone.
        const QString none;
        QTest::newRow("German from the start") << "de" << none << "Abbrechen"
                                               << "Öffnen"
                                               << "Filter"
                                               << "Farbe"
                                               << "Hexadezimal"
                                               << "13.12.26";
        QTest::newRow("French from the start") << "fr" << none << "Annuler"
                                               << "Ouvrir"
                                               << "Filtre"
                                               << "Couleur"
                                               << "Hexadécimal"
                                               << "13/12/2026";
        QTest::newRow("to English") << "fr"
                                    << "en"
                                    << "Cancel"
                                    << "Open"
                                    << "Filter"
                                    << "Color"
                                    << "Hex"
                                    << "12/13/26";
        QTest::newRow("to Spanish") << "de"
                                    << "es"
                                    << "Cancelar"
                                    << "Abrir"
                                    << "Filtro"
                                    << "Color"
                                    << "Hexadecimal"
                                    << "13/12/26";
        QTest::newRow("to Italian") << "de"
                                    << "it"
                                    << "Annulla"
                                    << "Apri"
                                    << "Filtro"
                                    << "Colore"
                                    << "Esadecimale"
                                    << "13/12/26";
        QTest::newRow("back to German") << "it"
                                        << "de"
                                        << "Abbrechen"
                                        << "Öffnen"
                                        << "Filter"
                                        << "Farbe"
                                        << "Hexadezimal"
                                        << "13.12.26";
        // An unknown language has to take away the French texts and date format as well, not only
        // fail to bring new ones.
        QTest::newRow("no such language: German") << "fr"
                                                  << "xx"
                                                  << "Abbrechen"
                                                  << "Öffnen"
                                                  << "Filter"
                                                  << "Farbe"
                                                  << "Hexadezimal"
                                                  << "13.12.26";
    }

    void qtDialogsFollowTheLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, switchTo);
        // The main function installs our catalogue of the stored language; Qt's are the controller's.
        QTranslator startup;
        // German needs no catalogue of the program's own, so nothing is installed and the
        // controller is given a null pointer for the start-up translator.
        if (stored != QLatin1String("de")) {
            QVERIFY(startup.load(QStringLiteral(":/i18n/%1.qm").arg(stored)));
            QCoreApplication::installTranslator(&startup);
        }
        AppSettings settings;
        settings.language = stored;
        AppSettingsStore store{settings};
        FocusPresetStore presets;
        // The constructor itself has to load Qt's texts for the stored language, as rows without a
        // switch go straight to the checks.
        CollimationController c(nullptr, &store, &presets, nullptr, stored != QLatin1String("de") ? &startup : nullptr);
        if (!switchTo.isEmpty())
            c.applyLanguage(switchTo);

        // The contexts are those Qt uses itself, so a text that stays English here means its
        // catalogue was not installed.
        QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "cancel");
        QTEST(QCoreApplication::translate("QPlatformTheme", "Open"), "open");
        QTEST(QCoreApplication::translate("FileDialog", "Filter"), "filter");
        QTEST(QCoreApplication::translate("ColorDialog", "Color"), "color");
        QTEST(QCoreApplication::translate("ColorInputs", "Hex"), "hex");
        // A default-constructed QLocale shows that the process-wide default locale was changed
        // too. Day 13 cannot be a month, so the order of day and month is plain in the result.
        QTEST(QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat), "shortDate");
    }

    // A camera report made in one language reads in the next one once the user switches: the
    // status keeps the source text, and the window translates it as it shows it.
    void cameraStatusFollowsTheLanguage_data()
    {
        // Each row makes the report in one language and reads it in another, with German once as
        // the first and once as the second.
        QTest::addColumn<bool>("cameraError"); // else a start that finds no camera
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no camera, English to French")
            << false << "en"
            << "fr" << QString::fromUtf8("Aucune caméra appropriée n'a été trouvée.");
        QTest::newRow("no camera, French to German") << false << "fr"
                                                     << "de" << QStringLiteral("Keine passende Kamera gefunden.");
        QTest::newRow("camera error, English to French")
            << true << "en"
            << "fr" << QString::fromUtf8("Erreur de caméra – vérifie l'appareil et la connexion.");
        QTest::newRow("camera error, German to Italian")
            << true << "de"
            << "it" << QString::fromUtf8("Errore della fotocamera – controlla il dispositivo e la connessione.");
    }

    void cameraStatusFollowsTheLanguage()
    {
        QFETCH(bool, cameraError);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, shown);
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        // The report has to be made while this language is active: if the status stored the
        // translated text, the lookup after the switch would find no match.
        rig.controller->applyLanguage(before);
        if (cameraError) {
            QTest::ignoreMessage(QtWarningMsg, "[camera] QCamera error: \"device gone\"");
            // Called by name, as the slot is reached through the meta-object system; false would
            // mean that the name or the arguments no longer fit.
            QVERIFY(QMetaObject::invokeMethod(rig.camCtl(), "handleCameraError",
                                              Q_ARG(QCamera::Error, QCamera::CameraError),
                                              Q_ARG(QString, "device gone")));
        } else {
            // The device exists in the list only, so the start ends with the message that no
            // suitable camera was found.
            rig.controller->startCamera();
        }
        rig.controller->applyLanguage(after);
        // The status serves as the key into the catalogue. It therefore has to be the unchanged
        // German source text, under the context in which the camera controller's texts are
        // translated.
        const QString text =
            QCoreApplication::translate("klarvis::CameraController", rig.controller->status().toUtf8().constData());
        // Back to German before the comparison: QCOMPARE leaves the function when it fails, and
        // later tests compare German texts.
        rig.controller->applyLanguage(QStringLiteral("de"));
        QCOMPARE(text, shown);
    }

    void screenshotOfTheLastPreview()
    {
        QTemporaryDir tmp;
        CollimationRig rig;
        CollimationController& c = *rig.controller;
        // The folder does not exist yet, so the successful shot also shows that saving creates it.
        rig.settings().screenshotPath = tmp.filePath(QStringLiteral("neu"));
        QCOMPARE(c.captureScreenshot(), QString()); // no picture yet
        // No device is listed, yet the start is needed before frames are pushed by hand.
        c.startCamera();
        QSignalSpy published(c.controller(), &CameraController::frameReady);
        c.controller()->onVideoFrame(test::videoFrameFromImage(test::fourColourImage(64, 48)));
        // The frame is not published within the push itself, so the test waits for frameReady
        // before it asks for a picture.
        KLARVIS_TRY_COMPARE(published.count(), 1);
        const QString path = c.captureScreenshot();
        QVERIFY(!path.isEmpty());
        const QImage written(path);
        // The shot has the size of the frame pushed, 64 x 48, and not that of the resolution set;
        // the red pixel near the corner shows that the colour channels kept their order.
        QCOMPARE(written.size(), QSize(64, 48));
        QCOMPARE(written.pixel(2, 2), qRgb(255, 0, 0));
        c.stopCamera();
    }

    // A screenshot the window grabbed (with the markings) is written by the same save as the bare
    // frame: whole under its name or not at all, never onto what a link leads to, never under a
    // name that is no screenshot's, and no temporary left behind.
    void savesAGrabbedScreenshot_data()
    {
        // entry says what already stands at the target or its folder, picture whether there is an
        // image to save, and warning is a pattern for the log line, empty where none is expected.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("warning");
        QTest::newRow("free name") << "" << true << true << QString();
        // The link is moved out of the way and the shot is written as a file of its own, so this
        // row both warns and succeeds.
        QTest::newRow("a link at the name")
            << "link" << true << true << "Verknuepfung an Stelle der Datei beiseitegelegt";
        QTest::newRow("a folder at the name") << "folder" << true << false << "^Screenshot: Speichern fehlgeschlagen:";
        QTest::newRow("a file in the folder's place")
            << "blocked" << true << false << "^Screenshot: Speichern fehlgeschlagen:";
        // Here the path handed over is an existing text file. It has to be refused because of its
        // name, before anything is written.
        QTest::newRow("no screenshot's name") << "notes" << true << false << "^Screenshot: Speichern fehlgeschlagen:";
        QTest::newRow("no picture") << "" << false << false << "^Screenshot: Speichern fehlgeschlagen:";
    }

    void savesAGrabbedScreenshot()
    {
        QFETCH(QString, entry);
        QFETCH(bool, picture);
        QFETCH(bool, saved);
        QFETCH(QString, warning);
        QTemporaryDir tmp;
        const QString notes = tmp.filePath(QStringLiteral("notes.txt"));
        // The file lies outside the screenshot folder and is the target of the link in one row and
        // the path itself in another; its text shows whether a save got through to it.
        test::writeFile(notes, "MY PRIVATE NOTES\n");
        const QString folder = tmp.filePath(QStringLiteral("bilder"));
        QString path = folder + QStringLiteral("/klarvis_20261215_070501_123.png");
        if (entry == QLatin1String("blocked")) {
            // A file takes the folder's name, so the folder can neither be created nor written to.
            test::writeFile(folder, "kein Ordner");
        } else {
            QVERIFY(QDir().mkpath(folder));
            if (entry == QLatin1String("link"))
                QVERIFY(QFile::link(notes, path));
            else if (entry == QLatin1String("folder"))
                QVERIFY(QDir().mkpath(path + QStringLiteral("/inhalt")));
            else if (entry == QLatin1String("notes"))
                path = notes;
        }
        QImage image;
        if (picture) {
            // Even, so that the one red pixel in the last corner would reveal a picture that was
            // cropped, turned or mirrored.
            image = QImage(40, 30, QImage::Format_RGB32);
            image.fill(qRgb(48, 96, 160));
            image.setPixel(39, 29, qRgb(255, 0, 0));
        }
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        CollimationRig rig;
        QCOMPARE(rig.controller->saveScreenshotImage(path, image), saved);
        // Checked in each row, whether the save succeeded or not.
        QCOMPARE(test::readFile(notes), QByteArray("MY PRIVATE NOTES\n"));
        if (saved) {
            // isFile() follows links, so the second condition is needed to tell a real file from a
            // link to one.
            QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
            // PNG loses no pixel, so the pictures can be compared exactly once the one read back
            // has the same format as the original.
            QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), image);
        } else if (entry.isEmpty()) {
            QVERIFY(!QFileInfo::exists(path));
        }
        // The folder at the name is not empty, and its content has to be there still after the
        // refused save.
        if (entry == QLatin1String("folder"))
            QVERIFY(QFileInfo(path + QStringLiteral("/inhalt")).isDir());
        // Hidden and System are listed too, since a temporary may begin with a dot and a dangling
        // link shows up only under System.
        const QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names)
            QVERIFY2(!name.contains(QLatin1String(".klarvis-temp-")), qPrintable(name));
    }

    // --- camera profiles ---------------------------------------------------------------------------

    void cameraProfileKeys()
    {
        // Id and name match the stored camera, so no other camera is detected and the stored
        // values stay as they are.
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        // The braces make an entry without markers: the telescope exists, which is enough to work
        // with it.
        rig.markers.profiles.insert("11111111-1111-4111-8111-111111111111", {});
        CollimationController& c = *rig.controller;
        c.saveCameraProfile();
        QCOMPARE(rig.settings().cameraProfiles.keys(), QStringList{"cam1"});
        c.setWorkingProfile("11111111-1111-4111-8111-111111111111");
        // The profile saved before belongs to the bare camera key; with a telescope chosen the key
        // is another one, and nothing is stored there yet.
        QVERIFY(!c.profileExists());
        c.setBrightness(33);
        c.saveCameraProfile();
        // QMap gives its keys sorted, so the key that begins with a digit comes before "cam1".
        QCOMPARE(rig.settings().cameraProfiles.keys(),
                 (QStringList{"11111111-1111-4111-8111-111111111111/cam1", "cam1"}));
        QCOMPARE(rig.settings().cameraProfiles.value("11111111-1111-4111-8111-111111111111/cam1").brightness, 33);
        // Saving under the telescope must not reach the profile without one, which keeps its
        // brightness of 0.
        QCOMPARE(rig.settings().cameraProfiles.value("cam1").brightness, 0);

        // Clearing removes the entry of the current key alone, as the return to the bare key
        // shows.
        c.clearCameraProfile();
        QVERIFY(!c.profileExists());
        c.setWorkingProfile(QString());
        QVERIFY(c.profileExists());
    }

    void savingAProfile()
    {
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        acceptCentre(rig, QPointF(960.5, 540.25));
        // operator[] creates the entry here, with both restore switches off; the save below has to
        // update it and not replace it.
        rig.settings().cameraProfiles["cam1"].gain = 77; // kept while gain is not controllable
        c.setGain(5);
        QSignalSpy changed(&c, &CollimationController::profileSettingsChanged);
        c.saveCameraProfile();
        QCOMPARE(changed.count(), 1);
        const CameraProfile p = rig.settings().cameraProfiles.value("cam1");
        // The entry is filed under width and height. It takes the accepted centre and the
        // calibrated flag, which is set because the centre came from a calibration.
        QCOMPARE(p.perResolution.value("1920x1080"), (ResolutionCalibration{960.5, 540.25, true}));
        QVERIFY(!p.restoreOnConnect && !p.restoreCalibration);
        // The current gain is 5, but no camera has reported a gain range, so the 77 stored earlier
        // is not overwritten.
        QCOMPARE(p.gain, 77);
        QVERIFY(c.profileCalibrated());
        QCOMPARE(c.profileCenterX(), 960.5);
    }

    void noCameraNoProfile()
    {
        CollimationRig rig;
        // Writes out what the construction left pending, so that savePending() at the end speaks
        // for the calls of this test alone.
        rig.store.flushPendingSave();
        CollimationController& c = *rig.controller;
        QSignalSpy changed(&c, &CollimationController::profileSettingsChanged);
        c.saveCameraProfile();
        c.setProfileRestoreOnConnect(true);
        // Without a camera there is no key, so saving and switching on both return without a
        // signal.
        QCOMPARE(changed.count(), 0);
        // With no camera there is nothing that could be saved, so the centre must not be shown as
        // unsaved either.
        QVERIFY(!c.centerUnsavedInProfile());
        c.clearCameraProfile(); // signals, saves nothing
        QCOMPARE(changed.count(), 1);
        QVERIFY(rig.settings().cameraProfiles.isEmpty());
        QVERIFY(!rig.store.savePending());
    }

    void restoreSwitches()
    {
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        c.setProfileRestoreCalibration(false); // off without entry: a default entry
        // Width 0 shows that the entry holds defaults and not the current 1920 x 1080: switching
        // off asks for no values to be kept.
        QCOMPARE(rig.settings().cameraProfiles.value("cam1").resolutionX, 0);
        c.clearCameraProfile();
        c.setBrightness(4);
        c.setProfileRestoreOnConnect(true); // on without entry: the current values first
        // A profile that is to be restored needs something to restore, so the brightness of 4 and
        // the resolution are stored along with the switch.
        const CameraProfile p = rig.settings().cameraProfiles.value("cam1");
        QVERIFY(p.restoreOnConnect);
        QCOMPARE(p.brightness, 4);
        QCOMPARE(p.resolutionX, 1920);
        QVERIFY(c.profileRestoreOnConnect());
    }

    void centerUnsavedTolerance_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("unsaved");
        // The saved centre is 100, 100. Both axes are off by 0.004, within the tolerance; 100.006
        // and 99.994 are off by 0.006, and one such axis is enough.
        QTest::newRow("within 0.005") << 100.004 << 99.996 << false;
        QTest::newRow("x beyond") << 100.006 << 100.0 << true;
        QTest::newRow("y beyond") << 100.0 << 99.994 << true;
        QTest::newRow("equal") << 100.0 << 100.0 << false;
    }

    void centerUnsavedTolerance()
    {
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        QVERIFY(c.centerUnsavedInProfile()); // no entry yet
        c.setCenterX(100.0);
        c.setCenterY(100.0);
        c.saveCameraProfile();
        QFETCH(double, x);
        QFETCH(double, y);
        c.setCenterX(x);
        c.setCenterY(y);
        QTEST(c.centerUnsavedInProfile(), "unsaved");
        // 640 x 480 is a size for which this profile holds no centre, so it counts as unsaved
        // whatever the coordinates are.
        c.setSelectedResolutionIndex(0); // no entry for 640x480
        QVERIFY(c.centerUnsavedInProfile());
    }

    void restoreOncePerSelection()
    {
        AppSettings s = settingsFor("cam1");
        CameraProfile p;
        p.restoreOnConnect = true;
        p.restoreCalibration = true;
        p.focusValue = 42;
        p.brightness = 7;
        p.contrast = 60;
        p.saturation = 61;
        p.gain = 3;
        p.captureTimeMs = -4;
        p.resolutionX = 1280;
        p.resolutionY = 720;
        // Two sizes with a centre of their own, the second not calibrated. The third size of the
        // device gets none, so all cases can be tried below.
        p.perResolution.insert("1280x720", {600.5, 350.25, true});
        p.perResolution.insert("1920x1080", {900.0, 500.0, false});
        s.cameraProfiles.insert("cam1", p);
        CollimationRig rig(s, {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;

        // The first start applies the whole profile: picture values, the resolution of 1280 x 720,
        // then the centre saved for that resolution.
        c.startCamera();
        QCOMPARE(c.focusValue(), 42);
        QCOMPARE(c.brightness(), 7);
        QCOMPARE(c.exposure(), -4);
        // An exposure that comes from the profile counts as the user's choice, so a later report
        // from the camera does not treat it as a mere default.
        QVERIFY(rig.camera().captureTimeUserSet);
        QCOMPARE(c.resolutionX(), 1280);
        QCOMPARE(c.centerX(), 600.5);
        QCOMPARE(c.centerY(), 350.25);
        // No camera could be opened, so the restored calibration is not re-armed.
        QVERIFY(!c.running());
        QVERIFY(!c.calibrated());
        QCOMPARE(c.status(), QStringLiteral("Keine passende Kamera gefunden."));
        // The restored values have to reach the camera controller, which is what sets them on the
        // device.
        QCOMPARE(rig.camCtl()->settingsSnapshot().camera.focusValue, 42);

        // A second start of the same selection keeps the user's values and moved centre.
        c.setBrightness(2);
        c.setCenterX(610.0);
        c.startCamera();
        // If the profile were applied again here, brightness would be back at 7 and the centre at
        // 600.5.
        QCOMPARE(c.brightness(), 2);
        QCOMPARE(c.centerX(), 610.0);

        // Another resolution brings its saved centre, or half the resolution without one.
        c.setSelectedResolutionIndex(2);
        // The 10 marks a centre that the next start has to replace; since the size has changed,
        // that start looks up the centre again.
        c.setCenterX(10.0);
        c.startCamera();
        // The entry for 1920 x 1080 is not calibrated, but its position is still used.
        QCOMPARE(c.centerX(), 900.0);
        c.setSelectedResolutionIndex(0);
        c.setCenterX(10.0);
        c.startCamera();
        // The profile has no centre for 640 x 480, so the centre goes to half the width, 320.
        QCOMPARE(c.centerX(), 320.0);

        // A new working profile restores the picture values again (for its own key).
        rig.settings().cameraProfiles.insert("11111111-1111-4111-8111-111111111111/cam1", p);
        rig.markers.profiles.insert("11111111-1111-4111-8111-111111111111", {});
        // The key changes with the telescope, which makes the profile due again even though the
        // camera is the same.
        c.setWorkingProfile("11111111-1111-4111-8111-111111111111");
        c.startCamera();
        QCOMPARE(c.brightness(), 7);
    }

    void deletedTelescopeTakesItsCameraProfiles()
    {
        AppSettings s = settingsFor("cam1");
        // Two keys belong to the telescope that is deleted; the others are another telescope's,
        // one without a telescope and one whose id merely looks alike.
        for (const char* key :
             {"11111111-1111-4111-8111-111111111111/cam1", "11111111-1111-4111-8111-111111111111/cam2",
              "22222222-2222-4222-8222-222222222222/cam1", "cam1", "10101010-1010-4010-8010-101010101010/cam1"})
            s.cameraProfiles.insert(QString::fromLatin1(key), CameraProfile());
        CollimationRig rig(s, {device("cam1", "Cam cam1")});
        QSignalSpy changed(rig.controller.get(), &CollimationController::profileSettingsChanged);
        rig.controller->forgetTelescope("11111111-1111-4111-8111-111111111111");
        QCOMPARE(rig.settings().cameraProfiles.keys(),
                 (QStringList{"10101010-1010-4010-8010-101010101010/cam1", "22222222-2222-4222-8222-222222222222/cam1",
                              "cam1"}));
        // Two entries go, but they are reported as one change.
        QCOMPARE(changed.count(), 1);
        QVERIFY(rig.store.savePending());
        rig.controller->forgetTelescope("33333333-3333-4333-8333-333333333333");
        // An empty id must remove nothing; taken as a match for keys without a telescope it would
        // delete "cam1".
        rig.controller->forgetTelescope(QString());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.settings().cameraProfiles.size(), 3);
    }

    // --- markers and working profile -----------------------------------------------------------------

    void markersFollowTheWorkingProfile()
    {
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        // A telescope that exists but has no markers, which is the case in which the ones on
        // screen are adopted.
        rig.markers.profiles.insert("11111111-1111-4111-8111-111111111111", {});
        c.setCircle1Radius(111.0);

        SignalLog log(&c);
        c.setWorkingProfile("11111111-1111-4111-8111-111111111111");
        // The name of the working profile is announced last, when markers, presets and camera
        // profile already belong to it.
        QCOMPARE(log.names,
                 (QStringList{"overlaySettingsChanged", "calibratedChanged", "focusPresetsChanged",
                              "focusPresetActiveChanged", "profileSettingsChanged", "workingProfileChanged"}));
        // A profile without markers adopts the ones on screen.
        QVERIFY(rig.markers.profiles["11111111-1111-4111-8111-111111111111"].has);
        // The radius of 111 was set before the telescope was chosen, so it can only have come from
        // the screen.
        QCOMPARE(rig.markers.profiles["11111111-1111-4111-8111-111111111111"].markers.circle1.radius, 111.0);
        QVERIFY(!c.workingWithoutProfile());

        // A burst of changes reaches the profile once, when it pauses.
        const int writes = rig.markers.writes;
        c.setCrossType(0);
        c.setCircle1Radius(222.0);
        // Nothing is written right after the two setters: the write waits until no further change
        // comes.
        QCOMPARE(rig.markers.writes, writes);
        // Two changes lead to one write, and the two checks after it show that it holds both of
        // them.
        KLARVIS_TRY_COMPARE(rig.markers.writes, writes + 1);
        QCOMPARE(rig.markers.profiles["11111111-1111-4111-8111-111111111111"].markers.cross.type, 0);
        QCOMPARE(rig.markers.profiles["11111111-1111-4111-8111-111111111111"].markers.circle1.radius, 222.0);
        // With a telescope chosen, the markers kept without one stay at 111 and cross type 1.
        QCOMPARE(rig.settings().markersWithoutProfile.circle1.radius, 111.0);
        QCOMPARE(rig.settings().markersWithoutProfile.cross.type, 1);

        // A change still waiting is written before the profile is left.
        c.setCircle2Radius(55.0);
        c.setWorkingProfile(QString());
        // No wait is needed here: leaving has to write 55 at once, because afterwards the markers
        // on screen are no longer this telescope's.
        QCOMPARE(rig.markers.profiles["11111111-1111-4111-8111-111111111111"].markers.circle2.radius, 55.0);
        // The late change must not slip into the other bank, which still has the default radius of
        // 408.
        QCOMPARE(rig.settings().markersWithoutProfile.circle2.radius, 408.0);
        c.setWorkingProfile("11111111-1111-4111-8111-111111111111");

        // Leaving brings back the profile-less markers; reopening applies the profile's.
        c.setWorkingProfile(QString());
        // The bank had 111 and cross type 1, the profile 222 and type 0, so each way shows which
        // of the two was loaded.
        QCOMPARE(c.circle1Radius(), 111.0);
        QCOMPARE(c.crossType(), 1);
        c.setWorkingProfile("11111111-1111-4111-8111-111111111111");
        QCOMPARE(c.circle1Radius(), 222.0);
        QCOMPARE(c.crossType(), 0);

        log.clear();
        c.setWorkingProfile("11111111-1111-4111-8111-111111111111");
        // Choosing the profile already open is no change and sends nothing.
        QCOMPARE(log.names, QStringList());
    }

    void workingProfileRecentresAndDropsCalibration()
    {
        AppSettings s = settingsFor("cam1");
        // operator[] creates the profile with both restore switches off, so what follows comes
        // from choosing the telescope and not from a restore at start.
        s.cameraProfiles["11111111-1111-4111-8111-111111111111/cam1"].perResolution.insert("1920x1080",
                                                                                           {700.0, 400.0, true});
        // A centre with one coordinate at 0 is the case that must not be taken over.
        s.cameraProfiles["22222222-2222-4222-8222-222222222222/cam1"].perResolution.insert("1920x1080",
                                                                                           {700.0, 0.0, true});
        CollimationRig rig(s, {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        rig.markers.profiles.insert("11111111-1111-4111-8111-111111111111", {});
        rig.markers.profiles.insert("22222222-2222-4222-8222-222222222222", {});
        acceptCentre(rig, QPointF(10, 10));
        c.setWorkingProfile("11111111-1111-4111-8111-111111111111");
        // The saved entry says calibrated, yet the flag is dropped: choosing a telescope moves the
        // centre but no camera has confirmed it. The lock stays on.
        QVERIFY(!c.calibrated());
        QVERIFY(c.locked());
        QCOMPARE(c.centerX(), 700.0);
        QCOMPARE(c.centerY(), 400.0);
        c.setWorkingProfile("22222222-2222-4222-8222-222222222222");
        // Because the saved y is 0 the pair is refused as a whole: x is not set to 700 either, and
        // both go to half of 1920 x 1080.
        QCOMPARE(c.centerX(), 960.0);
        QCOMPARE(c.centerY(), 540.0);
    }

    void firstStartStoresOverlayAsProfilelessMarkers_data()
    {
        QTest::addColumn<bool>("bankStored");
        QTest::newRow("bank not stored yet") << false;
        QTest::newRow("bank stored") << true;
    }

    void firstStartStoresOverlayAsProfilelessMarkers()
    {
        QFETCH(bool, bankStored);
        AppSettings s;
        // Two places hold a radius: 42 in the camera settings on screen and 77 in the bank. Which
        // one wins depends on whether the bank was stored before.
        s.camera.circle2.radius = 42.0;
        s.markersWithoutProfile.stored = bankStored;
        s.markersWithoutProfile.circle2.radius = 77.0;
        CollimationRig rig(s);
        const double expected = bankStored ? 77.0 : 42.0;
        QCOMPARE(rig.controller->circle2Radius(), expected);
        // Whichever radius wins, screen and bank agree after the start and the bank counts as
        // stored, so the next start takes it from there.
        QVERIFY(rig.settings().markersWithoutProfile.stored);
        QCOMPARE(rig.settings().markersWithoutProfile.circle2.radius, expected);
    }

    // --- focus presets -----------------------------------------------------------------------------

    // A preset made under one camera's ranges (or read from a file) brings only values the
    // running camera offers: each is moved into its range as its setter would, never applied as
    // it stands.
    void presetValuesComeIntoTheCameraRange_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("applied");
        // The largest int checks that bringing a value into 1 to 5000 does not overflow on the
        // way.
        QTest::newRow("exposure above") << "exposure" << 1 << 5000 << 2147483647 << 5000;
        QTest::newRow("exposure below") << "exposure" << 3 << 5000 << 1 << 3;
        QTest::newRow("brightness above") << "brightness" << -64 << 64 << 200 << 64;
        QTest::newRow("contrast below") << "contrast" << 0 << 95 << -50 << 0;
        QTest::newRow("saturation above") << "saturation" << 0 << 128 << 1000 << 128;
        QTest::newRow("gain below") << "gain" << 16 << 255 << 0 << 16;
        QTest::newRow("gain inside") << "gain" << 0 << 255 << 100 << 100;
    }

    void presetValuesComeIntoTheCameraRange()
    {
        QFETCH(QString, property);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, stored);
        QFETCH(int, applied);
        // The chain covers the five controls of the table, with gain for what remains.
        const auto control = property == "exposure" ? &CameraCapabilities::exposure
            : property == "brightness"              ? &CameraCapabilities::brightness
            : property == "contrast"                ? &CameraCapabilities::contrast
            : property == "saturation"              ? &CameraCapabilities::saturation
                                                    : &CameraCapabilities::gain;
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        rig.camera().captureTimeUserSet = true;
        rig.camera().captureTimeMs = min;
        // A range this wide lets the setter accept the extreme value as it stands, so that the
        // preset really holds it; with the narrow range it would be cut before it was stored.
        emit rig.camCtl()->cameraCapabilitiesDetected(capsWith(control, -2147483647, 2147483647));
        QVERIFY(c.setProperty(property.toLatin1(), stored));
        QCOMPARE(c.property(property.toLatin1()).toInt(), stored);
        c.addFocusPreset(QStringLiteral("andere Kamera"));

        emit rig.camCtl()->cameraCapabilitiesDetected(capsWith(control, min, max));
        // The middle of the new range, 2500 for 1 to 5000, differs from the expected results, so
        // the value checked below has to come from the preset.
        QVERIFY(c.setProperty(property.toLatin1(), min + (max - min) / 2));
        c.applyFocusPreset(0);
        // Adjusting a value on the way must not cost the preset its selection.
        QCOMPARE(c.activeFocusPresetIndex(), 0);
        QCOMPARE(c.property(property.toLatin1()).toInt(), applied);
        // The camera and the saved settings get the value in range.
        QCOMPARE(rig.camCtl()->settingsSnapshot(), rig.settings());
    }

    // A preset applied to a camera whose ranges do not hold its values gives the window and the
    // camera the nearest values the camera takes, and stays as the user stored it: clean, its
    // file untouched, dirty only once the user changes a value. Whether the ranges were known
    // when it was applied or came after, and again after the camera starts anew.
    void appliedPresetStaysAsStored_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("applied");
        QTest::addColumn<bool>("rangesFirst");
        // The rows differ in when the camera's range is known: before the preset is applied, or
        // only after it, when a value already on screen has to be moved.
        QTest::newRow("exposure above, ranges known") << "exposure" << 1 << 5000 << 2147483647 << 5000 << true;
        QTest::newRow("exposure above, ranges after") << "exposure" << 1 << 5000 << 2147483647 << 5000 << false;
        QTest::newRow("brightness above, ranges known") << "brightness" << -64 << 64 << 200 << 64 << true;
        QTest::newRow("brightness above, ranges after") << "brightness" << -64 << 64 << 200 << 64 << false;
        QTest::newRow("contrast below, ranges after") << "contrast" << 0 << 95 << -50 << 0 << false;
        QTest::newRow("gain below, ranges known") << "gain" << 16 << 255 << 0 << 16 << true;
        QTest::newRow("gain below, ranges after") << "gain" << 16 << 255 << 0 << 16 << false;
        // Focus has a range signal of its own and needs no wide range first: without a report the
        // setter stores 900 as it is.
        QTest::newRow("focus above, range after") << "focusValue" << 0 << 250 << 900 << 250 << false;
    }

    void appliedPresetStaysAsStored()
    {
        QFETCH(QString, property);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, stored);
        QFETCH(int, applied);
        QFETCH(bool, rangesFirst);
        // The preset file is kept: no other test's presets in it, nor this one's in theirs.
        test::resetDataFolder();
        // QVERIFY and QCOMPARE leave the function when they fail; the guard clears the folder then
        // as well.
        const auto cleanFolder = qScopeGuard([] { test::resetDataFolder(); });
        const bool focus = property == "focusValue";
        const auto control = property == "exposure" ? &CameraCapabilities::exposure
            : property == "brightness"              ? &CameraCapabilities::brightness
            : property == "contrast"                ? &CameraCapabilities::contrast
                                                    : &CameraCapabilities::gain;
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        // Sends the narrow range by the signal that fits the property, so the steps below read the
        // same for focus and for the other controls.
        const auto ranges = [&] {
            if (focus)
                emit rig.camCtl()->focusRangeDetected(min, max);
            else
                emit rig.camCtl()->cameraCapabilitiesDetected(capsWith(control, min, max));
        };
        const auto value = [&] { return c.property(property.toLatin1()).toInt(); };
        // Turned on before the presets are added, so that they are written to the file compared
        // below.
        c.setFocusPresetsPersisted(true);
        rig.camera().captureTimeUserSet = true;
        rig.camera().captureTimeMs = min;
        if (!focus)
            emit rig.camCtl()->cameraCapabilitiesDetected(capsWith(control, -2147483647, 2147483647));
        QVERIFY(c.setProperty(property.toLatin1(), stored));
        QCOMPARE(value(), stored);
        c.addFocusPreset(QStringLiteral("andere Kamera"));
        // A second preset with the middle value becomes the active one, so applying the first has
        // something to change.
        QVERIFY(c.setProperty(property.toLatin1(), min + (max - min) / 2));
        c.addFocusPreset(QStringLiteral("Mitte"));
        // The empty id stands for working without a telescope, which is the state of this rig.
        const QString file = FocusPresetStore::filePathFor(QString());
        const QByteArray before = test::readBytes(file);
        // The file has to hold the value as the user set it; only then does comparing its bytes
        // later show that the adjusted value was not written back.
        QVERIFY(before.contains(QByteArray::number(stored)));

        if (rangesFirst) {
            ranges();
            c.applyFocusPreset(0);
        } else {
            // The camera starts anew: no ranges until it reports them.
            emit rig.camCtl()->runningChanged(false);
            c.applyFocusPreset(0);
            // With no range known there is nothing to adjust to, so the stored value is shown as
            // it is until the range arrives.
            QCOMPARE(value(), stored);
            ranges();
        }
        QCOMPARE(c.activeFocusPresetIndex(), 0);
        QCOMPARE(value(), applied);
        // The value on screen differs from the stored one, for example 64 against 200. That
        // difference is the camera's doing and must not be shown as a change by the user.
        QVERIFY(!c.activeFocusPresetDirty());
        QCOMPARE(rig.camCtl()->settingsSnapshot(), rig.settings());
        // Byte for byte the same: neither applying nor adjusting may write the file.
        QCOMPARE(test::readBytes(file), before);

        // A restart of the camera brings the same values and leaves it clean.
        emit rig.camCtl()->runningChanged(false);
        // The range is lost and reported again, so the adjustment runs a second time on a preset
        // that is already active.
        ranges();
        QCOMPARE(value(), applied);
        QVERIFY(!c.activeFocusPresetDirty());

        // Only the user's change makes it dirty; going back makes it clean again.
        const int step = applied == max ? -1 : 1;
        // The step leads into the range: 5000 goes to 4999, while 16 at the lower end goes to 17.
        // A step outwards would be cut back and change nothing.
        QVERIFY(c.setProperty(property.toLatin1(), applied + step));
        QVERIFY(c.activeFocusPresetDirty());
        QVERIFY(c.setProperty(property.toLatin1(), applied));
        // Returning to 64 is enough, although the preset holds 200: clean means equal to what the
        // camera makes of the stored value.
        QVERIFY(!c.activeFocusPresetDirty());
        QCOMPARE(test::readBytes(file), before);
    }

    void changedPresetSetBackIsClean_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("applied");
        QTest::newRow("brightness above") << "brightness" << -64 << 64 << 200 << 64;
        QTest::newRow("gain below") << "gain" << 16 << 255 << 0 << 16;
        QTest::newRow("focus above") << "focusValue" << 0 << 250 << 900 << 250;
    }

    // A preset the user changed before the camera's ranges came: the ranges bring its value into
    // them, and setting the changed value back leaves the preset clean, as stored.
    void changedPresetSetBackIsClean()
    {
        // Unlike the test above, the preset is already dirty through another property when the
        // range arrives.
        QFETCH(QString, property);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, stored);
        QFETCH(int, applied);
        test::resetDataFolder();
        const auto cleanFolder = qScopeGuard([] { test::resetDataFolder(); });
        const bool focus = property == "focusValue";
        // The property the user changes must not be the one the range adjusts, so that the two
        // reasons for a difference stay apart.
        const QByteArray other = focus ? "brightness" : "focusValue";
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        const auto value = [&](const QByteArray& name) { return c.property(name).toInt(); };
        c.setFocusPresetsPersisted(true);
        // Lets the setter take a value outside the later range, such as 200; focus takes its 900
        // without a reported range.
        if (!focus)
            emit rig.camCtl()->cameraCapabilitiesDetected(
                capsWith(property == "brightness" ? &CameraCapabilities::brightness : &CameraCapabilities::gain,
                         -2147483647, 2147483647));
        QVERIFY(c.setProperty(property.toLatin1(), stored));
        c.addFocusPreset(QStringLiteral("gespeichert"));
        const QString file = FocusPresetStore::filePathFor(QString());
        const QByteArray before = test::readBytes(file);

        // Takes the wide range away again, so the preset is applied with no range known.
        emit rig.camCtl()->runningChanged(false);
        c.applyFocusPreset(0);
        const int otherStored = value(other);
        // One more than the stored value makes the preset dirty before the camera has reported.
        QVERIFY(c.setProperty(other, otherStored + 1));
        QVERIFY(c.activeFocusPresetDirty());
        if (focus)
            emit rig.camCtl()->focusRangeDetected(min, max);
        else
            emit rig.camCtl()->cameraCapabilitiesDetected(
                capsWith(property == "brightness" ? &CameraCapabilities::brightness : &CameraCapabilities::gain, min,
                         max));
        // The range is applied to a dirty preset just as to a clean one, and the user's change
        // stays marked.
        QCOMPARE(value(property.toLatin1()), applied);
        QVERIFY(c.activeFocusPresetDirty());

        QVERIFY(c.setProperty(other, otherStored));
        // With the other property back, the adjusted value is the last difference from the file,
        // and it does not count. It would, if the adjustment had been skipped while the preset was
        // dirty.
        QVERIFY(!c.activeFocusPresetDirty());
        QCOMPARE(test::readBytes(file), before);
    }

    void presetSelectionAndDirtyFlag()
    {
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        // A blank name is replaced by "Preset" and the position in the list, which is why the
        // third one becomes "Preset 3" and not "Preset 2".
        c.addFocusPreset(QStringLiteral("  "));
        c.setFocusValue(10);
        c.addFocusPreset(QStringLiteral(" zwei "));
        c.setFocusValue(20);
        c.addFocusPreset(QString());
        QCOMPARE(c.focusPresets().size(), 3);
        QCOMPARE(c.focusPresets().at(0).toMap().value("name").toString(), QStringLiteral("Preset 1"));
        QCOMPARE(c.focusPresets().at(1).toMap().value("name").toString(), QStringLiteral("zwei"));
        QCOMPARE(c.focusPresets().at(2).toMap().value("name").toString(), QStringLiteral("Preset 3"));
        // The preset added last becomes the active one, and it is clean because it was made from
        // the current values.
        QCOMPARE(c.activeFocusPresetIndex(), 2);
        QVERIFY(!c.activeFocusPresetDirty());

        c.applyFocusPreset(1);
        // Comes from the second preset, which was stored while the focus was at 10.
        QCOMPARE(c.focusValue(), 10);
        QSignalSpy active(&c, &CollimationController::focusPresetActiveChanged);
        c.setBrightness(c.brightness() + 1);
        QVERIFY(c.activeFocusPresetDirty());
        c.setBrightness(c.brightness() - 1);
        QVERIFY(!c.activeFocusPresetDirty());
        // One signal when the preset became dirty and one when it became clean again.
        QCOMPARE(active.count(), 2);
        c.setCircle1Radius(c.circle1Radius() + 1); // markers were kept: dirty
        QVERIFY(c.activeFocusPresetDirty());
        c.setZoom(1.0000001);
        // Applying another preset replaces the zoom and drops the dirty mark of the one left.
        c.applyFocusPreset(2);
        c.setZoom(1.0000001);
        // A difference of 0.0000001 is enough, so zoom is compared more finely than a reader of
        // the window could see.
        QVERIFY(c.activeFocusPresetDirty());
        c.applyFocusPreset(2);

        // Removing before the active one moves it down; removing it drops it.
        c.removeFocusPreset(0);
        // Preset 2 was active; with the first one gone the same preset has index 1.
        QCOMPARE(c.activeFocusPresetIndex(), 1);
        c.removeFocusPreset(1);
        // The active preset itself is removed, and its neighbour is not chosen instead. With none
        // active there is nothing to be dirty either.
        QCOMPARE(c.activeFocusPresetIndex(), -1);
        QVERIFY(!c.activeFocusPresetDirty());
        // One preset is left, so index 5 is outside and removes nothing.
        c.removeFocusPreset(5);
        QCOMPARE(c.focusPresets().size(), 1);
    }

    void presetWithoutMarkers()
    {
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        // Has to be set before the preset is added, since the choice is stored in the preset
        // itself.
        rig.settings().focusPresetIncludeMarkers = false;
        CollimationController& c = *rig.controller;
        c.setCircle1Radius(50.0);
        c.addFocusPreset(QStringLiteral("ohne"));
        QVERIFY(!c.focusPresets().at(0).toMap().value("hasMarkers").toBool());
        c.setCircle1Radius(60.0);
        // The preset holds no markers to compare with, so moving a circle cannot make it dirty; in
        // presetSelectionAndDirtyFlag() the same step does.
        QVERIFY(!c.activeFocusPresetDirty());
        c.applyFocusPreset(0);
        // Applying leaves the circle at 60 instead of bringing back the 50 it had when the preset
        // was made.
        QCOMPARE(c.circle1Radius(), 60.0);

        // Updating keeps the name and takes the current values.
        c.setFocusValue(99);
        // Takes over the focus of 99 in place of the earlier value, so a preset can be corrected
        // without being made anew.
        c.updateFocusPreset(0);
        QCOMPARE(c.focusPresets().at(0).toMap().value("name").toString(), QStringLiteral("ohne"));
        QCOMPARE(c.focusPresets().at(0).toMap().value("focusValue").toInt(), 99);
    }

    void renamingPresets()
    {
        CollimationRig rig(settingsFor("cam1"), {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        c.addFocusPreset(QStringLiteral("alt"));
        QSignalSpy changed(&c, &CollimationController::focusPresetsChanged);
        // Three calls that must do nothing: the same name, a blank one, and an index past the
        // single preset.
        c.renameFocusPreset(0, QStringLiteral("alt"));
        c.renameFocusPreset(0, QStringLiteral("   "));
        c.renameFocusPreset(1, QStringLiteral("x"));
        QCOMPARE(changed.count(), 0);
        c.renameFocusPreset(0, QStringLiteral(" neu "));
        QCOMPARE(changed.count(), 1);
        // The name is trimmed before it is stored, and renaming keeps the preset active.
        QCOMPARE(c.focusPresets().at(0).toMap().value("name").toString(), QStringLiteral("neu"));
        QCOMPARE(c.activeFocusPresetIndex(), 0);
    }

    void legacyPresets_data()
    {
        QTest::addColumn<bool>("assign");
        QTest::newRow("assigned to a telescope") << true;
        QTest::newRow("kept without telescope") << false;
    }

    void legacyPresets()
    {
        QFETCH(bool, assign);
        // This file lies directly in the data folder and belongs to no telescope. It is removed
        // first, in case an earlier test left one.
        const QString legacyFile = test::dataFolder() + QStringLiteral("/focus_presets.json");
        QFile::remove(legacyFile);
        // The camera id in it has to be that of the rig's camera, as presets are shown for their
        // own camera only.
        test::writeFile(legacyFile,
                        R"({"formatVersion": 1, "presets": [{"name": "Alt", "cameraId": "cam1", "focusValue": 5}]})");
        AppSettings s = settingsFor("cam1");
        // Presets are read from disk only with this switch on, so it has to be in the record
        // before the controller is built.
        s.focusPresetsPersisted = true;
        CollimationRig rig(s, {device("cam1", "Cam cam1")});
        CollimationController& c = *rig.controller;
        QVERIFY(c.legacyPresetsPending());
        QVERIFY(c.focusPresetsPersisted());
        QCOMPARE(c.focusPresets().size(), 1);

        QSignalSpy changed(&c, &CollimationController::focusPresetsChanged);
        if (assign) {
            rig.markers.profiles.insert(QStringLiteral("11111111-1111-4111-8111-111111111111"), {});
            // The rig's telescope exists in memory alone; its folder is made here so that the
            // presets have a place to be written to.
            QDir().mkpath(
                TelescopeProfileStore::profileDirectory(QStringLiteral("11111111-1111-4111-8111-111111111111")));
            c.assignLegacyPresetsTo(QStringLiteral("11111111-1111-4111-8111-111111111111"));
        } else {
            c.keepLegacyPresetsUnassigned();
        }
        QCOMPARE(changed.count(), 1);
        // Either answer settles the question, so the user is not asked again.
        QVERIFY(!c.legacyPresetsPending());
        // Assigned presets leave the list, because no telescope is chosen yet; they appear once
        // that telescope is opened. Kept ones stay in view.
        QCOMPARE(c.focusPresets().size(), assign ? 0 : 1);
        if (assign) {
            c.setWorkingProfile(QStringLiteral("11111111-1111-4111-8111-111111111111"));
            QCOMPARE(c.focusPresets().size(), 1);
            QCOMPARE(c.focusPresets().at(0).toMap().value("name").toString(), QStringLiteral("Alt"));
        }
        // Left in the folder, it would make the next rig with persistence report presets waiting
        // to be assigned.
        QFile::remove(legacyFile);
    }

    // --- pure rules ------------------------------------------------------------------------------

    void nearestFormat_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("index");
        QTest::newRow("1300 x 800 to 1280 x 720") << 1300 << 800 << 1;
        // 1600 x 900 lies 320 pixels of width and 180 of height from both 1280 x 720 and 1920 x
        // 1080, so the order of the list decides.
        QTest::newRow("tie goes to the first") << 1600 << 900 << 1;
        QTest::newRow("exact") << 1920 << 1080 << 2;
        QTest::newRow("tiny") << 1 << 1 << 0;
    }

    void nearestFormat()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QList<CameraFormatInfo> formats{{640, 480, 5, 30}, {1280, 720, 5, 30}, {1920, 1080, 5, 30}};
        QTEST(ResolutionChoice::nearestFormatIndex(formats, width, height), "index");
        // With no formats there is no nearest one, and -1 tells the caller not to use the result
        // as an index.
        QCOMPARE(ResolutionChoice::nearestFormatIndex({}, width, height), -1);
    }

    void qualityLevels_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("sigma");
        QTest::addColumn<double>("gap");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("poor");
        // Four points are too few to be assessed, so the level is 3 in spite of the small sigma,
        // while a gap of 90 degrees is no poor coverage.
        QTest::newRow("4 points, small sigma") << 4 << 0.05 << 90.0 << 3 << false;
        QTest::newRow("5 points, gap 100") << 5 << 0.1 << 100.0 << 1 << false;
        // The sigma is as good as in the row above and there are more points; the gap of 190
        // degrees alone makes it level 2 and marks the coverage as poor.
        QTest::newRow("8 points, gap 190") << 8 << 0.1 << 190.0 << 2 << true;
        QTest::newRow("8 points, sigma 0.6") << 8 << 0.6 << 60.0 << 2 << false;
        QTest::newRow("8 points, sigma 2") << 8 << 2.0 << 45.0 << 3 << false;
        // Level 0 takes all three: many points, a small sigma and small gaps. The next row drops
        // the sigma to 0, which means none is known, and lands at 3.
        QTest::newRow("12 points, excellent") << 12 << 0.2 << 30.0 << 0 << false;
        QTest::newRow("no sigma") << 12 << 0.0 << 30.0 << 3 << false;
        // Coverage is judged even where the quality is not: three points within 60 degrees leave a
        // gap of 300.
        QTest::newRow("3 points, gap 300") << 3 << 0.0 << 300.0 << 3 << true;
    }

    void qualityLevels()
    {
        QFETCH(int, points);
        QFETCH(double, sigma);
        QFETCH(double, gap);
        QTEST(FitReadouts::qualityLevel(points, sigma, gap), "level");
        QTEST(FitReadouts::coveragePoor(points, gap), "poor");
        // States the rule behind the level 3 rows: at least five points and a sigma above 0.
        QCOMPARE(FitReadouts::qualityAssessable(points, sigma), points > 4 && sigma > 0);
    }

    void presetPersistenceSwitch()
    {
        CollimationRig rig;
        QSignalSpy changed(rig.controller.get(), &CollimationController::focusPresetsPersistedChanged);
        rig.controller->setFocusPresetsPersisted(false);
        // Off is the default, so the first call changes nothing and stays silent.
        QCOMPARE(changed.count(), 0);
        rig.controller->setFocusPresetsPersisted(true);
        QCOMPARE(changed.count(), 1);
        // The switch has to arrive in two places: in the record, for the next start, and in the
        // preset store, which does the writing.
        QVERIFY(rig.settings().focusPresetsPersisted);
        QVERIFY(rig.presets.persistenceEnabled());
    }
};

QTEST_MAIN(TestCollimationController)
#include "tst_collimation_controller.moc"
