/*
 * Gives QML one object for the whole collimation screen, so bindings talk to this class and not to
 * the parts behind it. Reads run straight through: a getter asks the camera controller, a concern
 * class, the settings record or the last detected capabilities at the moment of the call. Changes
 * come in through property setters and invokable methods, most of which return nothing, so QML
 * learns the outcome from a change signal and then reads the getter again. Several properties
 * share one signal, which makes the grouping of signals as much a part of the interface as the
 * getters. The members build on one another, so their order of declaration matters.
 */
#pragma once

#include "camera/camera_capabilities.h"
#include "camera/camera_controller.h"
#include "camera/camera_device_info.h"
#include "camera/camera_enumerator.h"
#include "collimation/calibration_workflow.h"
#include "collimation/camera_choice.h"
#include "collimation/camera_profiles.h"
#include "collimation/focus_preset_list.h"
#include "collimation/focus_tap.h"
#include "collimation/overlay_markers.h"
#include "collimation/screenshot_writer.h"
#include "core/language_switcher.h"
#include "core/qml_singleton.h"
#include "settings/appsettings.h"

#include <QColor>
#include <QImage>
#include <QMediaDevices>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>

// Named here only for the constructor's pointer parameter, which needs no full type.
class QQmlEngine;

namespace klarvis {

// The stores and the marker interface appear here only as pointers, so a forward declaration is
// enough. An inline body in this header cannot call into them; that is why the two settings()
// accessors are only declared here while cam() and blob() can be inline on top of them.
class AppSettingsStore;
class FocusPresetStore;
class IProfileMarkers;

// What QML sees as Collimation: camera choice, overlay, calibration workflow, camera profiles,
// markers, focus presets, focus tap, screenshots and the language switch. A facade: each concern
// is a class of its own that it owns and forwards to (CameraChoice, CalibrationWorkflow,
// CameraProfiles, OverlayMarkers, FocusPresetList, FocusTap, ScreenshotWriter,
// LanguageSwitcher); it keeps the relays of the camera controller, the settings-backed setters
// and the signals QML binds to. Reads and writes the one settings record held by the settings
// store and hands a copy to the camera controller after each change. Lives on the GUI thread;
// the camera controller's worker-thread signals reach it queued.
class CollimationController : public QObject, public QmlSingleton<CollimationController>
{
    Q_OBJECT

    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool framesMissing READ framesMissing NOTIFY framesMissingChanged)
    Q_PROPERTY(bool pictureStill READ pictureStill NOTIFY pictureStillChanged)
    Q_PROPERTY(bool framesUnsteady READ framesUnsteady NOTIFY framesUnsteadyChanged)
    Q_PROPERTY(bool pictureAwaited READ pictureAwaited NOTIFY pictureAwaitedChanged)
    Q_PROPERTY(bool framesDelayed READ framesDelayed NOTIFY framesDelayedChanged)
    Q_PROPERTY(bool cameraLost READ cameraLost NOTIFY cameraLostChanged)
    Q_PROPERTY(bool cameraLostRepeatedly READ cameraLostRepeatedly NOTIFY cameraLostRepeatedlyChanged)
    Q_PROPERTY(QString frameInfo READ frameInfo NOTIFY frameInfoChanged)
    Q_PROPERTY(int blobCount READ blobCount NOTIFY blobCountChanged)
    Q_PROPERTY(bool calibrationActive READ calibrationActive NOTIFY calibrationActiveChanged)
    Q_PROPERTY(bool focusTapModeActive READ focusTapModeActive WRITE setFocusTapModeActive NOTIFY focusTapModeChanged)
    Q_PROPERTY(bool focusSweepActive READ focusSweepActive NOTIFY focusSweepChanged)
    Q_PROPERTY(double focusSweepFraction READ focusSweepFraction NOTIFY focusSweepProgressChanged)
    Q_PROPERTY(int currentGuideIndex READ currentGuideIndex NOTIFY guideStateChanged)
    Q_PROPERTY(int totalGuidePositions READ totalGuidePositions NOTIFY guideStateChanged)
    Q_PROPERTY(bool blobInSector READ blobInSector NOTIFY guideStateChanged)
    Q_PROPERTY(double blobSectorAlignment READ blobSectorAlignment NOTIFY guideStateChanged)
    Q_PROPERTY(QVariantList measurements READ measurements NOTIFY measurementsChanged)
    Q_PROPERTY(double pendingCenterX READ pendingCenterX NOTIFY pendingCenterChanged)
    Q_PROPERTY(double pendingCenterY READ pendingCenterY NOTIFY pendingCenterChanged)
    Q_PROPERTY(bool hasPendingCenter READ hasPendingCenter NOTIFY pendingCenterChanged)
    Q_PROPERTY(double fitRadius READ fitRadius NOTIFY fitResultChanged)
    Q_PROPERTY(double fitStdDev READ fitStdDev NOTIFY fitResultChanged)
    Q_PROPERTY(int fitPointCount READ fitPointCount NOTIFY fitResultChanged)
    Q_PROPERTY(bool fitResultValid READ fitResultValid NOTIFY fitResultChanged)
    Q_PROPERTY(double centerSigma READ centerSigma NOTIFY fitResultChanged)
    Q_PROPERTY(double coverageGapDeg READ coverageGapDeg NOTIFY fitResultChanged)
    Q_PROPERTY(bool coveragePoor READ coveragePoor NOTIFY fitResultChanged)
    Q_PROPERTY(int dominantOrder READ dominantOrder NOTIFY fitResultChanged)
    Q_PROPERTY(double dominantAmp READ dominantAmp NOTIFY fitResultChanged)
    Q_PROPERTY(int qualityLevel READ qualityLevel NOTIFY fitResultChanged)
    Q_PROPERTY(bool qualityAssessable READ qualityAssessable NOTIFY fitResultChanged)
    Q_PROPERTY(int measureFramesDone READ measureFramesDone NOTIFY measureProgressChanged)
    Q_PROPERTY(int measureFramesTotal READ measureFramesTotal NOTIFY measureProgressChanged)
    Q_PROPERTY(bool measureInProgress READ measureInProgress NOTIFY measureProgressChanged)
    Q_PROPERTY(double measureProgressRatio READ measureProgressRatio NOTIFY measureProgressChanged)
    Q_PROPERTY(QString measureFailure READ measureFailure NOTIFY measureFailureChanged)
    Q_PROPERTY(bool calibrated READ calibrated NOTIFY calibratedChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockStateChanged)
    Q_PROPERTY(QStringList cameraNames READ cameraNames NOTIFY cameraListChanged)
    Q_PROPERTY(int selectedCameraIndex READ selectedCameraIndex WRITE setSelectedCameraIndex NOTIFY cameraListChanged)
    Q_PROPERTY(QString selectedCameraName READ selectedCameraName NOTIFY cameraListChanged)
    Q_PROPERTY(QStringList resolutionOptions READ resolutionOptions NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int selectedResolutionIndex READ selectedResolutionIndex WRITE setSelectedResolutionIndex NOTIFY
                   cameraSettingsChanged)
    Q_PROPERTY(int focusRangeMin READ focusRangeMin NOTIFY cameraListChanged)
    Q_PROPERTY(int focusRangeMax READ focusRangeMax NOTIFY cameraListChanged)
    Q_PROPERTY(int exposureRangeMin READ exposureRangeMin NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int exposureRangeMax READ exposureRangeMax NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int exposureRangeStep READ exposureRangeStep NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int exposureRangeDefault READ exposureRangeDefault NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(bool exposureSupported READ exposureSupported NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(bool exposureCanAuto READ exposureCanAuto NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int brightnessRangeMin READ brightnessRangeMin NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int brightnessRangeMax READ brightnessRangeMax NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int brightnessRangeStep READ brightnessRangeStep NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int brightnessRangeDefault READ brightnessRangeDefault NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(bool brightnessSupported READ brightnessSupported NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int contrastRangeMin READ contrastRangeMin NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int contrastRangeMax READ contrastRangeMax NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int contrastRangeStep READ contrastRangeStep NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int contrastRangeDefault READ contrastRangeDefault NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(bool contrastSupported READ contrastSupported NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int saturationRangeMin READ saturationRangeMin NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int saturationRangeMax READ saturationRangeMax NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int saturationRangeStep READ saturationRangeStep NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int saturationRangeDefault READ saturationRangeDefault NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(bool saturationSupported READ saturationSupported NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int gain READ gain WRITE setGain NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int gainRangeMin READ gainRangeMin NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int gainRangeMax READ gainRangeMax NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int gainRangeStep READ gainRangeStep NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int gainRangeDefault READ gainRangeDefault NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(bool gainSupported READ gainSupported NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(bool brightnessCanAuto READ brightnessCanAuto NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(bool contrastCanAuto READ contrastCanAuto NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(bool saturationCanAuto READ saturationCanAuto NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(bool gainCanAuto READ gainCanAuto NOTIFY cameraCapabilitiesChanged)
    Q_PROPERTY(int resolutionMinX READ resolutionMinX NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int resolutionMinY READ resolutionMinY NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int resolutionMaxX READ resolutionMaxX NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int resolutionMaxY READ resolutionMaxY NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int resolutionX READ resolutionX WRITE setResolutionX NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int resolutionY READ resolutionY WRITE setResolutionY NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int exposure READ exposure WRITE setExposure NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int contrast READ contrast WRITE setContrast NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int saturation READ saturation WRITE setSaturation NOTIFY cameraSettingsChanged)
    Q_PROPERTY(int focusValue READ focusValue WRITE setFocusValue NOTIFY cameraSettingsChanged)
    Q_PROPERTY(double centerX READ centerX WRITE setCenterX NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double centerY READ centerY WRITE setCenterY NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double offsetX READ offsetX WRITE setOffsetX NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double offsetY READ offsetY WRITE setOffsetY NOTIFY overlaySettingsChanged)
    Q_PROPERTY(bool offsetEnabled READ offsetEnabled WRITE setOffsetEnabled NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY overlaySettingsChanged)
    Q_PROPERTY(bool circle1Enabled READ circle1Enabled WRITE setCircle1Enabled NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double circle1Radius READ circle1Radius WRITE setCircle1Radius NOTIFY overlaySettingsChanged)
    Q_PROPERTY(QColor circle1Color READ circle1Color WRITE setCircle1Color NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double circle1LineWidth READ circle1LineWidth WRITE setCircle1LineWidth NOTIFY overlaySettingsChanged)
    Q_PROPERTY(int circle1LineStyle READ circle1LineStyle WRITE setCircle1LineStyle NOTIFY overlaySettingsChanged)
    Q_PROPERTY(bool circle2Enabled READ circle2Enabled WRITE setCircle2Enabled NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double circle2Radius READ circle2Radius WRITE setCircle2Radius NOTIFY overlaySettingsChanged)
    Q_PROPERTY(QColor circle2Color READ circle2Color WRITE setCircle2Color NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double circle2LineWidth READ circle2LineWidth WRITE setCircle2LineWidth NOTIFY overlaySettingsChanged)
    Q_PROPERTY(int circle2LineStyle READ circle2LineStyle WRITE setCircle2LineStyle NOTIFY overlaySettingsChanged)
    Q_PROPERTY(bool circle3Enabled READ circle3Enabled WRITE setCircle3Enabled NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double circle3Radius READ circle3Radius WRITE setCircle3Radius NOTIFY overlaySettingsChanged)
    Q_PROPERTY(QColor circle3Color READ circle3Color WRITE setCircle3Color NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double circle3LineWidth READ circle3LineWidth WRITE setCircle3LineWidth NOTIFY overlaySettingsChanged)
    Q_PROPERTY(int circle3LineStyle READ circle3LineStyle WRITE setCircle3LineStyle NOTIFY overlaySettingsChanged)
    Q_PROPERTY(bool crossEnabled READ crossEnabled WRITE setCrossEnabled NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double crossAngle READ crossAngle WRITE setCrossAngle NOTIFY overlaySettingsChanged)
    Q_PROPERTY(QColor crossColor READ crossColor WRITE setCrossColor NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double crossLineWidth READ crossLineWidth WRITE setCrossLineWidth NOTIFY overlaySettingsChanged)
    Q_PROPERTY(int crossLineStyle READ crossLineStyle WRITE setCrossLineStyle NOTIFY overlaySettingsChanged)
    Q_PROPERTY(int crossType READ crossType WRITE setCrossType NOTIFY overlaySettingsChanged)
    Q_PROPERTY(double blobMinThreshold READ blobMinThreshold WRITE setBlobMinThreshold NOTIFY blobSettingsChanged)
    Q_PROPERTY(double blobMaxThreshold READ blobMaxThreshold WRITE setBlobMaxThreshold NOTIFY blobSettingsChanged)
    Q_PROPERTY(bool blobFilterArea READ blobFilterArea WRITE setBlobFilterArea NOTIFY blobSettingsChanged)
    Q_PROPERTY(double blobMinArea READ blobMinArea WRITE setBlobMinArea NOTIFY blobSettingsChanged)
    Q_PROPERTY(double blobMaxArea READ blobMaxArea WRITE setBlobMaxArea NOTIFY blobSettingsChanged)
    Q_PROPERTY(
        bool blobFilterCircularity READ blobFilterCircularity WRITE setBlobFilterCircularity NOTIFY blobSettingsChanged)
    Q_PROPERTY(double blobMinCircularity READ blobMinCircularity WRITE setBlobMinCircularity NOTIFY blobSettingsChanged)
    Q_PROPERTY(bool blobFilterInertia READ blobFilterInertia WRITE setBlobFilterInertia NOTIFY blobSettingsChanged)
    Q_PROPERTY(
        double blobMinInertiaRatio READ blobMinInertiaRatio WRITE setBlobMinInertiaRatio NOTIFY blobSettingsChanged)
    Q_PROPERTY(int calibrationPositions READ calibrationPositions WRITE setCalibrationPositions NOTIFY
                   calibrationSettingsChanged)
    Q_PROPERTY(int calibrationMeasureFrames READ calibrationMeasureFrames WRITE setCalibrationMeasureFrames NOTIFY
                   calibrationSettingsChanged)
    Q_PROPERTY(QVariantList focusPresets READ focusPresets NOTIFY focusPresetsChanged)
    Q_PROPERTY(int activeFocusPresetIndex READ activeFocusPresetIndex NOTIFY focusPresetActiveChanged)
    Q_PROPERTY(bool activeFocusPresetDirty READ activeFocusPresetDirty NOTIFY focusPresetActiveChanged)
    Q_PROPERTY(bool workingWithoutProfile READ workingWithoutProfile NOTIFY workingProfileChanged)
    Q_PROPERTY(bool profileExists READ profileExists NOTIFY profileSettingsChanged)
    Q_PROPERTY(bool profileRestoreOnConnect READ profileRestoreOnConnect WRITE setProfileRestoreOnConnect NOTIFY
                   profileSettingsChanged)
    Q_PROPERTY(bool profileRestoreCalibration READ profileRestoreCalibration WRITE setProfileRestoreCalibration NOTIFY
                   profileSettingsChanged)
    Q_PROPERTY(double profileCenterX READ profileCenterX NOTIFY profileSettingsChanged)
    Q_PROPERTY(double profileCenterY READ profileCenterY NOTIFY profileSettingsChanged)
    Q_PROPERTY(bool profileCalibrated READ profileCalibrated NOTIFY profileSettingsChanged)
    Q_PROPERTY(klarvis::CameraController* controller READ controller CONSTANT)
    Q_PROPERTY(bool focusPresetsPersisted READ focusPresetsPersisted WRITE setFocusPresetsPersisted NOTIFY
                   focusPresetsPersistedChanged)
    Q_PROPERTY(bool legacyPresetsPending READ legacyPresetsPending NOTIFY focusPresetsChanged)
    Q_PROPERTY(bool focusPresetsSaveFailing READ focusPresetsSaveFailing NOTIFY focusPresetsSaveFailingChanged)
    Q_PROPERTY(
        QString focusPresetsSaveFailureReason READ focusPresetsSaveFailureReason NOTIFY focusPresetsSaveFailingChanged)
    Q_PROPERTY(
        QString focusPresetsSaveFailureFolder READ focusPresetsSaveFailureFolder NOTIFY focusPresetsSaveFailingChanged)

public:
    // The camera list source; tests hand in a scripted list of devices.
    using DeviceEnumerator = CameraChoice::DeviceEnumerator;
    // Static, so a test can install its device list before a controller exists. It follows that
    // the choice is not tied to one instance.
    static void setDeviceEnumerator(DeviceEnumerator enumerator);

    // The stores come in as plain pointers and must outlive this object: the getters for camera,
    // overlay and blob values go through the settings record on every call, not through a copy
    // taken here.
    CollimationController(IProfileMarkers* profileMarkers, AppSettingsStore* settingsStore,
                          FocusPresetStore* presetStore, QQmlEngine* engine, QTranslator* translator,
                          QObject* parent = nullptr);
    // Members are destroyed in reverse order of declaration, so m_language goes first and m_camera
    // last. The concern classes that were given the camera controller are therefore gone before it
    // is.
    ~CollimationController() override;

    // The property is CONSTANT because the camera controller is a member held by value: its
    // address stays the same for the life of this object. The caller gets a borrowed pointer and
    // must not delete it or keep it beyond this object.
    CameraController* controller() const
    {
        // A const getter sees m_camera as const, while QML needs a pointer it can call changing
        // methods on. The cast is well defined as long as the CollimationController itself was not
        // created as a const object.
        return const_cast<CameraController*>(&m_camera);
    }

    // Camera state and relays
    bool running() const
    {
        // Asked of the camera at each call, with no copy kept here. A binding still shows the old
        // answer until runningChanged is emitted, so the relay of that signal matters as much as
        // this getter.
        return m_camera.isRunning();
    }
    // Unlike the flags around it, the status is a copy held in this object, empty until one is
    // first stored. Whoever changes m_status has to emit statusChanged as well, or QML keeps
    // showing the old text.
    QString status() const
    {
        return m_status;
    }
    // The running camera has delivered no frame for a while (see CameraController).
    bool framesMissing() const
    {
        return m_camera.framesMissing();
    }
    // The running camera's picture stands still, or has stood still since it last delivered
    // steadily (see CameraController).
    bool pictureStill() const
    {
        return m_camera.pictureStill();
    }
    // Has a signal of its own, as have the other frame flags, so one flag can change without
    // bindings on the others being evaluated again.
    bool framesUnsteady() const
    {
        return m_camera.framesUnsteady();
    }
    // The running camera has not shown the picture of its latest opening yet; its frames wait
    // for the busy machine; it was reported inactive and is being opened again (see
    // CameraController).
    bool pictureAwaited() const
    {
        return m_camera.pictureAwaited();
    }
    bool framesDelayed() const
    {
        return m_camera.framesDelayed();
    }
    bool cameraLost() const
    {
        return m_camera.cameraLost();
    }
    // The camera keeps letting go soon after each opening (see CameraController).
    bool cameraLostRepeatedly() const
    {
        return m_camera.cameraLostRepeatedly();
    }
    // A stored text like the status, not a question to the camera: it shows what was last written
    // to m_frameInfo and needs frameInfoChanged after each write.
    QString frameInfo() const
    {
        return m_frameInfo;
    }
    // A stored number that starts at 0, so 0 can mean that nothing has been counted yet as well as
    // that no blob was found.
    int blobCount() const
    {
        return m_blobCount;
    }
    bool calibrationActive() const
    {
        return m_calibration.active();
    }
    // The mode and the sweep are two separate states with separate signals: focusTapModeChanged
    // announces this one, focusSweepChanged the other. Do not derive one from the other in QML.
    bool focusTapModeActive() const
    {
        return m_focusTap.modeActive();
    }
    // The mode can be set from QML, while the sweep can only be watched there: focusSweepActive
    // and focusSweepFraction have no setter.
    void setFocusTapModeActive(bool on);
    bool focusSweepActive() const
    {
        return m_focusTap.sweepActive();
    }
    // Progress has its own signal, focusSweepProgressChanged, so frequent steps do not make
    // bindings on focusSweepActive run again.
    double focusSweepFraction() const
    {
        return m_focusTap.sweepFraction();
    }
    // Index, total, sector flag and alignment all notify through guideStateChanged. QML may read
    // all four as soon as it fires, so they have to agree with one another by then; emitting
    // between two updates would show a mixed state.
    int currentGuideIndex() const
    {
        return m_calibration.guideIndex();
    }
    // The number of positions the workflow is working with. The configured number is
    // calibrationPositions, which has a signal of its own.
    int totalGuidePositions() const
    {
        return m_calibration.totalGuidePositions();
    }
    bool blobInSector() const
    {
        return m_calibration.blobInSector();
    }
    // Belongs to the same group as blobInSector and is announced by the same signal, so a change
    // of alignment alone also needs guideStateChanged.
    double blobSectorAlignment() const
    {
        return m_calibration.blobSectorAlignment();
    }

    // Calibration results
    QVariantList measurements() const
    {
        // Returned as a list by value, so appending to it in QML does not add a measurement to the
        // workflow. New points show up after measurementsChanged.
        return m_calibration.measurements();
    }
    // The proposed centre lives in the workflow, the centre in use in the settings record
    // (centerX, centerY), so both can be shown side by side. A coordinate is a plain number that
    // cannot say there is no proposal; check hasPendingCenter before using it.
    double pendingCenterX() const
    {
        return m_calibration.pendingCenterX();
    }
    double pendingCenterY() const
    {
        return m_calibration.pendingCenterY();
    }
    bool hasPendingCenter() const
    {
        return m_calibration.hasPendingCenter();
    }
    // The fit figures are plain numbers and cannot show by themselves that there is no usable fit,
    // so read them together with fitResultValid. All of them notify through fitResultChanged and
    // should be complete when it is emitted.
    double fitRadius() const
    {
        return m_calibration.fitRadius();
    }
    double fitStdDev() const
    {
        return m_calibration.fitStdDev();
    }
    int fitPointCount() const
    {
        return m_calibration.fitPointCount();
    }
    bool fitResultValid() const
    {
        return m_calibration.fitResultValid();
    }
    double centerSigma() const
    {
        return m_calibration.centerSigma();
    }
    double coverageGapDeg() const
    {
        return m_calibration.coverageGapDeg();
    }
    // The verdict on the coverage gap comes from the workflow. QML should use it instead of
    // comparing coverageGapDeg with a limit of its own, which could drift away from the
    // workflow's.
    bool coveragePoor() const
    {
        return m_calibration.coveragePoor();
    }
    int dominantOrder() const
    {
        return m_calibration.dominantOrder();
    }
    double dominantAmp() const
    {
        return m_calibration.dominantAmp();
    }
    int qualityLevel() const
    {
        return m_calibration.qualityLevel();
    }
    // qualityLevel is always some integer, so this flag has to be read along with it to know
    // whether the level says anything.
    bool qualityAssessable() const
    {
        return m_calibration.qualityAssessable();
    }
    // The frame count, the total, the running flag and the ratio share measureProgressChanged, so
    // a progress bar and its text are refreshed together.
    int measureFramesDone() const
    {
        return m_calibration.measureFramesDone();
    }
    int measureFramesTotal() const
    {
        return m_calibration.measureFramesTotal();
    }
    bool measureInProgress() const
    {
        return m_calibration.measureInProgress();
    }
    // Why the last measurement ended without a point: the German source text, which QML
    // translates in the camera controller's context.
    QString measureFailure() const
    {
        return m_calibration.measureFailure();
    }
    // Passed through from the workflow, not divided here from done and total. The case of a total
    // of zero is therefore settled in one place, and QML has no need to divide for itself.
    double measureProgressRatio() const
    {
        return m_calibration.measureProgressRatio();
    }
    bool calibrated() const
    {
        return m_calibration.calibrated();
    }
    // Lock state and calibrated state are separate flags with separate signals, lockStateChanged
    // and calibratedChanged. An action that alters both has to lead to both signals.
    bool locked() const
    {
        return m_calibration.locked();
    }

    // Camera list and resolution
    QStringList cameraNames() const
    {
        return m_cameraChoice.names();
    }
    // A position in cameraNames. Names, index and selected name share cameraListChanged, because a
    // new list can move the same camera to another position even though the choice stays the same.
    int selectedCameraIndex() const
    {
        return m_cameraChoice.selectedIndex();
    }
    // Takes a position in the list as it is now, so QML should not hold on to an index across a
    // refresh of the cameras.
    void setSelectedCameraIndex(int index);
    QString selectedCameraName() const;
    // Notified by cameraSettingsChanged and not by cameraListChanged. Choosing another camera
    // therefore has to emit both, or the resolution box keeps the entries of the camera before.
    QStringList resolutionOptions() const;
    int selectedResolutionIndex() const;
    // One index stands for width and height together, while setResolutionX and setResolutionY each
    // take one of the two. Prefer the index when both change, since two separate calls pass
    // through a mixed size: from 1280x720 to 1920x1080, setting the width first asks for 1920x720.
    void setSelectedResolutionIndex(int index);
    // The focus range is read from the stored camera settings and not from m_caps like the ranges
    // further down. Its signal is cameraListChanged, so newly detected capabilities alone do not
    // refresh it.
    int focusRangeMin() const
    {
        return cam().focusRangeMin;
    }
    int focusRangeMax() const
    {
        return cam().focusRangeMax;
    }
    // The four resolution limits follow cameraSettingsChanged, the same signal as the resolution
    // itself, so limits and value reach QML together.
    int resolutionMinX() const;
    int resolutionMinY() const;
    int resolutionMaxX() const;
    int resolutionMaxY() const;

    // Hardware capabilities of the running camera
    int exposureRangeMin() const
    {
        // This getter and the other capability getters read m_caps, the copy kept in this object,
        // and do not question the device. Until capabilities are stored there they return what a
        // default-constructed CameraCapabilities holds.
        return m_caps.exposure.min;
    }
    int exposureRangeMax() const
    {
        return m_caps.exposure.max;
    }
    int exposureRangeStep() const
    {
        return m_caps.exposure.step;
    }
    int exposureRangeDefault() const
    {
        return m_caps.exposure.defaultValue;
    }
    // Tells whether the range getters of this property mean anything. QML should look at it before
    // it builds a slider from minimum, maximum and step.
    bool exposureSupported() const
    {
        return m_caps.exposure.supported;
    }
    // Kept apart from exposureSupported: a property may be adjustable by hand without having an
    // automatic mode, so the two flags answer different questions.
    bool exposureCanAuto() const
    {
        return m_caps.exposure.canAuto;
    }
    int brightnessRangeMin() const
    {
        return m_caps.brightness.min;
    }
    int brightnessRangeMax() const
    {
        return m_caps.brightness.max;
    }
    int brightnessRangeStep() const
    {
        return m_caps.brightness.step;
    }
    int brightnessRangeDefault() const
    {
        return m_caps.brightness.defaultValue;
    }
    // The same pattern repeats for each picture property. All these getters hang on
    // cameraCapabilitiesChanged, so one signal after m_caps has been replaced refreshes the lot.
    bool brightnessSupported() const
    {
        return m_caps.brightness.supported;
    }
    bool brightnessCanAuto() const
    {
        return m_caps.brightness.canAuto;
    }
    int contrastRangeMin() const
    {
        return m_caps.contrast.min;
    }
    int contrastRangeMax() const
    {
        return m_caps.contrast.max;
    }
    int contrastRangeStep() const
    {
        return m_caps.contrast.step;
    }
    int contrastRangeDefault() const
    {
        return m_caps.contrast.defaultValue;
    }
    bool contrastSupported() const
    {
        return m_caps.contrast.supported;
    }
    bool contrastCanAuto() const
    {
        return m_caps.contrast.canAuto;
    }
    int saturationRangeMin() const
    {
        return m_caps.saturation.min;
    }
    int saturationRangeMax() const
    {
        return m_caps.saturation.max;
    }
    int saturationRangeStep() const
    {
        return m_caps.saturation.step;
    }
    int saturationRangeDefault() const
    {
        return m_caps.saturation.defaultValue;
    }
    bool saturationSupported() const
    {
        return m_caps.saturation.supported;
    }
    bool saturationCanAuto() const
    {
        return m_caps.saturation.canAuto;
    }
    int gainRangeMin() const
    {
        return m_caps.gain.min;
    }
    int gainRangeMax() const
    {
        return m_caps.gain.max;
    }
    int gainRangeStep() const
    {
        return m_caps.gain.step;
    }
    int gainRangeDefault() const
    {
        return m_caps.gain.defaultValue;
    }
    // Gain is described by the same set of fields as the other four properties. A further property
    // would need its getters here, its Q_PROPERTY lines and a place in the code that bounds values
    // to the ranges.
    bool gainSupported() const
    {
        return m_caps.gain.supported;
    }
    bool gainCanAuto() const
    {
        return m_caps.gain.canAuto;
    }

    // Camera settings
    int resolutionX() const
    {
        // The resolution held in the settings, that is the one asked for. It says nothing about
        // the size of the frames that actually arrive.
        return cam().cameraResolutionX;
    }
    void setResolutionX(int value);
    int resolutionY() const
    {
        return cam().cameraResolutionY;
    }
    void setResolutionY(int value);
    // Called exposure towards QML but kept as captureTimeMs in the settings record; search for
    // both names when changing it.
    int exposure() const
    {
        return cam().captureTimeMs;
    }
    // The getter returns the stored value, so after a value was moved into the camera's range QML
    // reads the moved one, not the one it passed in. The control has to follow
    // cameraSettingsChanged to show it.
    void setExposure(int value);
    int brightness() const
    {
        return cam().brightness;
    }
    void setBrightness(int value);
    int contrast() const
    {
        return cam().contrast;
    }
    void setContrast(int value);
    int saturation() const
    {
        return cam().saturation;
    }
    void setSaturation(int value);
    int gain() const
    {
        return cam().gain;
    }
    void setGain(int value);
    // Shares cameraSettingsChanged with the other camera values, while its limits, focusRangeMin
    // and focusRangeMax, come with cameraListChanged.
    int focusValue() const
    {
        return cam().focusValue;
    }
    void setFocusValue(int value);

    // Centre, offset, zoom and overlay
    double centerX() const
    {
        return cam().centerX;
    }
    // This setter and setCenterY change one coordinate each; setCenterCoordinate can serve both
    // because it is told which field to write.
    void setCenterX(double value);
    double centerY() const
    {
        return cam().centerY;
    }
    void setCenterY(double value);
    // Stored as centerOffsetX, apart from the centre itself. The getter returns it whether or not
    // the offset is enabled, so code that draws with it has to check offsetEnabled as well.
    double offsetX() const
    {
        return cam().centerOffsetX;
    }
    void setOffsetX(double value);
    double offsetY() const
    {
        return cam().centerOffsetY;
    }
    void setOffsetY(double value);
    bool offsetEnabled() const
    {
        return cam().centerOffsetEnabled;
    }
    // The flag is a field of its own beside the two offset values, so it can be switched without
    // having to overwrite them with zero.
    void setOffsetEnabled(bool value);
    double zoom() const
    {
        return cam().zoom;
    }
    void setZoom(double value);
    // The three circles have the same five fields each in the settings record, but QML needs a
    // named property for every one. A change to one circle's accessors usually has to be made to
    // all three.
    bool circle1Enabled() const
    {
        return cam().circle1.enabled;
    }
    void setCircle1Enabled(bool value);
    // Returned whether the circle is enabled or not, so a settings page can show and edit the
    // radius of a hidden circle.
    double circle1Radius() const
    {
        return cam().circle1.radius;
    }
    void setCircle1Radius(double value);
    QColor circle1Color() const
    {
        return cam().circle1.color;
    }
    void setCircle1Color(const QColor& value);
    double circle1LineWidth() const
    {
        return cam().circle1.lineWidth;
    }
    void setCircle1LineWidth(double value);
    // Crosses to QML as a plain integer without a range check in the getter; the drawing code has
    // to cope with whatever number is stored.
    int circle1LineStyle() const
    {
        return cam().circle1.lineStyle;
    }
    void setCircle1LineStyle(int value);
    bool circle2Enabled() const
    {
        return cam().circle2.enabled;
    }
    void setCircle2Enabled(bool value);
    double circle2Radius() const
    {
        return cam().circle2.radius;
    }
    void setCircle2Radius(double value);
    QColor circle2Color() const
    {
        return cam().circle2.color;
    }
    void setCircle2Color(const QColor& value);
    double circle2LineWidth() const
    {
        return cam().circle2.lineWidth;
    }
    void setCircle2LineWidth(double value);
    int circle2LineStyle() const
    {
        return cam().circle2.lineStyle;
    }
    void setCircle2LineStyle(int value);
    bool circle3Enabled() const
    {
        return cam().circle3.enabled;
    }
    void setCircle3Enabled(bool value);
    double circle3Radius() const
    {
        return cam().circle3.radius;
    }
    void setCircle3Radius(double value);
    QColor circle3Color() const
    {
        return cam().circle3.color;
    }
    void setCircle3Color(const QColor& value);
    double circle3LineWidth() const
    {
        return cam().circle3.lineWidth;
    }
    void setCircle3LineWidth(double value);
    int circle3LineStyle() const
    {
        return cam().circle3.lineStyle;
    }
    void setCircle3LineStyle(int value);
    bool crossEnabled() const
    {
        return cam().cross.enabled;
    }
    void setCrossEnabled(bool value);
    double crossAngle() const
    {
        return cam().cross.angle;
    }
    void setCrossAngle(double value);
    QColor crossColor() const
    {
        return cam().cross.color;
    }
    void setCrossColor(const QColor& value);
    double crossLineWidth() const
    {
        return cam().cross.lineWidth;
    }
    void setCrossLineWidth(double value);
    int crossLineStyle() const
    {
        return cam().cross.lineStyle;
    }
    void setCrossLineStyle(int value);
    // The cross has a type besides the angle, colour, width and style, again a plain integer. All
    // cross values notify through overlaySettingsChanged, as do the circles, centre, offset and
    // zoom.
    int crossType() const
    {
        return cam().cross.type;
    }
    void setCrossType(int value);

    // Blob detector and calibration counts
    double blobMinThreshold() const
    {
        return blob().minThreshold;
    }
    void setBlobMinThreshold(double value);
    double blobMaxThreshold() const
    {
        return blob().maxThreshold;
    }
    void setBlobMaxThreshold(double value);
    // The switch is separate from the bounds it governs: blobMinArea and blobMaxArea return their
    // stored values even while the area filter is off.
    bool blobFilterArea() const
    {
        return blob().filterByArea;
    }
    void setBlobFilterArea(bool value);
    double blobMinArea() const
    {
        return blob().minArea;
    }
    void setBlobMinArea(double value);
    double blobMaxArea() const
    {
        return blob().maxArea;
    }
    void setBlobMaxArea(double value);
    bool blobFilterCircularity() const
    {
        return blob().filterByCircularity;
    }
    void setBlobFilterCircularity(bool value);
    double blobMinCircularity() const
    {
        return blob().minCircularity;
    }
    void setBlobMinCircularity(double value);
    bool blobFilterInertia() const
    {
        return blob().filterByInertia;
    }
    void setBlobFilterInertia(bool value);
    // A lower bound only, as is the one for circularity; area and threshold have a minimum and a
    // maximum.
    double blobMinInertiaRatio() const
    {
        return blob().minInertiaRatio;
    }
    void setBlobMinInertiaRatio(double value);
    // The configured number of positions, announced by calibrationSettingsChanged. What a
    // calibration is working with is totalGuidePositions, announced by guideStateChanged; the two
    // need not be refreshed at the same moment.
    int calibrationPositions() const;
    void setCalibrationPositions(int value);
    // The configured number of frames, as opposed to measureFramesTotal, which the workflow
    // reports for a measurement.
    int calibrationMeasureFrames() const;
    void setCalibrationMeasureFrames(int value);

    // Focus presets
    QVariantList focusPresets() const;
    // A position in the list, so it has to follow when an earlier preset is removed: with preset 3
    // active, removing preset 1 leaves the same preset at 2. It notifies through
    // focusPresetActiveChanged and not through focusPresetsChanged, so such a removal concerns
    // both signals.
    int activeFocusPresetIndex() const
    {
        return m_presets.activeIndex();
    }
    // Asks the preset list for its answer and compares nothing here. The answer is as fresh as the
    // last recomputeFocusPresetDirty.
    bool activeFocusPresetDirty() const
    {
        return m_presets.activeDirty();
    }
    bool focusPresetsPersisted() const;
    void setFocusPresetsPersisted(bool on);
    // Has no signal of its own but uses focusPresetsChanged, so answering the question with
    // assignLegacyPresetsTo or keepLegacyPresetsUnassigned has to lead to that signal for a prompt
    // bound to it to go away.
    bool legacyPresetsPending() const;
    // The last write of a preset file failed and none has succeeded since, why, and where.
    bool focusPresetsSaveFailing() const;
    // Reason and folder share focusPresetsSaveFailingChanged with the flag. If a later failure has
    // another reason, that signal is needed again although the flag stays true.
    QString focusPresetsSaveFailureReason() const;
    QString focusPresetsSaveFailureFolder() const;

    // Working profile and camera profiles
    bool workingWithoutProfile() const;
    bool profileExists() const;
    bool profileRestoreOnConnect() const;
    void setProfileRestoreOnConnect(bool on);
    bool profileRestoreCalibration() const;
    void setProfileRestoreCalibration(bool on);
    // The centre kept in the camera profile, not the one in use; centerX returns the latter. The
    // two may differ, which is what centerUnsavedInProfile is there to tell.
    double profileCenterX() const;
    double profileCenterY() const;
    bool profileCalibrated() const;

    // Both numbers are coordinates in the camera frame. A tap on the scaled or zoomed picture has
    // to be converted before it is passed in.
    Q_INVOKABLE void requestFocusTap(double frameX, double frameY);
    Q_INVOKABLE void resetBlobSettings();
    // QML can set the working profile here, but no property gives the id back; it can only read
    // workingWithoutProfile, which follows workingProfileChanged.
    Q_INVOKABLE void setWorkingProfile(const QString& profileId);
    // This call and keepLegacyPresetsUnassigned are the two answers to legacyPresetsPending: give
    // the old presets to one telescope, or leave them without one.
    Q_INVOKABLE void assignLegacyPresetsTo(const QString& profileId);
    Q_INVOKABLE void keepLegacyPresetsUnassigned();
    Q_INVOKABLE void addFocusPreset(const QString& name);
    // The index is meant for the list as it stands at the call. Removing a preset shifts the ones
    // after it, so take the index from the current focusPresets each time.
    Q_INVOKABLE void applyFocusPreset(int index);
    Q_INVOKABLE void removeFocusPreset(int index);
    Q_INVOKABLE void renameFocusPreset(int index, const QString& newName);
    Q_INVOKABLE void updateFocusPreset(int index);
    Q_INVOKABLE QString captureScreenshot();
    // First of two steps: the window asks for the path, grabs its picture and hands both to
    // saveScreenshotImage. The path travels through the caller, so it has to be kept between the
    // two calls.
    Q_INVOKABLE QString nextScreenshotFilePath();
    // Writes a screenshot the window grabbed (with the markings) at the path nextScreenshotFilePath
    // gave, through the same save as captureScreenshot; false when it could not be written.
    Q_INVOKABLE bool saveScreenshotImage(const QString& fullPath, const QImage& image);
    Q_INVOKABLE void noteScreenshotSaved(const QString& fullPath);
    // Returns nothing, so a call that came back does not mean the camera runs. Watch running and
    // status for the outcome.
    Q_INVOKABLE void startCamera();
    Q_INVOKABLE void stopCamera();
    Q_INVOKABLE void refreshCameras();
    Q_INVOKABLE void startCalibration();
    // A measurement gathers several frames and cannot be finished when this returns. Progress
    // shows in the measure properties, a new point in measurements, and a failed attempt in
    // measureFailure.
    Q_INVOKABLE void measurePosition();
    Q_INVOKABLE void cancelCalibration();
    // Until this is called, the proposal is only readable through the pending properties; the
    // centre in the settings record is a separate value.
    Q_INVOKABLE void acceptPendingCenter();
    Q_INVOKABLE void discardPendingCenter();
    Q_INVOKABLE void unlockCalibration();
    Q_INVOKABLE void lockCalibration();
    // An invokable and not a property, so there is no signal that would refresh a binding on it.
    // Call it at the moment the answer is needed, for example before leaving the page.
    Q_INVOKABLE bool centerUnsavedInProfile() const;
    Q_INVOKABLE void saveCameraProfile();
    Q_INVOKABLE void clearCameraProfile();

    // A telescope profile was deleted: work goes on without a telescope if it was the working one,
    // its pending marker write is dropped, and its camera profiles ("<id>/<camera>") go with it,
    // so a later telescope can never inherit them. Connected by the application context.
    void forgetTelescope(const QString& profileId);
    // Writes a marker change that still waits for its pause into the open telescope (quit).
    void flushPendingMarkers();
public slots:
    // A public slot, so a signal that carries the language name can be connected to it directly.
    void applyLanguage(const QString& language);

signals:
    // Like most signals here it carries no value: QML reads the getter again when it fires. The
    // new state therefore has to be in place before the signal is emitted, not after.
    void runningChanged();
    void statusChanged();
    void framesMissingChanged();
    void pictureStillChanged();
    void framesUnsteadyChanged();
    void pictureAwaitedChanged();
    void framesDelayedChanged();
    void cameraLostChanged();
    void cameraLostRepeatedlyChanged();
    void measureFailureChanged();
    void frameInfoChanged();
    void blobCountChanged();
    void calibrationActiveChanged();
    void focusTapModeChanged();
    void focusSweepChanged();
    void focusSweepProgressChanged();
    // An event and not the notifier of a property. The outcome can't be read again later, so QML
    // has to handle it when it arrives.
    void focusSweepFeedback(int outcome);
    // Also an event without a property behind it; it carries the coordinates because there is no
    // getter to fetch them from.
    void focusTapRequested(double frameX, double frameY);
    void guideStateChanged();
    void measurementsChanged();
    void pendingCenterChanged();
    void fitResultChanged();
    void measureProgressChanged();
    void focusPresetsChanged();
    void focusPresetsPersistedChanged();
    // A focus-preset file could not be written; the window says so.
    void focusPresetsSaveFailed();
    // Announces a change of the lasting state, together with reason and folder, whereas
    // focusPresetsSaveFailed reports a single event. A banner binds to the state, a one-off
    // message listens to the event.
    void focusPresetsSaveFailingChanged();
    void focusPresetActiveChanged();
    void calibratedChanged();
    void cameraListChanged();
    // Covers resolution with its options and limits, the picture values and the focus value. One
    // emission makes all those bindings read again, so a change of several values needs just one.
    void cameraSettingsChanged();
    void cameraCapabilitiesChanged();
    void overlaySettingsChanged();
    void blobSettingsChanged();
    void calibrationSettingsChanged();
    void profileSettingsChanged();
    void workingProfileChanged();
    void lockStateChanged();

private:
    // Gives the record itself, not a copy. Writing through it neither informs the camera nor QML,
    // nor does it save, so a direct write has to be followed by pushSettings, the matching signal
    // and scheduleSave.
    AppSettings& settings();
    const AppSettings& settings() const;
    CameraSettings& cam()
    {
        return settings().camera;
    }
    const CameraSettings& cam() const
    {
        return settings().camera;
    }
    // There is only a const version, unlike cam(), so blob values cannot be changed through this
    // shortcut by accident.
    const BlobSettings& blob() const
    {
        return settings().blob;
    }

    // The receiver in these connections should be this object, also for lambdas. Qt queues a call
    // to the GUI thread by the receiver's thread; a lambda connected without a context object
    // would run on the worker thread and touch members the GUI reads.
    void connectCameraSignals();
    void connectCalibrationSignals();
    void connectFocusTapSignals();
    // The camera controller works on its own copy of the settings, so a change to the record has
    // no effect on the running camera until this is called.
    void pushSettings();
    // Separate from pushSettings: that one serves the running camera, this one the stored
    // settings. Doing one does not do the other.
    void scheduleSave();

    // One settings-backed setter: store, push, signal, save (and for the overlay, store markers).
    template <typename Store>
    void applyCameraSetting(Store store);
    // Store is a callable whose type is deduced at the call, so each setter can pass a small
    // lambda that writes its field. As these templates are only declared here, their definitions
    // must be visible wherever they are used.
    template <typename Store>
    void applyOverlaySetting(Store store);
    template <typename Store>
    void applyMarkerSetting(Store store);
    template <typename Store>
    void applyBlobSetting(Store store);
    // The pointer to member picks the coordinate, for example &CameraSettings::centerX or
    // &CameraSettings::centerY. The compiler would accept any other double field too, such as
    // zoom, so pass only the two coordinates.
    void setCenterCoordinate(double CameraSettings::*field, double value);
    // The range is an argument, so one function can serve all the properties. It is const and
    // returns its result; the caller has to store what comes back, not the value it passed in.
    int clampToCapability(int value, const CameraPropertyRange& range) const;
    // Moves the camera values of `camera` into the ranges the running camera offers, as its
    // setters would; logs each moved value after `logPrefix`. A preset may hold values of another
    // camera, or a file's out-of-range numbers, and the stored settings those of a camera before.
    void boundToCamera(CameraSettings& camera, const QString& logPrefix) const;
    // The ranges changed: the values follow them (the active preset's image, while it is clean,
    // else the values as they stand) and go to the camera. True when a value moved.
    bool followCameraRanges();

    // The argument is the state when the camera sent the signal. As the call is queued, running()
    // may already give a newer answer; keep that in mind before mixing the two.
    void onRunningChanged(bool running);
    // m_caps has to be replaced before the values are bounded, because boundToCamera gets no
    // ranges as an argument and must find them in this object. With the order swapped, the values
    // would be fitted to the ranges of the camera before.
    void onCapabilitiesDetected(const CameraCapabilities& caps);
    // The focus value arrives from the camera side and not from a QML control, so QML learns of it
    // only through the change signals.
    void onFocusFound(int focusValue);

    void refreshCameraListInternal();
    void resetPictureValuesForOtherCamera();
    // Centre coordinates only make sense together with the picture size they were set for. The
    // change is handed in because, once the new size is stored, the settings record no longer
    // tells the old one.
    void adjustCenterForResolutionChange(const CameraChoice::SizeChange& change);

    // One function for both restore switches: the pointer to member says which bool of the camera
    // profile to write.
    void setProfileFlag(bool CameraProfile::*flag, bool on);
    void restoreCameraProfile();
    // Takes a whole set of markers at once, where the QML setters change a single value each.
    void applyMarkers(const MarkerSet& markers);
    // Needs to run after a change to any value a preset holds; otherwise activeFocusPresetDirty
    // goes on giving the old answer. That includes changes not made by a setter, such as a focus
    // value the camera found.
    void recomputeFocusPresetDirty();

    // Declared in the order they are built: the concern classes take the camera controller and
    // the settings record.
    CameraController m_camera;
    // Borrowed, not owned. It stands before the concern classes because members are initialised in
    // this order: settings() has to work by the time they are handed the record.
    AppSettingsStore* m_settingsStore = nullptr;
    CameraChoice m_cameraChoice;
    CalibrationWorkflow m_calibration;
    CameraProfiles m_cameraProfiles;
    OverlayMarkers m_markers;
    // Borrowed as well, and declared ahead of m_presets so that it is already set when the preset
    // list is built.
    FocusPresetStore* m_presetStore = nullptr;
    FocusPresetList m_presets;
    FocusTap m_focusTap;
    ScreenshotWriter m_screenshots;
    // The last capabilities stored here, kept so that the range getters can answer without asking
    // the device.
    CameraCapabilities m_caps;
    // Listing cameras in Qt needs no object, but the signal for a changed set of video inputs
    // does. Holding the watcher as a member keeps that signal coming for the life of the
    // controller.
    QMediaDevices m_deviceWatcher;
    QString m_status;
    QString m_frameInfo;
    int m_blobCount = 0;
    // Last in the list, so it is built after all the other members and destroyed before them.
    LanguageSwitcher m_language;
};

} // namespace klarvis
