/*
 * Keeps one settings record, the camera controller and the user interface in step. A setter writes
 * into the record, passes it on with pushSettings, emits a change signal and schedules a save;
 * results travel the other way, from signals of the camera, the calibration workflow and the focus
 * tap into the record. What a camera reports about its ranges bounds the stored values, and an
 * applied preset is fitted into them again. The preset store holds the working telescope, on which
 * markers, presets and camera profiles depend, so a switch of telescope or camera tells the store
 * first and reads the dependent values afterwards. The record must be complete before it is
 * pushed, and changed before its signal goes out, because slots read it back.
 */
#include "collimation/collimation_controller.h"

#include "collimation/resolution_choice.h"
#include "profiles/focus_preset_store.h"
#include "profiles/profile_markers.h"
#include "settings/app_settings_store.h"

#include <QDebug>
#include <QJSEngine>

#include <algorithm>
#include <utility>

namespace klarvis {

// Sets the enumerator for the class CameraChoice, not for one controller. The constructor already
// reads the camera list, so an enumerator meant for that first list has to be set before a
// controller is created.
void CollimationController::setDeviceEnumerator(DeviceEnumerator enumerator)
{
    CameraChoice::setDeviceEnumerator(std::move(enumerator));
}

// Both stores are used during construction, so neither pointer may be null. The camera profiles
// get a function instead of an id: it asks the preset store at the time of the call and so follows
// later switches of the telescope.
CollimationController::CollimationController(IProfileMarkers* profileMarkers, AppSettingsStore* settingsStore,
                                             FocusPresetStore* presetStore, QQmlEngine* engine, QTranslator* translator,
                                             QObject* parent)
    : QObject(parent)
    , m_camera(nullptr)
    , m_settingsStore(settingsStore)
    , m_calibration(&m_camera, settingsStore->settings().camera)
    , m_cameraProfiles(settingsStore->settings(), [presetStore] { return presetStore->activeProfile(); })
    , m_markers(profileMarkers, settingsStore)
    , m_presetStore(presetStore)
    , m_presets(presetStore)
    , m_focusTap(&m_camera)
    , m_screenshots(settingsStore->settings())
    , m_language(engine, translator, settingsStore->settings().language)
{
    // Qt needs the type registered to carry it as an argument of a queued signal, as between two
    // threads.
    qRegisterMetaType<CameraCapabilities>();
    // The camera is a member without a parent object. Without this line the QML engine could take
    // ownership once a method returns it to script, and its garbage collector would delete memory
    // that belongs to this object.
    QJSEngine::setObjectOwnership(&m_camera, QJSEngine::CppOwnership);

    // The setters need not think of the presets: whichever of the two signals they emit, the
    // active preset is compared with the settings again. Code that changes a picture or overlay
    // value without emitting one of them leaves the dirty mark out of date.
    connect(this, &CollimationController::overlaySettingsChanged, this,
            &CollimationController::recomputeFocusPresetDirty);
    connect(this, &CollimationController::cameraSettingsChanged, this,
            &CollimationController::recomputeFocusPresetDirty);

    connect(m_presetStore, &FocusPresetStore::saveFailed, this, &CollimationController::focusPresetsSaveFailed);
    connect(m_presetStore, &FocusPresetStore::saveFailingChanged, this,
            &CollimationController::focusPresetsSaveFailingChanged);

    // The store is told whether it persists and which camera is stored in the settings before it
    // loads. The camera is set once more by the list refresh below, when the choice among the
    // cameras present is known.
    m_presetStore->initPersistence(settings().focusPresetsPersisted);
    m_presetStore->setActiveCamera(cam().cameraId);
    m_presetStore->load();

    // Done before pushSettings further down, so that the first settings the camera controller
    // receives already carry these markers.
    cam().setMarkers(m_markers.takeStartMarkers(cam().markers()));

    // A calibrated centre never survives a restart here; the camera profile brings it back.
    m_calibration.setCalibratedFlag(false);
    // The centre starts in the middle of the stored capture size: 1920 x 1080 gives 960 and 540.
    // Without a valid size there is no middle to take, and the stored centre stays.
    if (cam().cameraResolutionX >= 1 && cam().cameraResolutionY >= 1) {
        cam().centerX = cam().cameraResolutionX * 0.5;
        cam().centerY = cam().cameraResolutionY * 0.5;
    }

    // The relays are in place before the list is read and the settings are pushed, so a signal
    // caused by either is not missed.
    connectCameraSignals();
    connectCalibrationSignals();
    connectFocusTapSignals();
    // Plugging a camera in or out runs the same refresh as the one at start.
    connect(&m_deviceWatcher, &QMediaDevices::videoInputsChanged, this,
            &CollimationController::refreshCameraListInternal);
    refreshCameraListInternal();
    pushSettings();

    // What a killed shot left in the screenshot folder goes, at start and when another is set.
    m_screenshots.removeLeftoversOfNewFolder();
    connect(m_settingsStore, &AppSettingsStore::appSettingsChanged, this,
            [this] { m_screenshots.removeLeftoversOfNewFolder(); });
}

// The camera stops while the other members still exist: a stop can come back through
// onRunningChanged, which uses m_calibration and m_focusTap. The flush then writes marker changes
// that are still waiting.
CollimationController::~CollimationController()
{
    m_camera.stopCamera();
    m_markers.flush();
}

// The record belongs to the store and no second one is kept here, so a change made elsewhere
// through the store is seen at the next read.
AppSettings& CollimationController::settings()
{
    return m_settingsStore->settings();
}

const AppSettings& CollimationController::settings() const
{
    return m_settingsStore->settings();
}

// Passes the whole record, not a single value. Several changes can therefore be made first and go
// out in one call, while a change without this call stays unknown to the camera controller until
// some later push.
void CollimationController::pushSettings()
{
    m_camera.setSettings(settings());
}

void CollimationController::scheduleSave()
{
    m_settingsStore->scheduleSave();
}

// ---------------------------------------------------------------------------------------------
// Relays of the camera controller

void CollimationController::connectCameraSignals()
{
    CameraController* c = &m_camera;
    connect(c, &CameraController::statusChanged, this, [this](const QString& text) {
        m_status = text;
        emit statusChanged();
    });
    // Errors share the text field with the status. A message stays until the next status or error
    // replaces it or a start of the camera clears it in onRunningChanged.
    connect(c, &CameraController::errorOccurred, this, [this](const QString& message) {
        m_status = message;
        emit statusChanged();
    });
    connect(c, &CameraController::framesMissingChanged, this, &CollimationController::framesMissingChanged);
    connect(c, &CameraController::pictureStillChanged, this, &CollimationController::pictureStillChanged);
    connect(c, &CameraController::framesUnsteadyChanged, this, &CollimationController::framesUnsteadyChanged);
    connect(c, &CameraController::pictureAwaitedChanged, this, &CollimationController::pictureAwaitedChanged);
    connect(c, &CameraController::framesDelayedChanged, this, &CollimationController::framesDelayedChanged);
    connect(c, &CameraController::cameraLostChanged, this, &CollimationController::cameraLostChanged);
    connect(c, &CameraController::cameraLostRepeatedlyChanged, this,
            &CollimationController::cameraLostRepeatedlyChanged);
    connect(c, &CameraController::frameInfoChanged, this, [this](const QString& info) {
        m_frameInfo = info;
        emit frameInfoChanged();
    });
    connect(c, &CameraController::runningChanged, this, &CollimationController::onRunningChanged);
    connect(c, &CameraController::blobsDetected, this, [this](int count) {
        m_blobCount = count;
        emit blobCountChanged();
    });
    // The focus range lives in the camera settings, unlike the other ranges, which are in m_caps.
    // It is written first because followCameraRanges bounds the focus value with it. A push and a
    // save are needed only if a value had to move; the signals go out in both cases, since the
    // range itself is new to the user interface.
    connect(c, &CameraController::focusRangeDetected, this, [this](int minValue, int maxValue) {
        cam().focusRangeMin = minValue;
        cam().focusRangeMax = maxValue;
        if (followCameraRanges()) {
            pushSettings();
            scheduleSave();
        }
        emit cameraSettingsChanged();
        emit cameraListChanged();
    });
    connect(c, &CameraController::cameraCapabilitiesDetected, this, &CollimationController::onCapabilitiesDetected);
}

void CollimationController::connectCalibrationSignals()
{
    const CalibrationWorkflow* w = &m_calibration;
    connect(w, &CalibrationWorkflow::activeChanged, this, &CollimationController::calibrationActiveChanged);
    connect(w, &CalibrationWorkflow::guideStateChanged, this, &CollimationController::guideStateChanged);
    connect(w, &CalibrationWorkflow::measurementsChanged, this, &CollimationController::measurementsChanged);
    connect(w, &CalibrationWorkflow::pendingCenterChanged, this, &CollimationController::pendingCenterChanged);
    connect(w, &CalibrationWorkflow::fitResultChanged, this, &CollimationController::fitResultChanged);
    connect(w, &CalibrationWorkflow::measureProgressChanged, this, &CollimationController::measureProgressChanged);
    connect(w, &CalibrationWorkflow::measureFailureChanged, this, &CollimationController::measureFailureChanged);
}

void CollimationController::connectFocusTapSignals()
{
    const FocusTap* t = &m_focusTap;
    connect(t, &FocusTap::modeChanged, this, &CollimationController::focusTapModeChanged);
    connect(t, &FocusTap::sweepChanged, this, &CollimationController::focusSweepChanged);
    connect(t, &FocusTap::sweepProgressChanged, this, &CollimationController::focusSweepProgressChanged);
    connect(t, &FocusTap::tapRequested, this, &CollimationController::focusTapRequested);
    // Not a plain relay like its neighbours: the value found has to enter the settings before
    // anyone is told.
    connect(t, &FocusTap::focusFound, this, &CollimationController::onFocusFound);
    connect(t, &FocusTap::sweepFinished, this, &CollimationController::focusSweepFeedback);
}

// Handles both edges. A stop ends calibration and focus tap and forgets the ranges; a start clears
// the old status text and lets the calibration workflow mark a restored calibration.
void CollimationController::onRunningChanged(bool running)
{
    emit runningChanged();
    if (!running) {
        m_calibration.cameraStopped();
        m_focusTap.setModeActive(false);
        // A restored calibration stays armed: the next start of the same camera and resolution
        // (pressed again before the camera came up, or a restart) marks it when it is active.
        cam().focusRangeMin = 0;
        // With both ends at 0 the range counts as unknown, and boundToCamera leaves the focus
        // value alone until a camera reports a new range.
        cam().focusRangeMax = 0;
        emit cameraSettingsChanged();
        emit cameraListChanged();
        // The ranges belonged to the camera that has stopped. Kept, they would go on bounding
        // values that are set before the next camera reports its own.
        m_caps = CameraCapabilities();
        emit cameraCapabilitiesChanged();
        return;
    }
    // Removes a message left from before the start, such as an earlier error.
    m_status.clear();
    emit statusChanged();
    // This is where a calibration armed by restoreCameraProfile takes effect. The answer tells
    // whether the state changed, so an ordinary start neither signals nor saves here.
    if (m_calibration.cameraActive()) {
        emit calibratedChanged();
        emit lockStateChanged();
        scheduleSave();
    }
}

// Fits the settings to the camera that has just reported its ranges: a clean active preset is
// applied again, otherwise the exposure is settled first and then all values are bounded. On both
// ways cameraCapabilitiesChanged goes out last, so a listener that learns the new ranges finds the
// values already within them.
void CollimationController::onCapabilitiesDetected(const CameraCapabilities& caps)
{
    qInfo() << "[VM] cameraCapabilitiesDetected received:"
            << "  brightness.supported=" << caps.brightness.supported << " range=[" << caps.brightness.min << ".."
            << caps.brightness.max << "]"
            << "  contrast.supported=" << caps.contrast.supported
            << "  saturation.supported=" << caps.saturation.supported << "  gain.supported=" << caps.gain.supported
            << "  exposure.supported=" << caps.exposure.supported;
    // Has to be stored before anything below runs, because boundToCamera reads the ranges from
    // m_caps and not from the argument.
    m_caps = caps;

    // A preset applied before the ranges came is applied in them now, and stays clean.
    if (m_presets.valid(m_presets.activeIndex()) && !m_presets.activeDirty()) {
        // This branch returns before the exposure default further down. Otherwise an exposure not
        // set by the user would be replaced with the smallest value of the range, and the preset
        // would turn dirty without any action of the user.
        if (followCameraRanges()) {
            pushSettings();
            emit cameraSettingsChanged();
            scheduleSave();
        }
        emit cameraCapabilitiesChanged();
        return;
    }

    const CameraPropertyRange& range = caps.exposure;
    if (range.supported) {
        const int e = cam().captureTimeMs;
        if (cam().captureTimeUserSet) {
            // A value inside the range is kept as the user set it; one outside is taken for a step
            // of the old scale and converted. With a range of -13 to -1, a stored 4 is migrated
            // and a stored -4 stays.
            if (e < range.min || e > range.max) {
                const int m = ResolutionChoice::migrateExposure(e, range.min, range.max, range.step);
                cam().captureTimeMs = m;
                scheduleSave();
                pushSettings();
                emit cameraSettingsChanged();
                qInfo() << "[Exposure] migrated old UI value" << e << "to hardware value" << m << "in range ["
                        << range.min << ".." << range.max << "]";
            }
        } else if (e != range.min) {
            // The user has not chosen an exposure, so the smallest value of the range is the
            // default. With a range of 3 to 2047 and a stored 0 the setting becomes 3; at the next
            // report it is 3 already and nothing is pushed or saved.
            cam().captureTimeMs = range.min;
            pushSettings();
            emit cameraSettingsChanged();
            scheduleSave();
            if (range.canAuto)
                qInfo() << "[Exposure] App-Vorgabe: kleinster Wert" << range.min << "(AUTO)";
            else
                qInfo() << "[Exposure] App-Vorgabe: kleinster Wert" << range.min;
        }
    }
    // The camera takes only values in its ranges: the window shows those, not what was stored.
    if (followCameraRanges()) {
        pushSettings();
        emit cameraSettingsChanged();
        scheduleSave();
    }
    emit cameraCapabilitiesChanged();
}

// Brings the live settings into the reported ranges and answers whether that changed them. The
// active preset gets the first chance, with the same bounding passed along; only if it is not
// applied again are the live values bounded directly. Pushing, signalling and saving are left to
// the caller, who needs them just for a true answer.
bool CollimationController::followCameraRanges()
{
    // A copy, not a reference: the comparison at the end needs the values from before the
    // bounding.
    const CameraSettings before = cam();
    const auto bound = [this](CameraSettings& c) { boundToCamera(c, QStringLiteral("[Camera]")); };
    if (!m_presets.applyAgainInRange(cam(), bound))
        bound(cam());
    // The image of a changed preset moved into the ranges: the settings may be its image now.
    recomputeFocusPresetDirty();
    return !(cam() == before);
}

// ---------------------------------------------------------------------------------------------
// Settings-backed setters

template <typename Store>
void CollimationController::applyCameraSetting(Store store)
{
    // The order counts. The record is changed first because pushSettings sends it and the slots of
    // the signal, recomputeFocusPresetDirty among them, read it.
    store(cam());
    pushSettings();
    emit cameraSettingsChanged();
    scheduleSave();
}

template <typename Store>
void CollimationController::applyOverlaySetting(Store store)
{
    // Same steps as for a picture value, but the signal is the one for centre, offset, zoom and
    // markers, so listeners of the picture values are not disturbed.
    store(cam());
    pushSettings();
    emit overlaySettingsChanged();
    scheduleSave();
}

// Markers also belong to a telescope. After the usual overlay change the complete set, new value
// included, goes to m_markers under the id of the working telescope, which is empty when none is
// worked on.
template <typename Store>
void CollimationController::applyMarkerSetting(Store store)
{
    applyOverlaySetting(store);
    m_markers.store(m_presetStore->activeProfile(), cam().markers());
}

// The blob values sit beside the camera settings, not in them. Their signal is therefore not
// connected to the dirty check of the presets.
template <typename Store>
void CollimationController::applyBlobSetting(Store store)
{
    store(settings().blob);
    pushSettings();
    emit blobSettingsChanged();
    scheduleSave();
}

// Returns the value unchanged when the camera has not reported a range for it. The inner max keeps
// the upper end from lying below the lower one, for which std::clamp is undefined: a range of 10
// to 5 is treated as 10 to 10 and gives 10.
int CollimationController::clampToCapability(int value, const CameraPropertyRange& range) const
{
    if (!range.supported)
        return value;
    return std::clamp(value, range.min, std::max(range.min, range.max));
}

// Works on the record it is given, because the presets pass it on as a callback for settings of
// their own choosing. Each value that has to move is logged with the prefix, one that fits stays
// silent: brightness 100 in a range of -64 to 64 becomes 64 with a warning.
void CollimationController::boundToCamera(CameraSettings& c, const QString& logPrefix) const
{
    const auto bound = [&logPrefix](const char* name, int& value, int bounded) {
        if (value == bounded)
            return;
        qWarning().noquote() << logPrefix << "- Wert ausserhalb des Kamerabereichs:" << name << value << "->"
                             << bounded;
        value = bounded;
    };
    // Without a range yet (no camera reported one) the exposure waits for it, as the live one does.
    bound("exposure", c.captureTimeMs, clampToCapability(c.captureTimeMs, m_caps.exposure));
    bound("brightness", c.brightness, clampToCapability(c.brightness, m_caps.brightness));
    bound("contrast", c.contrast, clampToCapability(c.contrast, m_caps.contrast));
    bound("saturation", c.saturation, clampToCapability(c.saturation, m_caps.saturation));
    bound("gain", c.gain, clampToCapability(c.gain, m_caps.gain));
    // The focus range comes from the record itself. While it is empty, as after a stop, the focus
    // value is left as it is; the test also gives std::clamp the ordered ends it requires.
    if (c.focusRangeMax > c.focusRangeMin)
        bound("focus", c.focusValue, std::clamp(c.focusValue, c.focusRangeMin, c.focusRangeMax));
}

void CollimationController::setResolutionX(int value)
{
    applyCameraSetting([value](CameraSettings& c) { c.cameraResolutionX = value; });
}

void CollimationController::setResolutionY(int value)
{
    applyCameraSetting([value](CameraSettings& c) { c.cameraResolutionY = value; });
}

void CollimationController::setFocusValue(int value)
{
    applyCameraSetting([value](CameraSettings& c) { c.focusValue = value; });
}

// Like contrast, saturation and gain, the value is bounded before it is stored, so the user
// interface reads back what the camera can take. Before a range is known the value passes
// unchanged and is bounded by followCameraRanges once the camera reports.
void CollimationController::setBrightness(int value)
{
    const int v = clampToCapability(value, m_caps.brightness);
    applyCameraSetting([v](CameraSettings& c) { c.brightness = v; });
}

void CollimationController::setContrast(int value)
{
    const int v = clampToCapability(value, m_caps.contrast);
    applyCameraSetting([v](CameraSettings& c) { c.contrast = v; });
}

void CollimationController::setSaturation(int value)
{
    const int v = clampToCapability(value, m_caps.saturation);
    applyCameraSetting([v](CameraSettings& c) { c.saturation = v; });
}

void CollimationController::setGain(int value)
{
    const int v = clampToCapability(value, m_caps.gain);
    applyCameraSetting([v](CameraSettings& c) { c.gain = v; });
}

// The two scales exclude each other: with a reported range the value is a hardware value bounded
// to it, without one a request of -9 becomes -6.
void CollimationController::setExposure(int value)
{
    // Without a hardware range the exposure is a step of the old -6..6 scale.
    const int v = m_caps.exposure.supported ? clampToCapability(value, m_caps.exposure) : std::clamp(value, -6, 6);
    applyCameraSetting([v](CameraSettings& c) {
        c.captureTimeMs = v;
        // Marks the exposure as the user's choice, so that onCapabilitiesDetected keeps or
        // converts it and does not put the default in its place.
        c.captureTimeUserSet = true;
    });
}

// Shared by both axes through a pointer to the member. A calibration is a statement about the
// exact centre, so moving either coordinate withdraws it, and also the one still waiting for the
// camera to start.
void CollimationController::setCenterCoordinate(double CameraSettings::*field, double value)
{
    // Writing back the value already held must not cost the calibration, as may happen when a
    // control in the user interface is merely filled in.
    if (cam().*field == value)
        return;
    cam().*field = value;
    // A centre moved by hand is no longer the restored calibration.
    m_calibration.setRearmPending(false);
    if (m_calibration.calibrated()) {
        m_calibration.setCalibratedFlag(false);
        emit calibratedChanged();
    }
    pushSettings();
    emit overlaySettingsChanged();
    scheduleSave();
}

void CollimationController::setCenterX(double value)
{
    setCenterCoordinate(&CameraSettings::centerX, value);
}

void CollimationController::setCenterY(double value)
{
    setCenterCoordinate(&CameraSettings::centerY, value);
}

void CollimationController::setOffsetX(double value)
{
    // The offset is stored apart from the centre, so changing it does not withdraw the calibration
    // as setCenterX would.
    applyOverlaySetting([value](CameraSettings& c) { c.centerOffsetX = value; });
}

void CollimationController::setOffsetY(double value)
{
    applyOverlaySetting([value](CameraSettings& c) { c.centerOffsetY = value; });
}

void CollimationController::setOffsetEnabled(bool value)
{
    applyOverlaySetting([value](CameraSettings& c) { c.centerOffsetEnabled = value; });
}

void CollimationController::setZoom(double value)
{
    applyOverlaySetting([value](CameraSettings& c) { c.zoom = value; });
}

// Each use expands to one complete setter: Circle1Radius, double, circle1, radius gives
// setCircle1Radius(double), which writes c.circle1.radius. The lambda may capture the argument by
// reference, since applyMarkerSetting runs it before the setter returns.
#define KLARVIS_MARKER_SETTER(Name, Type, member, field)                                                               \
    void CollimationController::set##Name(Type value)                                                                  \
    {                                                                                                                  \
        applyMarkerSetting([&value](CameraSettings& c) { c.member.field = value; });                                   \
    }

KLARVIS_MARKER_SETTER(Circle1Enabled, bool, circle1, enabled)
KLARVIS_MARKER_SETTER(Circle1Radius, double, circle1, radius)
KLARVIS_MARKER_SETTER(Circle1Color, const QColor&, circle1, color)
KLARVIS_MARKER_SETTER(Circle1LineWidth, double, circle1, lineWidth)
KLARVIS_MARKER_SETTER(Circle1LineStyle, int, circle1, lineStyle)
KLARVIS_MARKER_SETTER(Circle2Enabled, bool, circle2, enabled)
KLARVIS_MARKER_SETTER(Circle2Radius, double, circle2, radius)
KLARVIS_MARKER_SETTER(Circle2Color, const QColor&, circle2, color)
KLARVIS_MARKER_SETTER(Circle2LineWidth, double, circle2, lineWidth)
KLARVIS_MARKER_SETTER(Circle2LineStyle, int, circle2, lineStyle)
KLARVIS_MARKER_SETTER(Circle3Enabled, bool, circle3, enabled)
KLARVIS_MARKER_SETTER(Circle3Radius, double, circle3, radius)
KLARVIS_MARKER_SETTER(Circle3Color, const QColor&, circle3, color)
KLARVIS_MARKER_SETTER(Circle3LineWidth, double, circle3, lineWidth)
KLARVIS_MARKER_SETTER(Circle3LineStyle, int, circle3, lineStyle)
KLARVIS_MARKER_SETTER(CrossEnabled, bool, cross, enabled)
KLARVIS_MARKER_SETTER(CrossAngle, double, cross, angle)
KLARVIS_MARKER_SETTER(CrossColor, const QColor&, cross, color)
KLARVIS_MARKER_SETTER(CrossLineWidth, double, cross, lineWidth)
KLARVIS_MARKER_SETTER(CrossLineStyle, int, cross, lineStyle)
KLARVIS_MARKER_SETTER(CrossType, int, cross, type)

#undef KLARVIS_MARKER_SETTER

void CollimationController::setBlobFilterArea(bool value)
{
    applyBlobSetting([value](BlobSettings& b) { b.filterByArea = value; });
}

void CollimationController::setBlobMinArea(double value)
{
    applyBlobSetting([value](BlobSettings& b) { b.minArea = value; });
}

void CollimationController::setBlobMaxArea(double value)
{
    applyBlobSetting([value](BlobSettings& b) { b.maxArea = value; });
}

void CollimationController::setBlobFilterCircularity(bool value)
{
    applyBlobSetting([value](BlobSettings& b) { b.filterByCircularity = value; });
}

void CollimationController::setBlobMinCircularity(double value)
{
    applyBlobSetting([value](BlobSettings& b) { b.minCircularity = value; });
}

void CollimationController::setBlobFilterInertia(bool value)
{
    applyBlobSetting([value](BlobSettings& b) { b.filterByInertia = value; });
}

void CollimationController::setBlobMinInertiaRatio(double value)
{
    applyBlobSetting([value](BlobSettings& b) { b.minInertiaRatio = value; });
}

// The two thresholds depend on each other. sanitizeThresholds works on both and may change either,
// so local copies go in and both are written back, not just the one that was set.
void CollimationController::setBlobMinThreshold(double value)
{
    applyBlobSetting([value](BlobSettings& b) {
        double min = value;
        double max = b.maxThreshold;
        BlobSettings::sanitizeThresholds(min, max);
        b.minThreshold = min;
        b.maxThreshold = max;
    });
}

void CollimationController::setBlobMaxThreshold(double value)
{
    applyBlobSetting([value](BlobSettings& b) {
        double min = b.minThreshold;
        // The upper threshold is the one being set, so the lower one gives way to keep a distance
        // of 20. With a minimum of 50 and a new maximum of 60, 50 + 20 exceeds 60 and the minimum
        // becomes 40; with a new maximum of 90 it stays at 50.
        if (min + 20.0 > value)
            min = value - 20.0;
        double max = value;
        BlobSettings::sanitizeThresholds(min, max);
        b.minThreshold = min;
        b.maxThreshold = max;
    });
}

int CollimationController::calibrationPositions() const
{
    return settings().calibrationPositions;
}

void CollimationController::setCalibrationPositions(int value)
{
    // The count reaches the camera controller with startCalibration, so nothing is pushed.
    settings().calibrationPositions = std::clamp(value, 3, 15);
    emit calibrationSettingsChanged();
    scheduleSave();
}

int CollimationController::calibrationMeasureFrames() const
{
    return settings().calibrationMeasureFrames;
}

// Compared after the clamping to 1 to 10, so a request for 12 while 10 is stored changes nothing.
// Unlike the number of positions, this value reaches the camera controller through the settings
// and has to be pushed.
void CollimationController::setCalibrationMeasureFrames(int value)
{
    const int v = std::clamp(value, 1, 10);
    if (v == settings().calibrationMeasureFrames)
        return;
    settings().calibrationMeasureFrames = v;
    pushSettings();
    emit calibrationSettingsChanged();
    scheduleSave();
}

// ---------------------------------------------------------------------------------------------
// Camera list, selection and resolution

void CollimationController::refreshCameras()
{
    refreshCameraListInternal();
}

// The picture values and the calibration were those of the former camera and say nothing about the
// next one. The changed picture values are neither pushed nor signalled here; the callers go on to
// emit cameraSettingsChanged.
void CollimationController::resetPictureValuesForOtherCamera()
{
    cam().brightness = 0;
    cam().contrast = 50;
    cam().saturation = 50;
    cam().focusValue = 0;
    cam().captureTimeMs = 0;
    // A restored calibration that still waits for a start would otherwise be marked on the wrong
    // camera.
    m_calibration.setRearmPending(false);
    if (m_calibration.calibrated()) {
        m_calibration.setCalibratedFlag(false);
        emit calibratedChanged();
    }
    // Tested apart from the calibration, because lockCalibration does not ask for one and the lock
    // can therefore be set alone.
    if (m_calibration.locked()) {
        m_calibration.setLockedFlag(false);
        emit lockStateChanged();
    }
}

// Reads the cameras again and carries the consequences of a changed choice into centre, presets
// and picture values. With no camera present all of these stay, so unplugging the last one does
// not lose its settings. Nothing is pushed here: the constructor does it after its call, and
// startCamera before each start.
void CollimationController::refreshCameraListInternal()
{
    const CameraChoice::Outcome outcome = m_cameraChoice.refresh(cam());
    if (m_cameraChoice.hasCameras()) {
        if (outcome.size)
            adjustCenterForResolutionChange(*outcome.size);
        m_presetStore->setActiveCamera(m_cameraChoice.selectedId());
        if (outcome.otherCamera)
            resetPictureValuesForOtherCamera();
    }
    emit cameraListChanged();
    emit cameraSettingsChanged();
}

// An index that leads to no selection changes nothing. Picking the camera already in use can still
// bring a new capture size, which is why the two parts of the outcome are handled separately.
void CollimationController::setSelectedCameraIndex(int index)
{
    const std::optional<CameraChoice::Outcome> outcome = m_cameraChoice.select(index, cam());
    if (!outcome)
        return;
    // The store has to know the new camera before focusPresetsChanged goes out below, since
    // listeners fetch the preset list in answer to it.
    m_presetStore->setActiveCamera(m_cameraChoice.selectedId());

    if (outcome->otherCamera) {
        // Lets the next start bring back the picture values saved for the new camera, after the
        // reset has removed those of the old one.
        m_cameraProfiles.forgetRestore();
        resetPictureValuesForOtherCamera();
        m_presets.clearActive();
        emit focusPresetsChanged();
        emit focusPresetActiveChanged();
    }
    if (outcome->size)
        adjustCenterForResolutionChange(*outcome->size);

    pushSettings();
    emit cameraListChanged();
    emit cameraSettingsChanged();
    emit profileSettingsChanged();
    scheduleSave();
}

QString CollimationController::selectedCameraName() const
{
    return m_cameraChoice.selectedName();
}

QStringList CollimationController::resolutionOptions() const
{
    return m_cameraChoice.resolutionOptions();
}

int CollimationController::selectedResolutionIndex() const
{
    return m_cameraChoice.selectedResolutionIndex(cam());
}

void CollimationController::setSelectedResolutionIndex(int index)
{
    const std::optional<CameraChoice::SizeChange> change = m_cameraChoice.selectResolution(index, cam());
    if (!change)
        return;
    adjustCenterForResolutionChange(*change);
    pushSettings();
    emit cameraSettingsChanged();
    // Profiles keep a centre per capture size, so the saved centre and its calibration may read
    // differently now although no profile was changed.
    emit profileSettingsChanged();
    scheduleSave();
}

int CollimationController::resolutionMinX() const
{
    return m_cameraChoice.limits().minX;
}

int CollimationController::resolutionMinY() const
{
    return m_cameraChoice.limits().minY;
}

int CollimationController::resolutionMaxX() const
{
    return m_cameraChoice.limits().maxX;
}

int CollimationController::resolutionMaxY() const
{
    return m_cameraChoice.limits().maxY;
}

// The order is essential: the profile writes its values into the settings, the push hands them
// over, and the camera then starts with them. Started first, it would open with the former values.
void CollimationController::startCamera()
{
    restoreCameraProfile();
    pushSettings();
    m_camera.startCamera();
}

void CollimationController::stopCamera()
{
    m_camera.stopCamera();
}

// ---------------------------------------------------------------------------------------------
// Calibration workflow

void CollimationController::startCalibration()
{
    m_calibration.start(settings().calibrationPositions);
}

void CollimationController::measurePosition()
{
    m_calibration.measure();
}

void CollimationController::cancelCalibration()
{
    m_calibration.cancel();
}

// Without a centre to accept nothing happens. Otherwise centre, calibration and lock can all have
// changed, hence a signal for each besides the one for the pending centre, and a push so that the
// camera controller works with the new centre.
void CollimationController::acceptPendingCenter()
{
    if (!m_calibration.acceptPending())
        return;
    pushSettings();
    emit overlaySettingsChanged();
    emit pendingCenterChanged();
    emit calibratedChanged();
    emit lockStateChanged();
    scheduleSave();
}

void CollimationController::discardPendingCenter()
{
    m_calibration.discardPending();
}

// Needs no calibration. Locking twice neither signals nor saves again; unlockCalibration keeps to
// the same rule.
void CollimationController::lockCalibration()
{
    if (m_calibration.locked())
        return;
    m_calibration.setLockedFlag(true);
    emit lockStateChanged();
    scheduleSave();
}

void CollimationController::unlockCalibration()
{
    if (!m_calibration.locked())
        return;
    m_calibration.setLockedFlag(false);
    emit lockStateChanged();
    scheduleSave();
}

// The centre is not scaled but set to the middle: from 1920 x 1080 to 1280 x 720 it becomes 640
// and 360, with the offset cleared, because a centre measured at one size is not taken over for
// another. An empty size or one equal to the old leaves everything alone. A centre saved for the
// new size can come back with restoreCameraProfile at the next start. Changes the record and
// signals, but does not push.
void CollimationController::adjustCenterForResolutionChange(const CameraChoice::SizeChange& change)
{
    const int newWidth = change.newWidth;
    const int newHeight = change.newHeight;
    if (newWidth < 1 || newHeight < 1 || (change.oldWidth == newWidth && change.oldHeight == newHeight))
        return;
    m_calibration.setRearmPending(false);
    if (m_calibration.calibrated()) {
        qDebug() << "[Calibration] verworfen (Auflösungswechsel:" << change.oldWidth << "x" << change.oldHeight << "→"
                 << newWidth << "x" << newHeight << ")";
        m_calibration.setCalibratedFlag(false);
        m_calibration.setLockedFlag(false);
        emit calibratedChanged();
        emit lockStateChanged();
    }
    cam().centerX = newWidth * 0.5;
    cam().centerY = newHeight * 0.5;
    cam().centerOffsetX = 0.0;
    cam().centerOffsetY = 0.0;
    cam().centerOffsetEnabled = false;
    emit overlaySettingsChanged();
}

void CollimationController::resetBlobSettings()
{
    settings().blob = BlobSettings();
    pushSettings();
    emit blobSettingsChanged();
    scheduleSave();
    qInfo() << "[Blob] Parameter auf Werksvorgaben zurueckgesetzt";
}

// ---------------------------------------------------------------------------------------------
// Focus tap, screenshots, language

void CollimationController::setFocusTapModeActive(bool on)
{
    m_focusTap.setModeActive(on);
}

// FocusTap is built with the camera alone, so the capture size that the coordinates refer to and
// whether a calibration is running are handed in with each tap.
void CollimationController::requestFocusTap(double frameX, double frameY)
{
    m_focusTap.request(frameX, frameY, QSize(cam().cameraResolutionX, cam().cameraResolutionY), m_calibration.active());
}

// Stores the focus the search ended on. Left out, the next push of any other setting would send
// the old focus value to the camera controller again.
void CollimationController::onFocusFound(int focusValue)
{
    if (focusValue == cam().focusValue)
        return;
    cam().focusValue = focusValue;
    pushSettings();
    emit cameraSettingsChanged();
    scheduleSave();
}

QString CollimationController::nextScreenshotFilePath()
{
    return m_screenshots.nextFilePath();
}

QString CollimationController::captureScreenshot()
{
    return m_screenshots.save(m_camera.lastFrameSnapshot());
}

// Writes an image brought by the caller, where captureScreenshot takes the last frame of the
// camera. This and noteScreenshotSaved use functions of the class, not m_screenshots, so the path
// has to be given in full.
bool CollimationController::saveScreenshotImage(const QString& fullPath, const QImage& image)
{
    return ScreenshotWriter::saveAt(fullPath, image);
}

void CollimationController::noteScreenshotSaved(const QString& fullPath)
{
    ScreenshotWriter::noteSaved(fullPath);
}

void CollimationController::applyLanguage(const QString& language)
{
    m_language.apply(language);
}

// ---------------------------------------------------------------------------------------------
// Camera profiles

bool CollimationController::profileExists() const
{
    return m_cameraProfiles.exists();
}

bool CollimationController::profileRestoreOnConnect() const
{
    return m_cameraProfiles.restoreOnConnect();
}

bool CollimationController::profileRestoreCalibration() const
{
    return m_cameraProfiles.restoreCalibration();
}

// setWorkingProfile takes a value of 0 or less, on either axis, as the absence of a saved centre.
double CollimationController::profileCenterX() const
{
    return m_cameraProfiles.centerX();
}

double CollimationController::profileCenterY() const
{
    return m_cameraProfiles.centerY();
}

bool CollimationController::profileCalibrated() const
{
    return m_cameraProfiles.calibrated();
}

// The profiles know neither the calibration nor the abilities of the camera, so both facts are
// passed in. Without a camera there is no key to save under, and neither signal nor save follows.
void CollimationController::saveCameraProfile()
{
    if (!m_cameraProfiles.save(m_calibration.calibrated(), m_caps.gain.supported))
        return;
    emit profileSettingsChanged();
    scheduleSave();
}

// Common to the two restore options, told apart by the pointer to the member. Switching one on
// without a profile first saves the present picture values and centre, so there is something to
// restore; switching one off creates no profile. Without a camera nothing happens.
void CollimationController::setProfileFlag(bool CameraProfile::*flag, bool on)
{
    if (m_cameraProfiles.key().isEmpty())
        return;
    if (on && !m_cameraProfiles.exists())
        saveCameraProfile();
    m_cameraProfiles.setFlag(flag, on, m_calibration.calibrated(), m_caps.gain.supported);
    emit profileSettingsChanged();
    scheduleSave();
}

void CollimationController::setProfileRestoreOnConnect(bool on)
{
    setProfileFlag(&CameraProfile::restoreOnConnect, on);
}

void CollimationController::setProfileRestoreCalibration(bool on)
{
    setProfileFlag(&CameraProfile::restoreCalibration, on);
}

// The signal goes out even if there was no profile, so the user interface reads the state again;
// only a real removal is worth a save.
void CollimationController::clearCameraProfile()
{
    const bool removed = m_cameraProfiles.clear();
    emit profileSettingsChanged();
    if (removed)
        scheduleSave();
}

bool CollimationController::centerUnsavedInProfile() const
{
    return m_cameraProfiles.centerUnsaved();
}

// An empty id stands for working without a telescope, which cannot be deleted, so it is turned
// away before anything is dropped.
void CollimationController::forgetTelescope(const QString& profileId)
{
    if (profileId.isEmpty())
        return;
    m_markers.drop(profileId);
    // Left as the working profile, the next preset or camera-profile change would bring back
    // the folder and settings of a telescope the user has deleted.
    if (m_presetStore->activeProfile() == profileId)
        setWorkingProfile(QString());

    const int removed = m_cameraProfiles.removeOfTelescope(profileId);
    // With no camera profile removed there is nothing more to signal or save: a change of the
    // working profile above has already done both for itself.
    if (removed == 0)
        return;
    qInfo() << "[Profile] Kameraprofile des Teleskops entfernt:" << profileId << removed;
    emit profileSettingsChanged();
    scheduleSave();
}

void CollimationController::restoreCameraProfile()
{
    const CameraProfiles::Restored restored = m_cameraProfiles.restore();
    // Three answers are possible: true arms the calibration, false disarms it, and no value leaves
    // it as an earlier start set it. Arming is not marking: the calibration counts only when
    // onRunningChanged reports the camera as running.
    if (restored.rearm)
        m_calibration.setRearmPending(*restored.rearm);
    if (restored.centreSet) {
        emit cameraSettingsChanged();
        emit overlaySettingsChanged();
    }
}

// ---------------------------------------------------------------------------------------------
// Markers and the working profile

void CollimationController::flushPendingMarkers()
{
    m_markers.flush();
}

// Sets a complete marker set that came from m_markers. It is not stored there again, as
// applyMarkerSetting does for a change made by the user.
void CollimationController::applyMarkers(const MarkerSet& markers)
{
    cam().setMarkers(markers);
    pushSettings();
    emit overlaySettingsChanged();
    scheduleSave();
}

bool CollimationController::workingWithoutProfile() const
{
    return m_presetStore->activeProfile().isEmpty();
}

// Switches the telescope being worked on, and with it markers, presets, centre and camera profile.
// The same id again returns at once and so costs neither calibration nor active preset; an unknown
// id leaves the former telescope in place.
void CollimationController::setWorkingProfile(const QString& profileId)
{
    if (profileId == m_presetStore->activeProfile())
        return;
    if (!m_markers.knows(profileId)) {
        qWarning() << "[Profile] Unbekannte Profilkennung ignoriert:" << profileId;
        return;
    }
    // Has to come before the new id is set: marker changes still waiting were made for the
    // telescope that is being left.
    m_markers.flush();
    m_presetStore->setActiveProfile(profileId);
    m_presets.dropActiveIndex();
    m_cameraProfiles.forgetRestore();
    // A calibration restored for the former telescope must not be marked at the next start, now
    // that another one is in use.
    m_calibration.setRearmPending(false);

    // The markers on screen are handed over, and a set comes back only if they are to be replaced.
    // Without one they stay as they are.
    if (const std::optional<MarkerSet> markers = m_markers.enter(profileId, cam().markers()))
        applyMarkers(*markers);

    // Read only now because the key of the camera profile contains the telescope, which the
    // profiles ask the preset store for. Read before setActiveProfile, this would be the centre of
    // the former telescope. Without a saved centre the middle of the capture size is used, 960 and
    // 540 for 1920 x 1080; without a valid size the centre stays.
    const double px = profileCenterX();
    const double py = profileCenterY();
    if (px > 0 && py > 0) {
        cam().centerX = px;
        cam().centerY = py;
    } else if (cam().cameraResolutionX >= 1 && cam().cameraResolutionY >= 1) {
        cam().centerX = cam().cameraResolutionX / 2.0;
        cam().centerY = cam().cameraResolutionY / 2.0;
    }
    // Even a centre taken from the profile is not marked as calibrated here. That is left to a
    // camera start, through restoreCameraProfile and onRunningChanged.
    m_calibration.setCalibratedFlag(false);

    pushSettings();
    emit overlaySettingsChanged();
    emit calibratedChanged();
    scheduleSave();
    emit focusPresetsChanged();
    emit focusPresetActiveChanged();
    emit profileSettingsChanged();
    // Last on purpose: a listener that reads everything again on this signal finds the switch
    // complete.
    emit workingProfileChanged();
}

// ---------------------------------------------------------------------------------------------
// Focus presets

QVariantList CollimationController::focusPresets() const
{
    return m_presets.entries();
}

// No scheduleSave here or in the methods that update, remove and rename: presets are kept by the
// preset store, not in the settings record.
void CollimationController::addFocusPreset(const QString& name)
{
    m_presets.add(name, cam(), settings().focusPresetIncludeMarkers);
    emit focusPresetsChanged();
    emit focusPresetActiveChanged();
}

// The bounding is passed in, so the values are fitted to the camera as part of applying and the
// preset does not look changed right afterwards. If the ranges are not known yet,
// onCapabilitiesDetected applies it once more. Both settings signals are sent because a preset can
// carry markers as well as picture values.
void CollimationController::applyFocusPreset(int index)
{
    const QString logPrefix = QStringLiteral("[FocusPreset] %1").arg(m_presets.nameAt(index));
    if (!m_presets.apply(index, cam(), [this, &logPrefix](CameraSettings& c) { boundToCamera(c, logPrefix); }))
        return;
    pushSettings();
    emit cameraSettingsChanged();
    emit overlaySettingsChanged();
    scheduleSave();
    emit focusPresetActiveChanged();
}

void CollimationController::updateFocusPreset(int index)
{
    if (!m_presets.update(index, cam(), settings().focusPresetIncludeMarkers))
        return;
    emit focusPresetsChanged();
    emit focusPresetActiveChanged();
}

void CollimationController::removeFocusPreset(int index)
{
    if (!m_presets.remove(index))
        return;
    emit focusPresetsChanged();
    emit focusPresetActiveChanged();
}

// A new name alters neither which preset is active nor whether it is dirty, so the list signal is
// enough.
void CollimationController::renameFocusPreset(int index, const QString& newName)
{
    if (m_presets.rename(index, newName))
        emit focusPresetsChanged();
}

// Runs at every change of a picture or overlay value, as when a slider is dragged, so it signals
// only when the dirty state really turns over.
void CollimationController::recomputeFocusPresetDirty()
{
    if (m_presets.recomputeDirty(cam()))
        emit focusPresetActiveChanged();
}

bool CollimationController::focusPresetsPersisted() const
{
    return m_presetStore->persistenceEnabled();
}

// The choice is kept in two places: the store acts on it now, and the settings carry it to the
// next start, where the constructor hands it to initPersistence.
void CollimationController::setFocusPresetsPersisted(bool on)
{
    if (on == m_presetStore->persistenceEnabled())
        return;
    settings().focusPresetsPersisted = on;
    m_presetStore->setPersistenceEnabled(on);
    scheduleSave();
    emit focusPresetsPersistedChanged();
}

bool CollimationController::legacyPresetsPending() const
{
    return m_presetStore->hasUnassignedLegacy();
}

bool CollimationController::focusPresetsSaveFailing() const
{
    return m_presetStore->saveFailing();
}

QString CollimationController::focusPresetsSaveFailureReason() const
{
    return m_presetStore->saveFailureReason();
}

QString CollimationController::focusPresetsSaveFailureFolder() const
{
    return m_presetStore->saveFailureFolder();
}

// An unknown id is refused because setWorkingProfile refuses it too, and presets filed under it
// could not be reached by switching to that telescope.
void CollimationController::assignLegacyPresetsTo(const QString& profileId)
{
    if (!m_markers.knows(profileId)) {
        qWarning() << "[Profile] Unbekannte Profilkennung ignoriert:" << profileId;
        return;
    }
    m_presetStore->assignLegacyTo(profileId);
    emit focusPresetsChanged();
}

void CollimationController::keepLegacyPresetsUnassigned()
{
    m_presetStore->keepLegacyUnassigned();
    emit focusPresetsChanged();
}

} // namespace klarvis
