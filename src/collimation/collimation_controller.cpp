#include "collimation/collimation_controller.h"

#include "collimation/resolution_choice.h"
#include "collimation/fit_readouts.h"
#include "profiles/focus_preset.h"
#include "profiles/focus_preset_store.h"
#include "profiles/profile_markers.h"
#include "settings/app_settings_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QJSEngine>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace klarvis {

namespace {

constexpr int kProfileMarkersDelayMs = 400;

CollimationController::DeviceEnumerator& deviceEnumerator()
{
    static CollimationController::DeviceEnumerator enumerator = &enumerateCameraDevices;
    return enumerator;
}

// A folder chosen in a QML dialog may arrive as a file URL.
QString localFolder(const QString& pathOrUrl)
{
    if (pathOrUrl.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(pathOrUrl).toLocalFile();
    return pathOrUrl;
}

bool sameCross(const CrossSetting& a, const CrossSetting& b)
{
    return a.angle == b.angle && sameColor(a.color, b.color) && a.lineWidth == b.lineWidth
        && a.enabled == b.enabled && a.type == b.type && a.lineStyle == b.lineStyle;
}

} // namespace

void CollimationController::setDeviceEnumerator(DeviceEnumerator enumerator)
{
    deviceEnumerator() = enumerator ? std::move(enumerator) : DeviceEnumerator(&enumerateCameraDevices);
}

CollimationController::CollimationController(IProfileMarkers* profileMarkers, AppSettingsStore* settingsStore,
                                             FocusPresetStore* presetStore, QQmlEngine* engine,
                                             QTranslator* translator, QObject* parent)
    : QObject(parent)
    , m_camera(nullptr)
    , m_settingsStore(settingsStore)
    , m_presetStore(presetStore)
    , m_engine(engine)
    , m_startupTranslator(translator)
    , m_profileMarkers(profileMarkers)
{
    qRegisterMetaType<CameraCapabilities>();
    m_profileMarkersTimer.setSingleShot(true);
    m_profileMarkersTimer.setInterval(kProfileMarkersDelayMs);
    connect(&m_profileMarkersTimer, &QTimer::timeout, this, &CollimationController::flushPendingMarkers);
    QJSEngine::setObjectOwnership(&m_camera, QJSEngine::CppOwnership);

    connect(this, &CollimationController::overlaySettingsChanged, this,
            &CollimationController::recomputeFocusPresetDirty);
    connect(this, &CollimationController::cameraSettingsChanged, this,
            &CollimationController::recomputeFocusPresetDirty);

    connect(m_presetStore, &FocusPresetStore::saveFailed, this, &CollimationController::focusPresetsSaveFailed);

    m_locked = cam().locked;
    m_presetStore->initPersistence(settings().focusPresetsPersisted);
    m_presetStore->setActiveCamera(cam().cameraId);
    m_presetStore->load();

    // Markers for work without a profile: the stored bank, or else the overlay read from the file.
    if (settings().markersWithoutProfile.stored) {
        m_markersWithoutProfile = settings().markersWithoutProfile;
        cam().setMarkers(m_markersWithoutProfile);
    } else {
        m_markersWithoutProfile = currentMarkers();
        storeMarkersWithoutProfile();
    }

    // A calibrated centre never survives a restart here; the camera profile brings it back.
    setCalibratedFlag(false);
    if (cam().cameraResolutionX >= 1 && cam().cameraResolutionY >= 1) {
        cam().centerX = cam().cameraResolutionX * 0.5;
        cam().centerY = cam().cameraResolutionY * 0.5;
    }

    connectCameraSignals();
    connect(&m_deviceWatcher, &QMediaDevices::videoInputsChanged, this,
            &CollimationController::refreshCameraListInternal);
    refreshCameraListInternal();
    pushSettings();
}

CollimationController::~CollimationController()
{
    m_camera.stopCamera();
    flushPendingMarkers();
}

AppSettings& CollimationController::settings()
{
    return m_settingsStore->settings();
}

const AppSettings& CollimationController::settings() const
{
    return m_settingsStore->settings();
}

void CollimationController::pushSettings()
{
    m_camera.setSettings(settings());
}

void CollimationController::scheduleSave()
{
    m_settingsStore->scheduleSave();
}

void CollimationController::setCalibratedFlag(bool on)
{
    m_calibrated = on;
    cam().calibrated = on;
}

void CollimationController::setLockedFlag(bool on)
{
    m_locked = on;
    cam().locked = on;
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
    connect(c, &CameraController::errorOccurred, this, [this](const QString& message) {
        m_status = message;
        emit statusChanged();
    });
    connect(c, &CameraController::frameInfoChanged, this, [this](const QString& info) {
        m_frameInfo = info;
        emit frameInfoChanged();
    });
    connect(c, &CameraController::runningChanged, this, &CollimationController::onRunningChanged);
    connect(c, &CameraController::blobsDetected, this, [this](int count) {
        m_blobCount = count;
        emit blobCountChanged();
    });
    connect(c, &CameraController::guideIndexChanged, this, [this](int index, int total) {
        m_guideIndex = index;
        m_totalGuidePositions = total;
        emit guideStateChanged();
    });
    connect(c, &CameraController::blobInSectorChanged, this, [this](bool inSector) {
        m_blobInSector = inSector;
        emit guideStateChanged();
    });
    connect(c, &CameraController::blobSectorAlignmentChanged, this, [this](double alignment) {
        m_blobSectorAlignment = alignment;
        emit guideStateChanged();
    });
    connect(c, &CameraController::blobMeasurementCaptured, this, [this](QPointF point, int number) {
        m_measurements.append(QVariantMap{{QStringLiteral("step"), number + 1},
                                          {QStringLiteral("x"), point.x()},
                                          {QStringLiteral("y"), point.y()}});
        emit measurementsChanged();
    });
    connect(c, &CameraController::measureProgressChanged, this, [this](int done, int total) {
        if (done == m_measureFramesDone && total == m_measureFramesTotal)
            return;
        m_measureFramesDone = done;
        m_measureFramesTotal = total;
        emit measureProgressChanged();
    });
    connect(c, &CameraController::calibrationFitDetails, this, [this](int count, double radius, double stdDev) {
        m_fitPointCount = count;
        m_fitRadius = radius;
        m_fitStdDev = stdDev;
        emit fitResultChanged();
    });
    connect(c, &CameraController::calibrationQualityDetails, this,
            [this](double sigma, double gap, int order, double amp) {
                m_centerSigma = sigma;
                m_coverageGapDeg = gap;
                m_dominantOrder = order;
                m_dominantAmp = amp;
                emit fitResultChanged();
            });
    connect(c, &CameraController::calibrationCompleted, this, [this](QPointF center) {
        m_calibrationActive = false;
        emit calibrationActiveChanged();
        m_pendingCenterX = center.x();
        m_pendingCenterY = center.y();
        m_hasPendingCenter = true;
        emit pendingCenterChanged();
    });
    connect(c, &CameraController::focusRangeDetected, this, [this](int minValue, int maxValue) {
        cam().focusRangeMin = minValue;
        cam().focusRangeMax = maxValue;
        emit cameraSettingsChanged();
        emit cameraListChanged();
    });
    connect(c, &CameraController::focusSweepStarted, this, [this] {
        m_focusSweepFraction = 0.0;
        emit focusSweepProgressChanged();
        if (!m_focusSweepActive) {
            m_focusSweepActive = true;
            emit focusSweepChanged();
        }
    });
    connect(c, &CameraController::focusSweepProgress, this, [this](int measured, int total) {
        m_focusSweepFraction = total > 0 ? std::clamp(double(measured) / double(total), 0.0, 1.0) : 0.0;
        emit focusSweepProgressChanged();
    });
    connect(c, &CameraController::focusSweepFinished, this, &CollimationController::onFocusSweepFinished);
    connect(c, &CameraController::cameraCapabilitiesDetected, this, &CollimationController::onCapabilitiesDetected);
}

void CollimationController::onRunningChanged(bool running)
{
    emit runningChanged();
    if (!running) {
        // Ended here, the run must end in the camera controller too; else the next camera's frames
        // would go on feeding a calibration nobody sees.
        if (m_camera.calibrationActive())
            m_camera.cancelCalibration();
        m_calibrationActive = false;
        emit calibrationActiveChanged();
        if (m_focusTapMode) {
            m_focusTapMode = false;
            if (m_camera.focusSweepActive())
                m_camera.cancelFocusSweep();
            emit focusTapModeChanged();
        }
        // A restored calibration stays armed: the next start of the same camera and resolution
        // (pressed again before the camera came up, or a restart) marks it when it is active.
        cam().focusRangeMin = 0;
        cam().focusRangeMax = 0;
        emit cameraSettingsChanged();
        emit cameraListChanged();
        m_caps = CameraCapabilities();
        emit cameraCapabilitiesChanged();
        return;
    }
    m_status.clear();
    emit statusChanged();
    if (m_calibrationRearmPending) {
        m_calibrationRearmPending = false;
        setCalibratedFlag(true);
        setLockedFlag(true);
        emit calibratedChanged();
        emit lockStateChanged();
        scheduleSave();
    }
}

void CollimationController::onCapabilitiesDetected(const CameraCapabilities& caps)
{
    qInfo() << "[VM] cameraCapabilitiesDetected received:"
            << "  brightness.supported=" << caps.brightness.supported << " range=[" << caps.brightness.min
            << ".." << caps.brightness.max << "]"
            << "  contrast.supported=" << caps.contrast.supported
            << "  saturation.supported=" << caps.saturation.supported
            << "  gain.supported=" << caps.gain.supported
            << "  exposure.supported=" << caps.exposure.supported;
    m_caps = caps;

    const CameraPropertyRange& range = caps.exposure;
    if (range.supported) {
        const int e = cam().captureTimeMs;
        if (cam().captureTimeUserSet) {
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
    emit cameraCapabilitiesChanged();
}

// ---------------------------------------------------------------------------------------------
// Settings-backed setters

template <typename Store>
void CollimationController::applyCameraSetting(Store store)
{
    store(cam());
    pushSettings();
    emit cameraSettingsChanged();
    scheduleSave();
}

template <typename Store>
void CollimationController::applyOverlaySetting(Store store)
{
    store(cam());
    pushSettings();
    emit overlaySettingsChanged();
    scheduleSave();
}

template <typename Store>
void CollimationController::applyMarkerSetting(Store store)
{
    applyOverlaySetting(store);
    storeMarkersInCurrentSlot();
}

template <typename Store>
void CollimationController::applyBlobSetting(Store store)
{
    store(settings().blob);
    pushSettings();
    emit blobSettingsChanged();
    scheduleSave();
}

int CollimationController::clampToCapability(int value, const CameraPropertyRange& range) const
{
    if (!range.supported)
        return value;
    return std::clamp(value, range.min, std::max(range.min, range.max));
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

void CollimationController::setExposure(int value)
{
    // Without a hardware range the exposure is a step of the old -6..6 scale.
    const int v = m_caps.exposure.supported ? clampToCapability(value, m_caps.exposure) : std::clamp(value, -6, 6);
    applyCameraSetting([v](CameraSettings& c) {
        c.captureTimeMs = v;
        c.captureTimeUserSet = true;
    });
}

void CollimationController::setCenterCoordinate(double CameraSettings::*field, double value)
{
    if (cam().*field == value)
        return;
    cam().*field = value;
    // A centre moved by hand is no longer the restored calibration.
    m_calibrationRearmPending = false;
    if (m_calibrated) {
        setCalibratedFlag(false);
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

#define KLARVIS_MARKER_SETTER(Name, Type, member, field)                                        \
    void CollimationController::set##Name(Type value)                                            \
    {                                                                                            \
        applyMarkerSetting([&value](CameraSettings& c) { c.member.field = value; });             \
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

bool CollimationController::selectedCameraValid() const
{
    return m_selectedCameraIndex >= 0 && m_selectedCameraIndex < m_cameras.size();
}

QList<CameraFormatInfo> CollimationController::selectedCameraFormats() const
{
    return selectedCameraValid() ? m_cameras[m_selectedCameraIndex].formats : QList<CameraFormatInfo>();
}

void CollimationController::refreshCameras()
{
    refreshCameraListInternal();
}

void CollimationController::resetPictureValuesForOtherCamera()
{
    cam().brightness = 0;
    cam().contrast = 50;
    cam().saturation = 50;
    cam().focusValue = 0;
    cam().captureTimeMs = 0;
    m_calibrationRearmPending = false;
    if (m_calibrated) {
        setCalibratedFlag(false);
        emit calibratedChanged();
    }
    if (m_locked) {
        setLockedFlag(false);
        emit lockStateChanged();
    }
}

// The device list knows no focus range (0/0); the range the running camera reported stays as
// long as the same camera is selected, or a list refresh would disable focus control.
void CollimationController::takeFocusRangeOf(const CameraDeviceInfo& device)
{
    const bool sameCamera = !cam().cameraId.isEmpty() && device.id == cam().cameraId;
    if (sameCamera && device.focusMin == 0 && device.focusMax == 0)
        return;
    cam().focusRangeMin = device.focusMin;
    cam().focusRangeMax = device.focusMax;
}

void CollimationController::refreshCameraListInternal()
{
    m_cameras = deviceEnumerator()();
    qInfo() << "[CameraEnumeration] devices found:" << m_cameras.size();
    for (const CameraDeviceInfo& d : std::as_const(m_cameras))
        qInfo() << "  -" << d.description << "id=" << d.id << "formats=" << d.formats.size();

    m_cameraNames.clear();
    for (const CameraDeviceInfo& d : std::as_const(m_cameras))
        m_cameraNames << d.description;

    const QString storedId = cam().cameraId;
    const QString storedName = cam().cameraName;
    m_selectedCameraIndex = 0;
    for (int i = 0; i < m_cameras.size(); ++i) {
        if (m_cameras[i].id == storedId || m_cameras[i].description == storedName) {
            m_selectedCameraIndex = i;
            break;
        }
    }

    if (!m_cameras.isEmpty()) {
        const CameraDeviceInfo& d = m_cameras[m_selectedCameraIndex];
        const int i = ResolutionChoice::nearestFormatIndex(d.formats, cam().cameraResolutionX, cam().cameraResolutionY);
        if (i >= 0) {
            const int oldW = cam().cameraResolutionX;
            const int oldH = cam().cameraResolutionY;
            cam().cameraResolutionX = d.formats[i].width;
            cam().cameraResolutionY = d.formats[i].height;
            adjustCenterForResolutionChange(oldW, oldH, d.formats[i].width, d.formats[i].height);
        }
        takeFocusRangeOf(d);
        cam().cameraId = d.id;
        cam().cameraName = d.description;
        cam().cameraIndex = m_selectedCameraIndex;
        m_presetStore->setActiveCamera(d.id);

        if (!storedId.isEmpty() && d.id != storedId)
            resetPictureValuesForOtherCamera();
    }
    emit cameraListChanged();
    emit cameraSettingsChanged();
}

void CollimationController::setSelectedCameraIndex(int index)
{
    if (index < 0 || index >= m_cameras.size())
        return;
    const CameraDeviceInfo& d = m_cameras[index];
    const bool changed = !cam().cameraId.isEmpty() && cam().cameraId != d.id;

    m_selectedCameraIndex = index;
    takeFocusRangeOf(d);
    cam().cameraId = d.id;
    cam().cameraName = d.description;
    cam().cameraIndex = index;
    m_presetStore->setActiveCamera(d.id);

    if (changed) {
        m_restoreDone = false;
        m_lastRestoredResolutionKey.clear();
        resetPictureValuesForOtherCamera();
        m_activePresetIndex = -1;
        m_activePresetDirty = false;
        emit focusPresetsChanged();
        emit focusPresetActiveChanged();
    }

    const int i = ResolutionChoice::nearestFormatIndex(d.formats, cam().cameraResolutionX, cam().cameraResolutionY);
    if (i >= 0) {
        const int oldW = cam().cameraResolutionX;
        const int oldH = cam().cameraResolutionY;
        cam().cameraResolutionX = d.formats[i].width;
        cam().cameraResolutionY = d.formats[i].height;
        adjustCenterForResolutionChange(oldW, oldH, d.formats[i].width, d.formats[i].height);
    }

    pushSettings();
    emit cameraListChanged();
    emit cameraSettingsChanged();
    emit profileSettingsChanged();
    scheduleSave();
}

QString CollimationController::selectedCameraName() const
{
    return m_selectedCameraIndex >= 0 && m_selectedCameraIndex < m_cameraNames.size()
             ? m_cameraNames[m_selectedCameraIndex]
             : QString();
}

QStringList CollimationController::resolutionOptions() const
{
    if (!selectedCameraValid())
        return {};
    return ResolutionChoice::optionTexts(selectedCameraFormats());
}

int CollimationController::selectedResolutionIndex() const
{
    if (!selectedCameraValid())
        return -1;
    return ResolutionChoice::nearestFormatIndex(selectedCameraFormats(), cam().cameraResolutionX,
                                                  cam().cameraResolutionY);
}

void CollimationController::setSelectedResolutionIndex(int index)
{
    const QList<CameraFormatInfo> formats = selectedCameraFormats();
    if (!selectedCameraValid() || index < 0 || index >= formats.size())
        return;
    const int oldW = cam().cameraResolutionX;
    const int oldH = cam().cameraResolutionY;
    cam().cameraResolutionX = formats[index].width;
    cam().cameraResolutionY = formats[index].height;
    adjustCenterForResolutionChange(oldW, oldH, formats[index].width, formats[index].height);
    pushSettings();
    emit cameraSettingsChanged();
    emit profileSettingsChanged();
    scheduleSave();
}

int CollimationController::resolutionMinX() const
{
    return ResolutionChoice::limits(selectedCameraFormats()).minX;
}

int CollimationController::resolutionMinY() const
{
    return ResolutionChoice::limits(selectedCameraFormats()).minY;
}

int CollimationController::resolutionMaxX() const
{
    return ResolutionChoice::limits(selectedCameraFormats()).maxX;
}

int CollimationController::resolutionMaxY() const
{
    return ResolutionChoice::limits(selectedCameraFormats()).maxY;
}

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

bool CollimationController::fitResultValid() const
{
    return FitReadouts::resultValid(m_fitPointCount);
}

bool CollimationController::coveragePoor() const
{
    return FitReadouts::coveragePoor(m_fitPointCount, m_coverageGapDeg);
}

int CollimationController::qualityLevel() const
{
    return FitReadouts::qualityLevel(m_fitPointCount, m_centerSigma, m_coverageGapDeg);
}

bool CollimationController::qualityAssessable() const
{
    return FitReadouts::qualityAssessable(m_fitPointCount, m_centerSigma);
}

double CollimationController::measureProgressRatio() const
{
    return FitReadouts::progressRatio(m_measureFramesDone, m_measureFramesTotal);
}

void CollimationController::startCalibration()
{
    // A sweep moves the focus while the blob is measured; the calibration takes precedence.
    if (m_camera.focusSweepActive())
        m_camera.cancelFocusSweep();

    m_measurements.clear();
    emit measurementsChanged();
    m_hasPendingCenter = false;
    emit pendingCenterChanged();
    m_fitPointCount = 0;
    m_fitRadius = 0.0;
    m_fitStdDev = 0.0;
    emit fitResultChanged();
    m_measureFramesDone = 0;
    m_measureFramesTotal = 0;
    emit measureProgressChanged();
    m_calibrationActive = true;
    emit calibrationActiveChanged();
    m_camera.startCalibration(settings().calibrationPositions);
}

void CollimationController::measurePosition()
{
    m_camera.measureCurrentPosition();
}

void CollimationController::cancelCalibration()
{
    m_camera.cancelCalibration();
    m_calibrationActive = false;
    emit calibrationActiveChanged();
}

void CollimationController::acceptPendingCenter()
{
    if (!m_hasPendingCenter)
        return;
    qDebug() << "[Calibration] Akzeptiert: Center=(" << m_pendingCenterX << "," << m_pendingCenterY
             << "), alter Offset=(" << cam().centerOffsetX << "," << cam().centerOffsetY << ") wird auf 0 gesetzt";
    cam().centerX = m_pendingCenterX;
    cam().centerY = m_pendingCenterY;
    cam().centerOffsetX = 0.0;
    cam().centerOffsetY = 0.0;
    cam().centerOffsetEnabled = false;
    setCalibratedFlag(true);
    setLockedFlag(true);
    m_hasPendingCenter = false;
    pushSettings();
    emit overlaySettingsChanged();
    emit pendingCenterChanged();
    emit calibratedChanged();
    emit lockStateChanged();
    scheduleSave();
}

void CollimationController::discardPendingCenter()
{
    m_hasPendingCenter = false;
    emit pendingCenterChanged();
}

void CollimationController::lockCalibration()
{
    if (m_locked)
        return;
    setLockedFlag(true);
    emit lockStateChanged();
    scheduleSave();
}

void CollimationController::unlockCalibration()
{
    if (!m_locked)
        return;
    setLockedFlag(false);
    emit lockStateChanged();
    scheduleSave();
}

void CollimationController::adjustCenterForResolutionChange(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
    if (newWidth < 1 || newHeight < 1 || (oldWidth == newWidth && oldHeight == newHeight))
        return;
    m_calibrationRearmPending = false;
    if (m_calibrated) {
        qDebug() << "[Calibration] verworfen (Auflösungswechsel:" << oldWidth << "x" << oldHeight << "→" << newWidth
                 << "x" << newHeight << ")";
        setCalibratedFlag(false);
        setLockedFlag(false);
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
    if (on == m_focusTapMode)
        return;
    m_focusTapMode = on;
    if (!on && m_camera.focusSweepActive())
        m_camera.cancelFocusSweep();
    emit focusTapModeChanged();
}

void CollimationController::requestFocusTap(double frameX, double frameY)
{
    const int w = cam().cameraResolutionX;
    const int h = cam().cameraResolutionY;
    // A sweep moves the focus under a running calibration's measurement, so taps wait for its end.
    if (!m_focusTapMode || m_camera.focusSweepActive() || m_calibrationActive || w < 1 || h < 1)
        return;
    const double x = std::min(double(w - 1), frameX < 0 ? 0.0 : frameX);
    const double y = std::min(double(h - 1), frameY < 0 ? 0.0 : frameY);
    qInfo().nospace() << "[FocusTap] Ziel = (" << x << ", " << y << ") von " << w << "x" << h;
    emit focusTapRequested(x, y);
    m_camera.startFocusSweep(x, y);
}

void CollimationController::onFocusSweepFinished(int focusValue, int outcome)
{
    if (m_focusSweepActive) {
        m_focusSweepActive = false;
        emit focusSweepChanged();
    }
    if (outcome == 0) {
        if (focusValue != cam().focusValue) {
            cam().focusValue = focusValue;
            pushSettings();
            emit cameraSettingsChanged();
            scheduleSave();
        }
        if (m_focusTapMode) {
            m_focusTapMode = false;
            emit focusTapModeChanged();
        }
    }
    emit focusSweepFeedback(outcome);
}

QString CollimationController::nextScreenshotFilePath()
{
    const QString folder = localFolder(settings().screenshotPath);
    if (folder.isEmpty()) {
        qInfo() << "Screenshot: kein Zielordner gesetzt";
        return {};
    }
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        qWarning() << "Screenshot: Zielordner konnte nicht erzeugt werden:" << folder;
        return {};
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    return dir.filePath(QStringLiteral("klarvis_%1.png").arg(stamp));
}

QString CollimationController::captureScreenshot()
{
    const QImage picture = m_camera.lastFrameSnapshot();
    if (picture.isNull()) {
        qInfo() << "Screenshot: kein Frame verfügbar (Kamera nicht aktiv?)";
        return {};
    }
    const QString path = nextScreenshotFilePath();
    if (path.isEmpty())
        return {};
    if (!picture.save(path, "PNG")) {
        qWarning() << "Screenshot: Speichern fehlgeschlagen:" << path;
        return {};
    }
    qInfo() << "Screenshot gespeichert:" << path;
    return path;
}

void CollimationController::noteScreenshotSaved(const QString& fullPath)
{
    qInfo() << "Screenshot gespeichert:" << fullPath;
}

void CollimationController::loadTranslator(const QString& language)
{
    if (m_startupTranslator) {
        QCoreApplication::removeTranslator(m_startupTranslator);
        m_startupTranslator = nullptr;
    }
    QCoreApplication::removeTranslator(&m_translator);
    if (language == QLatin1String("de"))
        return;
    if (m_translator.load(QStringLiteral(":/i18n/%1.qm").arg(language)))
        QCoreApplication::installTranslator(&m_translator);
}

void CollimationController::applyLanguage(const QString& language)
{
    loadTranslator(language);
    qInfo() << "[Settings] Uebersetzer umgestellt auf" << language << "— QML-Engine vorhanden:" << (m_engine != nullptr);
    if (m_engine)
        m_engine->retranslate();
}

// ---------------------------------------------------------------------------------------------
// Camera profiles

QString CollimationController::cameraProfileKey() const
{
    const QString cameraId = cam().cameraId;
    const QString profileId = m_presetStore->activeProfile();
    if (!profileId.isEmpty() && !cameraId.isEmpty())
        return profileId + QLatin1Char('/') + cameraId;
    return cameraId;
}

const CameraProfile* CollimationController::currentCameraProfile() const
{
    const auto& profiles = settings().cameraProfiles;
    const auto it = profiles.constFind(cameraProfileKey());
    return it == profiles.cend() ? nullptr : &it.value();
}

const ResolutionCalibration* CollimationController::currentResolutionEntry() const
{
    const CameraProfile* profile = currentCameraProfile();
    if (!profile)
        return nullptr;
    const auto it = profile->perResolution.constFind(resolutionKey(cam().cameraResolutionX, cam().cameraResolutionY));
    return it == profile->perResolution.cend() ? nullptr : &it.value();
}

bool CollimationController::profileExists() const
{
    return currentCameraProfile() != nullptr;
}

bool CollimationController::profileRestoreOnConnect() const
{
    const CameraProfile* p = currentCameraProfile();
    return p && p->restoreOnConnect;
}

bool CollimationController::profileRestoreCalibration() const
{
    const CameraProfile* p = currentCameraProfile();
    return p && p->restoreCalibration;
}

double CollimationController::profileCenterX() const
{
    const ResolutionCalibration* r = currentResolutionEntry();
    return r ? r->centerX : 0.0;
}

double CollimationController::profileCenterY() const
{
    const ResolutionCalibration* r = currentResolutionEntry();
    return r ? r->centerY : 0.0;
}

bool CollimationController::profileCalibrated() const
{
    const ResolutionCalibration* r = currentResolutionEntry();
    return r && r->calibrated;
}

void CollimationController::saveCameraProfile()
{
    const QString key = cameraProfileKey();
    if (key.isEmpty())
        return;
    CameraProfile& p = settings().cameraProfiles[key];
    const CameraSettings& c = cam();
    p.focusValue = c.focusValue;
    p.brightness = c.brightness;
    p.contrast = c.contrast;
    p.saturation = c.saturation;
    if (m_caps.gain.supported)
        p.gain = c.gain;
    p.captureTimeMs = c.captureTimeMs;
    p.resolutionX = c.cameraResolutionX;
    p.resolutionY = c.cameraResolutionY;
    p.centerX = c.centerX;
    p.centerY = c.centerY;
    p.calibrated = m_calibrated;
    p.perResolution[resolutionKey(c.cameraResolutionX, c.cameraResolutionY)] = {c.centerX, c.centerY, m_calibrated};
    emit profileSettingsChanged();
    scheduleSave();
}

void CollimationController::ensureCameraProfileExists()
{
    const QString key = cameraProfileKey();
    if (!key.isEmpty() && !settings().cameraProfiles.contains(key))
        saveCameraProfile();
}

void CollimationController::setProfileFlag(bool CameraProfile::*flag, bool on)
{
    const QString key = cameraProfileKey();
    if (key.isEmpty())
        return;
    if (on)
        ensureCameraProfileExists();
    settings().cameraProfiles[key].*flag = on;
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

void CollimationController::clearCameraProfile()
{
    const bool removed = settings().cameraProfiles.remove(cameraProfileKey()) > 0;
    emit profileSettingsChanged();
    if (removed)
        scheduleSave();
}

bool CollimationController::centerUnsavedInProfile() const
{
    if (cam().cameraId.isEmpty())
        return false;
    const ResolutionCalibration* r = currentResolutionEntry();
    if (!r)
        return true;
    constexpr double tolerance = 0.005;
    return std::abs(r->centerX - cam().centerX) > tolerance || std::abs(r->centerY - cam().centerY) > tolerance;
}

void CollimationController::forgetTelescope(const QString& profileId)
{
    if (profileId.isEmpty())
        return;
    if (m_pendingMarkersProfile == profileId) {
        m_profileMarkersTimer.stop();
        m_pendingMarkersProfile.clear();
    }
    // Left as the working profile, the next preset or camera-profile change would bring back
    // the folder and settings of a telescope the user has deleted.
    if (m_presetStore->activeProfile() == profileId)
        setWorkingProfile(QString());

    const QString prefix = profileId + QLatin1Char('/');
    auto& profiles = settings().cameraProfiles;
    int removed = 0;
    for (auto it = profiles.begin(); it != profiles.end();) {
        if (it.key().startsWith(prefix)) {
            it = profiles.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    if (removed == 0)
        return;
    qInfo() << "[Profile] Kameraprofile des Teleskops entfernt:" << profileId << removed;
    emit profileSettingsChanged();
    scheduleSave();
}

void CollimationController::restoreCameraProfile()
{
    const QString key = cameraProfileKey();
    auto& profiles = settings().cameraProfiles;
    const auto it = profiles.constFind(key);
    if (key.isEmpty() || it == profiles.cend() || !it->restoreOnConnect)
        m_calibrationRearmPending = false;
    if (!key.isEmpty() && it != profiles.cend() && it->restoreOnConnect) {
        const CameraProfile& p = it.value();
        CameraSettings& c = cam();
        if (!m_restoreDone) {
            c.captureTimeUserSet = true;
            c.focusValue = p.focusValue;
            c.captureTimeMs = p.captureTimeMs;
            c.brightness = p.brightness;
            c.saturation = p.saturation;
            c.contrast = p.contrast;
            c.gain = p.gain;
            if (p.resolutionX >= 1 && p.resolutionY >= 1) {
                c.cameraResolutionX = p.resolutionX;
                c.cameraResolutionY = p.resolutionY;
            }
        }
        const QString rk = resolutionKey(c.cameraResolutionX, c.cameraResolutionY);
        if (rk != m_lastRestoredResolutionKey) {
            m_calibrationRearmPending = false;
            const auto entry = p.perResolution.constFind(rk);
            if (entry != p.perResolution.cend() && entry->calibrated) {
                c.centerX = entry->centerX;
                c.centerY = entry->centerY;
                if (p.restoreCalibration)
                    m_calibrationRearmPending = true;
            } else if (entry != p.perResolution.cend() && entry->centerX > 0 && entry->centerY > 0) {
                c.centerX = entry->centerX;
                c.centerY = entry->centerY;
            } else {
                c.centerX = c.cameraResolutionX / 2.0;
                c.centerY = c.cameraResolutionY / 2.0;
            }
            m_lastRestoredResolutionKey = rk;
            emit cameraSettingsChanged();
            emit overlaySettingsChanged();
        }
    }
    m_restoreDone = true;
}

// ---------------------------------------------------------------------------------------------
// Markers and the working profile

MarkerSet CollimationController::currentMarkers() const
{
    return cam().markers();
}

void CollimationController::applyMarkers(const MarkerSet& markers)
{
    cam().setMarkers(markers);
    pushSettings();
    emit overlaySettingsChanged();
    scheduleSave();
}

void CollimationController::storeMarkersWithoutProfile()
{
    static_cast<MarkerSet&>(settings().markersWithoutProfile) = m_markersWithoutProfile;
    settings().markersWithoutProfile.stored = true;
    scheduleSave();
}

void CollimationController::storeMarkersInCurrentSlot()
{
    const QString id = m_presetStore->activeProfile();
    if (!id.isEmpty()) {
        if (m_profileMarkers) {
            m_pendingMarkersProfile = id;
            m_pendingMarkers = currentMarkers();
            m_profileMarkersTimer.start();
        }
        return;
    }
    m_markersWithoutProfile = currentMarkers();
    storeMarkersWithoutProfile();
}

void CollimationController::flushPendingMarkers()
{
    m_profileMarkersTimer.stop();
    if (m_pendingMarkersProfile.isEmpty())
        return;
    const QString id = std::exchange(m_pendingMarkersProfile, QString());
    m_profileMarkers->setMarkers(id, m_pendingMarkers);
}

bool CollimationController::workingWithoutProfile() const
{
    return m_presetStore->activeProfile().isEmpty();
}

bool CollimationController::knownProfileOrNone(const QString& profileId) const
{
    if (profileId.isEmpty() || (m_profileMarkers && m_profileMarkers->hasProfile(profileId)))
        return true;
    qWarning() << "[Profile] Unbekannte Profilkennung ignoriert:" << profileId;
    return false;
}

void CollimationController::setWorkingProfile(const QString& profileId)
{
    if (profileId == m_presetStore->activeProfile() || !knownProfileOrNone(profileId))
        return;
    flushPendingMarkers();
    m_presetStore->setActiveProfile(profileId);
    m_activePresetIndex = -1;
    m_restoreDone = false;
    m_lastRestoredResolutionKey.clear();
    m_calibrationRearmPending = false;

    if (!profileId.isEmpty()) {
        if (m_profileMarkers) {
            if (m_profileMarkers->hasMarkers(profileId))
                applyMarkers(m_profileMarkers->markers(profileId, currentMarkers()));
            else
                m_profileMarkers->setMarkers(profileId, currentMarkers());
        }
    } else {
        applyMarkers(m_markersWithoutProfile);
    }

    const double px = profileCenterX();
    const double py = profileCenterY();
    if (px > 0 && py > 0) {
        cam().centerX = px;
        cam().centerY = py;
    } else if (cam().cameraResolutionX >= 1 && cam().cameraResolutionY >= 1) {
        cam().centerX = cam().cameraResolutionX / 2.0;
        cam().centerY = cam().cameraResolutionY / 2.0;
    }
    setCalibratedFlag(false);

    pushSettings();
    emit overlaySettingsChanged();
    emit calibratedChanged();
    scheduleSave();
    emit focusPresetsChanged();
    emit focusPresetActiveChanged();
    emit profileSettingsChanged();
    emit workingProfileChanged();
}

// ---------------------------------------------------------------------------------------------
// Focus presets

QVariantList CollimationController::focusPresets() const
{
    QVariantList list;
    for (const FocusPreset& p : m_presetStore->visible())
        list.append(QVariantMap{{QStringLiteral("name"), p.name},
                                {QStringLiteral("focusValue"), p.focusValue},
                                {QStringLiteral("hasMarkers"), p.hasMarkers}});
    return list;
}

bool CollimationController::presetIndexValid(int index) const
{
    return index >= 0 && index < m_presetStore->visible().size();
}

void CollimationController::captureCurrentIntoPreset(FocusPreset& preset) const
{
    const CameraSettings& c = cam();
    preset.focusValue = c.focusValue;
    preset.captureTimeMs = c.captureTimeMs;
    preset.brightness = c.brightness;
    preset.contrast = c.contrast;
    preset.saturation = c.saturation;
    preset.gain = c.gain;
    preset.zoom = c.zoom;
    preset.hasMarkers = settings().focusPresetIncludeMarkers;
    if (preset.hasMarkers)
        preset.markers = currentMarkers();
}

void CollimationController::addFocusPreset(const QString& name)
{
    FocusPreset preset;
    preset.name = name.trimmed();
    if (preset.name.isEmpty())
        preset.name = tr("Preset %1").arg(m_presetStore->visible().size() + 1);
    captureCurrentIntoPreset(preset);
    m_presetStore->append(preset);
    m_activePresetIndex = int(m_presetStore->visible().size()) - 1;
    m_activePresetDirty = false;
    qInfo() << "[FocusPreset] Angelegt:" << preset.name << "focus=" << preset.focusValue << "markers="
            << preset.hasMarkers;
    emit focusPresetsChanged();
    emit focusPresetActiveChanged();
}

void CollimationController::applyFocusPreset(int index)
{
    if (!presetIndexValid(index))
        return;
    const FocusPreset p = m_presetStore->visible().at(index);
    CameraSettings& c = cam();
    c.focusValue = p.focusValue;
    c.captureTimeMs = p.captureTimeMs;
    c.brightness = p.brightness;
    c.saturation = p.saturation;
    c.contrast = p.contrast;
    c.gain = p.gain;
    c.zoom = p.zoom;
    if (p.hasMarkers)
        c.setMarkers(p.markers);
    m_activePresetIndex = index;
    m_activePresetDirty = false;
    pushSettings();
    emit cameraSettingsChanged();
    emit overlaySettingsChanged();
    scheduleSave();
    emit focusPresetActiveChanged();
    qInfo() << "[FocusPreset] Angefahren:" << p.name << "focus=" << p.focusValue << "markers=" << p.hasMarkers;
}

void CollimationController::updateFocusPreset(int index)
{
    if (!presetIndexValid(index))
        return;
    FocusPreset copy = m_presetStore->visible().at(index);
    captureCurrentIntoPreset(copy);
    m_presetStore->replace(index, copy);
    m_activePresetIndex = index;
    m_activePresetDirty = false;
    qInfo() << "[FocusPreset] Aktualisiert:" << copy.name;
    emit focusPresetsChanged();
    emit focusPresetActiveChanged();
}

void CollimationController::removeFocusPreset(int index)
{
    if (!presetIndexValid(index))
        return;
    qInfo() << "[FocusPreset] Gelöscht:" << m_presetStore->visible().at(index).name;
    m_presetStore->removeAt(index);
    if (m_activePresetIndex == index) {
        m_activePresetIndex = -1;
        m_activePresetDirty = false;
    } else if (m_activePresetIndex > index) {
        --m_activePresetIndex;
    }
    emit focusPresetsChanged();
    emit focusPresetActiveChanged();
}

void CollimationController::renameFocusPreset(int index, const QString& newName)
{
    if (!presetIndexValid(index))
        return;
    const QString trimmed = newName.trimmed();
    if (trimmed.isEmpty() || trimmed == m_presetStore->visible().at(index).name)
        return;
    m_presetStore->rename(index, trimmed);
    emit focusPresetsChanged();
}

void CollimationController::recomputeFocusPresetDirty()
{
    bool dirty = false;
    if (presetIndexValid(m_activePresetIndex)) {
        const FocusPreset& p = m_presetStore->visible().at(m_activePresetIndex);
        const CameraSettings& c = cam();
        dirty = p.focusValue != c.focusValue || p.captureTimeMs != c.captureTimeMs || p.brightness != c.brightness
             || p.contrast != c.contrast || p.saturation != c.saturation || p.gain != c.gain || p.zoom != c.zoom;
        if (!dirty && p.hasMarkers) {
            dirty = !(p.markers.circle1 == c.circle1) || !(p.markers.circle2 == c.circle2)
                 || !(p.markers.circle3 == c.circle3) || !sameCross(p.markers.cross, c.cross);
        }
    }
    if (dirty == m_activePresetDirty)
        return;
    m_activePresetDirty = dirty;
    emit focusPresetActiveChanged();
}

bool CollimationController::focusPresetsPersisted() const
{
    return m_presetStore->persistenceEnabled();
}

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

void CollimationController::assignLegacyPresetsTo(const QString& profileId)
{
    if (!knownProfileOrNone(profileId))
        return;
    m_presetStore->assignLegacyTo(profileId);
    emit focusPresetsChanged();
}

void CollimationController::keepLegacyPresetsUnassigned()
{
    m_presetStore->keepLegacyUnassigned();
    emit focusPresetsChanged();
}

} // namespace klarvis
