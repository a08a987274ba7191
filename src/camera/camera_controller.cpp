#include "camera/camera_controller.h"

#include "camera/camera_backend_factory.h"
#include "camera/camera_device_choice.h"
#include "camera/camera_enumerator.h"
#include "camera/camera_format_choice.h"
#include "camera/camera_identity.h"
#include "camera/live_preview_tuning.h"
#include "camera/picture_adjustments.h"
#include "log/crash_handler.h"

#include <QCameraDevice>
#include <QDebug>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <utility>

namespace klarvis {

namespace {

QString rangeLine(const char* label, const CameraPropertyRange& r)
{
    const QString prefix = QStringLiteral("[CameraCaps]   ") + QLatin1String(label);
    if (!r.supported)
        return prefix + QStringLiteral(": (not supported)");
    return prefix
        + QStringLiteral(": [%1..%2] step=%3 default=%4 canAuto=%5")
              .arg(r.min)
              .arg(r.max)
              .arg(r.step)
              .arg(r.defaultValue)
              .arg(r.canAuto ? QStringLiteral("true") : QStringLiteral("false"));
}

// Reported untranslated: the window translates a report when it shows it, so a report made
// before a language switch follows the switch.
const char* const noCameraText = QT_TRANSLATE_NOOP("klarvis::CameraController", "Keine passende Kamera gefunden.");
const char* const cameraErrorText =
    QT_TRANSLATE_NOOP("klarvis::CameraController", "Kamerafehler – bitte Gerät und Verbindung prüfen.");
const char* const noFramesText = QT_TRANSLATE_NOOP(
    "klarvis::CameraController", "Messung abgebrochen: Die Kamera liefert keine Bilder. Bitte erneut messen.");

// How often the frame flow is looked at (often enough that a still picture is said within a
// fraction of its limit), and the most the stall limit grows after set-ups of the camera path
// that brought no steady flow of frames (4 times the limit).
constexpr int kFrameWatchMs = 250;
constexpr int kMaxStallDoublings = 2;
// How many of the camera's expected intervals the stall limit grows by: a camera of a long
// exposure is not set up again between two of its frames.
constexpr int kStallIntervals = 2;
// After so many reports in a row that the camera let go, the window asks the user to look at
// the camera's connection: opening it again alone did not help.
constexpr int kLostReportsSaid = 3;

} // namespace

template <typename Change>
void CameraController::changeCadence(Change change)
{
    const bool wasStill = m_cadence.still();
    const bool wasUnsteady = m_cadence.unsteady();
    const bool wasDelayed = m_cadence.delayed();
    change();
    if (m_cadence.still() != wasStill)
        emit pictureStillChanged(m_cadence.still());
    if (m_cadence.unsteady() != wasUnsteady)
        emit framesUnsteadyChanged(m_cadence.unsteady());
    if (m_cadence.delayed() != wasDelayed)
        emit framesDelayedChanged(m_cadence.delayed());
}

CameraController::CameraController(QObject* parent)
    : CameraController(makeCameraBackend(), parent)
{ }

CameraController::CameraController(std::unique_ptr<ICameraBackend> backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_calibration(calibrationCallbacks())
    , m_sweep(m_sweepDevice,
              FocusSweepCallbacks{[this] { emit focusSweepStarted(); },
                                  [this](int measured, int total) { emit focusSweepProgress(measured, total); },
                                  [this](int focusValue, int outcome) {
                                      m_sweepTimer.stop();
                                      m_settings.camera.focusValue = focusValue;
                                      emit focusSweepFinished(focusValue, outcome);
                                  }})
    , m_pipeline(pipelineCallbacks())
{
    qRegisterMetaType<CameraCapabilities>();
    if (m_backend)
        m_controlWriter = std::make_unique<CameraControlWriter>(*m_backend);
    m_sweepTimer.setInterval(FocusSweep::tickIntervalMs);
    connect(&m_sweepTimer, &QTimer::timeout, this, [this] {
        if (!m_sweep.active()) {
            m_sweepTimer.stop();
            return;
        }
        m_sweep.tick();
    });
    tuneLivePreviews();
    m_sinkThread.setObjectName(QStringLiteral("camera-sink"));
    m_sinkThread.start();
    // Moved before the session asks it for its GStreamer sink: the backend gives that sink's
    // frame hand-over the thread of the video sink.
    m_videoSink = new QVideoSink;
    m_videoSink->moveToThread(&m_sinkThread);
    connect(
        m_videoSink, &QVideoSink::videoFrameChanged, m_videoSink,
        [this](const QVideoFrame& frame) { relaySinkFrame(frame); }, Qt::DirectConnection);
    m_captureSession.setVideoSink(m_videoSink);
    m_frameWatch.setInterval(kFrameWatchMs);
    connect(&m_frameWatch, &QTimer::timeout, this, &CameraController::checkFrameFlow);
    m_clock.start();
}

CameraController::~CameraController()
{
    // The worker goes first: it emits, and the blocking below must not be written while it reads it.
    m_pipeline.stop();
    // Receivers may be half torn down with their owner; the end of the camera is not news.
    blockSignals(true);
    stopCamera();
    if (m_capabilityThread.joinable())
        m_capabilityThread.join();
    m_captureSession.setVideoSink(nullptr);
    QVideoSink* sink = std::exchange(m_videoSink, nullptr);
    QMetaObject::invokeMethod(sink, [sink] { delete sink; }, Qt::BlockingQueuedConnection);
    m_sinkThread.quit();
    m_sinkThread.wait();
}

void CameraController::startCamera()
{
    stopCamera();
    if (m_capabilityThread.joinable())
        m_capabilityThread.join();
    m_capabilityQueryStarted = false;
    m_pipeline.open();
    // While the camera opens, the worker gets ready for frames of the size the settings ask for.
    m_pipeline.prepare(QSize(m_settings.camera.cameraResolutionX, m_settings.camera.cameraResolutionY));
    if (m_backend)
        m_backend->refreshDevices();

    const QList<QCameraDevice> devices = m_videoInputs ? m_videoInputs() : systemVideoInputs();
    const QStringList ids = stableCameraIds(devices);
    QList<VideoInputCandidate> candidates;
    for (int i = 0; i < devices.size(); ++i)
        candidates.append({ids.value(i), devices[i].description()});
    const int index = chooseVideoInput(candidates, m_settings.camera);
    if (index < 0) {
        emit errorOccurred(QString::fromUtf8(noCameraText));
        emit runningChanged(false);
        return;
    }

    m_stallRebuilds = 0;
    m_hardwareExposure = CameraPropertyRange();
    beginOpening(true);
    attachCamera(new QCamera(devices[index], this));
    m_sinkFramesSeen = previewSinkFrames();
    m_frameWatch.start();
}

void CameraController::beginOpening(bool newFormat)
{
    ++m_cameraGeneration;
    m_reviveDue = false;
    {
        std::lock_guard lock(m_sinkFrameMutex);
        m_sinkFrame = QVideoFrame();
    }
    // Nor is a picture of the opening before, in the worker or waiting for the window, its first.
    m_pipeline.discardQueued();
    clearHandOver();
    m_staleFrameSize = QSize();
    m_sinceShown.invalidate();
    changeCadence([this, newFormat] {
        if (newFormat)
            m_cadence.restart();
        else
            m_cadence.reopen();
        noteExposure();
    });
    setFlag(m_pictureAwaited, true, &CameraController::pictureAwaitedChanged);
    m_sinkFramesTaken = previewSinkFrames();
    m_outputFramesTaken = previewOutputFrames();
    m_lastLookMs = -1;
    restartSilence();
}

void CameraController::attachCamera(QCamera* camera)
{
    m_camera = camera;
    // The format goes on before the camera joins the session: set on a camera in the session,
    // it pauses the session's running pipeline, which resumes only once its sink has taken a
    // frame, and a camera dropped before that waits for good on the sink's stream.
    applyFormat();
    m_captureSession.setCamera(m_camera);
    applyProperties();
    connect(m_camera, &QCamera::activeChanged, this, &CameraController::handleCameraActive);
    connect(m_camera, &QCamera::errorOccurred, this, &CameraController::handleCameraError);
    m_camera->setActive(true);
}

void CameraController::stopCamera()
{
    cancelFocusSweep();
    m_pipeline.close();
    clearHandOver();
    ++m_cameraGeneration;
    m_reviveDue = false;
    setFramesMissing(false);
    setFlag(m_pictureAwaited, false, &CameraController::pictureAwaitedChanged);
    setFlag(m_cameraLost, false, &CameraController::cameraLostChanged);
    m_lostReports = 0;
    setFlag(m_cameraLostRepeatedly, false, &CameraController::cameraLostRepeatedlyChanged);
    changeCadence([this] { m_cadence.restart(); });
    // A late capability result belongs to this camera and must not reach the next one.
    ++m_cameraSession;
    m_capabilitiesPending = false;
    // So is the focus range it reported: a sweep on the next camera waits for that one's range.
    m_settings.camera.focusRangeMin = 0;
    m_settings.camera.focusRangeMax = 0;
    m_focusCanAuto = false;
    if (m_camera) {
        dropCamera();
        // Whether the multimedia backend reports the deactivation depends on it; report it here.
        emit runningChanged(false);
    }
    m_calibration.resetBlobCount();
}

bool CameraController::isRunning() const
{
    // A camera the backend let go of runs on for the user while it is brought back.
    return m_camera && (m_camera->isActive() || m_cameraLost);
}

void CameraController::dropCamera()
{
    QCamera* camera = m_camera;
    m_camera = nullptr;
    disconnect(camera, nullptr, this, nullptr);
    camera->setActive(false);
    m_captureSession.setCamera(nullptr);
    // The camera may be the sender of the signal this runs in.
    camera->deleteLater();
}

void CameraController::setSettings(const AppSettings& settings)
{
    const CameraSettings& old = m_settings.camera;
    const CameraSettings& now = settings.camera;
    const bool pictureChanged = old.focusValue != now.focusValue || old.captureTimeMs != now.captureTimeMs
        || old.brightness != now.brightness || old.saturation != now.saturation || old.contrast != now.contrast
        || old.gain != now.gain;
    const bool formatChanged =
        old.cameraResolutionX != now.cameraResolutionX || old.cameraResolutionY != now.cameraResolutionY;
    m_settings = settings;
    m_calibration.markDetectorDirty();
    if (!m_camera || !m_camera->isActive())
        return;
    if (formatChanged) {
        // A new format reaches a running camera only through a camera of its own (see
        // attachCamera); the one it replaces leaves the session in the same step.
        QCamera* replaced = m_camera;
        disconnect(replaced, nullptr, this, nullptr);
        const QSize before = m_lastFrameSize;
        beginOpening(true);
        attachCamera(new QCamera(replaced->cameraDevice(), this));
        replaced->deleteLater();
        if (before != m_formatSize)
            m_staleFrameSize = before;
    } else if (pictureChanged) {
        changeCadence([this] { noteExposure(); });
        applyProperties();
    }
}

void CameraController::applyFormat()
{
    if (!m_camera)
        return;
    QList<QCameraFormat> formats;
    QList<FormatCandidate> candidates;
    for (const QCameraFormat& f : m_camera->cameraDevice().videoFormats()) {
        if (f.pixelFormat() == QVideoFrameFormat::Format_Invalid)
            continue;
        formats.append(f);
        candidates.append({f.resolution().width(), f.resolution().height(), f.maxFrameRate(),
                           f.pixelFormat() == QVideoFrameFormat::Format_Jpeg});
    }
    const int best =
        chooseCameraFormat(candidates, m_settings.camera.cameraResolutionX, m_settings.camera.cameraResolutionY);
    if (best >= 0) {
        m_camera->setCameraFormat(formats[best]);
        m_formatSize = formats[best].resolution();
        m_pipeline.prepare(m_formatSize);
    }
}

void CameraController::applyProperties()
{
    if (!m_camera)
        return;
    // The hardware controls go first: the multimedia backend's exposure and focus calls would
    // overwrite what they set. Qt's path follows only when they set nothing.
    if (!m_controlWriter) {
        applyQtProperties();
        return;
    }
    m_controlWriter->submit(m_settings.camera, [this, session = m_cameraSession] {
        QMetaObject::invokeMethod(
            this,
            [this, session] {
                if (session == m_cameraSession)
                    applyQtProperties();
            },
            Qt::QueuedConnection);
    });
}

void CameraController::applyQtProperties()
{
    if (!m_camera)
        return;
    const CameraSettings& cam = m_settings.camera;
    m_camera->setFocusMode(cam.focusValue > 0 ? QCamera::FocusModeManual : QCamera::FocusModeAuto);
    m_camera->setExposureMode(QCamera::ExposureAuto);
    if (cam.focusValue > 0) {
        const int range = cam.focusRangeMax > 0 ? cam.focusRangeMax : 100;
        m_camera->setFocusDistance(std::clamp(float(cam.focusValue) / float(range), 0.0f, 1.0f));
    }
    if (m_camera->supportedFeatures().testFlag(QCamera::Feature::ManualExposureTime)) {
        const double e = std::clamp(cam.captureTimeMs, -6, 6);
        m_camera->setExposureMode(QCamera::ExposureManual);
        m_camera->setManualExposureTime(float(std::pow(2.0, ((e + 6.0) / 12.0) * 8.0 - 8.0)));
    }
}

void CameraController::handleCameraActive(bool active)
{
    if (!active) {
        // Only the current camera reaches this (a replaced or stopped one is disconnected
        // first): the user has it running, so it is said and opened again, not given up; an
        // error reported meanwhile ends the camera instead. A camera that lets go now and then
        // is opened again at the frame watch's next look; one that lets go again soon after
        // each opening waits longer each time, as a stalled one does, and after a few times
        // the user is asked to look at it.
        if (m_sinceShown.isValid() && m_sinceShown.elapsed() >= backOffMs(kMaxStallDoublings))
            m_lostReports = 0;
        // This opening is over: the wait for the next one does not count as its holding.
        m_sinceShown.invalidate();
        ++m_lostReports;
        m_reviveWaitMs = m_lostReports < 2 ? 0 : backOffMs(m_lostReports - 2);
        if (m_reviveWaitMs == 0)
            qWarning().noquote() << "[camera] Die Kamera meldet sich inaktiv, obwohl sie laufen soll: Kamerapfad "
                                    "wird neu aufgebaut";
        else
            qWarning().noquote() << QStringLiteral("[camera] Die Kamera meldet sich zum %1. Mal in Folge inaktiv: "
                                                   "Kamerapfad wird in %2 ms neu aufgebaut")
                                        .arg(m_lostReports)
                                        .arg(m_reviveWaitMs);
        setFlag(m_cameraLost, true, &CameraController::cameraLostChanged);
        setFlag(m_cameraLostRepeatedly, m_lostReports >= kLostReportsSaid,
                &CameraController::cameraLostRepeatedlyChanged);
        m_reviveDue = true;
        m_sinceLost.start();
        m_frameWatch.start();
        return;
    }
    emit runningChanged(active);
    changeCadence([this] { noteExposure(); });
    checkLivePreviewTuned();
    applyProperties();
    if (!m_capabilityQueryStarted)
        startCapabilityQuery();
}

void CameraController::handleCameraError(QCamera::Error, const QString& errorString)
{
    qWarning().noquote() << "[camera] QCamera error:" << QStringLiteral("\"%1\"").arg(errorString);
    emit errorOccurred(QString::fromUtf8(cameraErrorText));
    ++m_cameraGeneration;
    m_reviveDue = false;
    setFramesMissing(false);
    setFlag(m_pictureAwaited, false, &CameraController::pictureAwaitedChanged);
    setFlag(m_cameraLost, false, &CameraController::cameraLostChanged);
    m_lostReports = 0;
    setFlag(m_cameraLostRepeatedly, false, &CameraController::cameraLostRepeatedlyChanged);
    changeCadence([this] { m_cadence.restart(); });
    if (m_camera)
        dropCamera();
    emit runningChanged(false);
}

void CameraController::startCapabilityQuery()
{
    m_capabilityQueryStarted = true;
    m_capabilitiesPending = true;
    if (m_capabilityThread.joinable())
        m_capabilityThread.join();
    m_capabilityThread = std::thread([this, camera = m_settings.camera, session = m_cameraSession] {
        CrashHandler::prepareThread();
        runCapabilityQuery(camera, session);
    });
}

void CameraController::runCapabilityQuery(const CameraSettings& camera, quint64 session)
{
    try {
        CameraCapabilities caps;
        if (m_backend && m_backend->queryCapabilities(camera, caps, nullptr)) {
            qInfo().noquote() << "[CameraCaps] Hardware capabilities for" << camera.cameraName << ":";
            qInfo().noquote() << rangeLine("Exposure   ", caps.exposure);
            qInfo().noquote() << rangeLine("Focus      ", caps.focus);
            qInfo().noquote() << rangeLine("Brightness ", caps.brightness);
            qInfo().noquote() << rangeLine("Contrast   ", caps.contrast);
            qInfo().noquote() << rangeLine("Saturation ", caps.saturation);
            qInfo().noquote() << rangeLine("Gain       ", caps.gain);
            qInfo().noquote() << rangeLine("Gamma      ", caps.gamma);
            qInfo().noquote() << rangeLine("WhiteBalanc", caps.whiteBalance);
            QMetaObject::invokeMethod(
                this, [this, caps, session] { deliverCapabilities(caps, session); }, Qt::QueuedConnection);
        } else {
            qInfo().noquote()
                << "[CameraCaps] queryCameraCapabilities returned false — UI fällt auf Default-Ranges zurück";
            m_capabilitiesPending = false;
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << "[CameraCaps] Capability-Query abgebrochen:" << e.what();
        m_capabilitiesPending = false;
    } catch (...) {
        qWarning().noquote() << "[CameraCaps] Capability-Query mit unbekannter Ausnahme abgebrochen";
        m_capabilitiesPending = false;
    }
}

void CameraController::deliverCapabilities(const CameraCapabilities& caps, quint64 session)
{
    if (session != m_cameraSession)
        return;
    emit cameraCapabilitiesDetected(caps);
    m_hardwareExposure = caps.exposure;
    changeCadence([this] { noteExposure(); });
    m_focusCanAuto = caps.focus.supported && caps.focus.canAuto;
    if (caps.focus.supported && caps.focus.min < caps.focus.max) {
        m_settings.camera.focusRangeMin = caps.focus.min;
        m_settings.camera.focusRangeMax = caps.focus.max;
        emit focusRangeDetected(caps.focus.min, caps.focus.max);
    }
    m_capabilitiesPending = false;
    applyProperties();
}

void CameraController::onVideoFrame(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return;
    // A late frame of the format before the change is not the new opening's first.
    if (m_staleFrameSize.isValid() && frame.size() == m_staleFrameSize)
        return;
    m_lastFrameSize = frame.size();
    noteFrame(frame);
    const bool analysis = m_calibration.active();
    if (!m_pipeline.claim())
        return;
    // The stamp lets the sweep ignore frames taken before its latest focus move.
    m_pipeline.enqueue(frame, m_settings, analysis, m_sweep.stampFrame());
}

QImage CameraController::lastFrameSnapshot() const
{
    return m_pipeline.lastFrame();
}

void CameraController::applyColorAdjustments(cv::Mat& bgr, const CameraSettings& camera)
{
    klarvis::applyColorAdjustments(bgr, camera);
}

CalibrationCallbacks CameraController::calibrationCallbacks()
{
    // Called on the worker thread; the signals reach the GUI thread queued.
    CalibrationCallbacks c;
    c.blobsDetected = [this](int count) { emit blobsDetected(count); };
    c.guideIndexChanged = [this](int index, int total) { emit guideIndexChanged(index, total); };
    c.blobInSectorChanged = [this](bool inSector) { emit blobInSectorChanged(inSector); };
    c.blobSectorAlignmentChanged = [this](double alignment) { emit blobSectorAlignmentChanged(alignment); };
    c.measureProgressChanged = [this](int done, int total) { emit measureProgressChanged(done, total); };
    c.blobMeasurementCaptured = [this](QPointF point, int number) { emit blobMeasurementCaptured(point, number); };
    c.calibrationFitDetails = [this](int n, double radius, double stdDev) {
        emit calibrationFitDetails(n, radius, stdDev);
    };
    c.calibrationQualityDetails = [this](double sigma, double gap, int order, double amplitude) {
        emit calibrationQualityDetails(sigma, gap, order, amplitude);
    };
    c.calibrationCompleted = [this](QPointF center) { emit calibrationCompleted(center); };
    c.errorOccurred = [this](const QString& message) { emit errorOccurred(message); };
    return c;
}

FramePipelineCallbacks CameraController::pipelineCallbacks()
{
    // Called on the worker thread; the signals reach the GUI thread queued.
    FramePipelineCallbacks c;
    c.frameReady = [this](const QImage& image) { handOver(&image, nullptr); };
    c.frameInfoChanged = [this](const QString& info) { handOver(nullptr, &info); };
    c.actualResolutionChanged = [this](int width, int height) { emit actualResolutionChanged(width, height); };
    c.analyseFrame = [this](cv::Mat& bgr, const AppSettings& settings) {
        CalibrationFrameParams params;
        params.detector = settings.blob.toOpenCvParams();
        params.effectiveCenter = effectiveCenter(settings.camera);
        params.measureFrames = settings.calibrationMeasureFrames;
        m_calibration.processFrame(bgr, params);
    };
    c.sweepActive = [this] { return m_sweep.active(); };
    c.measureSharpness = [this](const cv::Mat& bgr, std::uint64_t stamp) { m_sweep.measureSharpness(bgr, stamp); };
    return c;
}

void CameraController::handOver(const QImage* picture, const QString* info)
{
    bool post = false;
    {
        std::lock_guard lock(m_handOverMutex);
        if (picture) {
            m_handOverPicture = *picture;
            m_handOverHasPicture = true;
        }
        if (info) {
            m_handOverInfo = *info;
            m_handOverHasInfo = true;
        }
        post = !std::exchange(m_handOverPosted, true);
    }
    if (post)
        QMetaObject::invokeMethod(this, &CameraController::deliverPublished, Qt::QueuedConnection);
}

void CameraController::relaySinkFrame(const QVideoFrame& frame)
{
    // The sink's clearing at a stop is no frame; it must not push out one that waits.
    if (!frame.isValid())
        return;
    bool post = false;
    {
        std::lock_guard lock(m_sinkFrameMutex);
        m_sinkFrame = frame;
        m_sinkFrameGeneration = m_cameraGeneration.load();
        post = !std::exchange(m_sinkFramePosted, true);
    }
    if (post)
        QMetaObject::invokeMethod(this, &CameraController::takeSinkFrame, Qt::QueuedConnection);
}

void CameraController::takeSinkFrame()
{
    QVideoFrame frame;
    quint64 generation = 0;
    {
        std::lock_guard lock(m_sinkFrameMutex);
        m_sinkFramePosted = false;
        frame = std::exchange(m_sinkFrame, QVideoFrame());
        generation = m_sinkFrameGeneration;
    }
    // A frame that came before the camera was last opened belongs to the opening before.
    if (generation != m_cameraGeneration.load())
        return;
    onVideoFrame(frame);
}

void CameraController::clearHandOver()
{
    std::lock_guard lock(m_handOverMutex);
    m_handOverPicture = QImage();
    m_handOverHasPicture = false;
    m_handOverHasInfo = false;
}

void CameraController::deliverPublished()
{
    QImage picture;
    QString info;
    bool hasPicture = false;
    bool hasInfo = false;
    {
        std::lock_guard lock(m_handOverMutex);
        m_handOverPosted = false;
        picture = std::exchange(m_handOverPicture, QImage());
        info = m_handOverInfo;
        hasPicture = std::exchange(m_handOverHasPicture, false);
        hasInfo = std::exchange(m_handOverHasInfo, false);
    }
    if (hasInfo)
        emit frameInfoChanged(info);
    if (!hasPicture)
        return;
    if (m_camera)
        noteShown();
    emit frameReady(picture);
}

void CameraController::checkFrameFlow()
{
    const bool measuring = m_calibration.measuring();
    const bool active = m_camera && m_camera->isActive();
    if (!m_camera && !measuring) {
        m_frameWatch.stop();
        m_lastLookMs = -1;
        return;
    }
    const qint64 now = m_clock.elapsed();
    // A look that comes late shows that this thread was held: the frames it did not take in
    // the meantime are no silence of the camera's.
    const qint64 sinceLook = m_lastLookMs >= 0 ? now - m_lastLookMs : 0;
    m_lastLookMs = now;
    const qint64 lookMs = m_frameWatch.interval();
    const bool lookLate = sinceLook >= std::max<qint64>(FrameCadence::stillFloorMs, 4 * lookMs);
    m_watchedSilenceMs += std::min(sinceLook, 2 * lookMs);
    // Frames that left the camera, or reached the preview's sink, since the last one this
    // thread took wait for it in the path.
    const bool framesWaiting = previewSinkFrames() != m_sinkFramesTaken || previewOutputFrames() != m_outputFramesTaken;
    if (m_camera)
        changeCadence([&] { m_cadence.check(now, framesWaiting || lookLate); });
    if (m_camera && m_reviveDue && m_sinceLost.elapsed() >= m_reviveWaitMs) {
        changeCadence([this] { m_cadence.noteStall(); });
        ++m_stallRebuilds;
        rebuildCameraPath();
        return;
    }
    // An opening that has shown its picture for as long as the longest wait holds: the camera
    // no longer counts as one that keeps letting go.
    if (m_lostReports > 0 && m_sinceShown.isValid() && m_sinceShown.elapsed() >= backOffMs(kMaxStallDoublings)) {
        m_lostReports = 0;
        setFlag(m_cameraLostRepeatedly, false, &CameraController::cameraLostRepeatedlyChanged);
    }
    if (!m_sinceFrame.isValid())
        return;
    const qint64 silentMs = m_sinceFrame.elapsed();
    // Only a silence the watch saw in time, with no frame waiting, is a camera that gives nothing.
    const bool cameraSilent = !framesWaiting && m_watchedSilenceMs >= stallLimitMs();
    // A measurement waits the limit itself, however long the wait between set-ups has grown;
    // frames that come late are measured as they come.
    if (measuring && silentMs >= stallLimitMs() && cameraSilent && m_calibration.abandonMeasurement()) {
        qWarning().noquote() << QStringLiteral("[Calibration] Messung abgebrochen: seit %1 ms kein Bild").arg(silentMs);
        emit measurementFailed(QString::fromUtf8(noFramesText));
    }
    const qint64 limit = stallLimitMs() << std::min(m_stallRebuilds, kMaxStallDoublings);
    // A camera that let go waits for its reopening above, not for a set-up of its path here.
    if (!m_camera || m_reviveDue || silentMs < limit)
        return;
    const quint64 sinkFrames = previewSinkFrames();
    const quint64 atSink = sinkFrames - std::exchange(m_sinkFramesSeen, sinkFrames);
    // Frames that leave the camera but never reach the sink do not keep the path: a sink that
    // takes nothing is what a new path mends.
    if (active && atSink > 0) {
        // The camera delivers and its frames reach the preview's sink, where they wait for this
        // thread to take them: a new path would bring them no sooner, and would cost seconds.
        qWarning().noquote() << QStringLiteral("[camera] Seit %1 ms kein Bild angekommen, obwohl %2 Bilder die Vorschau "
                                               "erreichten: die Kamera liefert, der Kamerapfad bleibt")
                                    .arg(silentMs)
                                    .arg(atSink);
        changeCadence([this] { m_cadence.noteFramesWaiting(); });
    } else if (m_watchedSilenceMs < limit) {
        // This thread was held for part of the silence: the camera has not been watched for
        // the limit yet, and a set-up of its path for the machine's delay would cost seconds.
        return;
    } else {
        // A camera that never became active again after a set-up is set up once more as well.
        qWarning().noquote()
            << QStringLiteral("[camera] Seit %1 ms kein Bild, obwohl die Kamera laeuft: Kamerapfad wird neu aufgebaut")
                   .arg(silentMs);
        setFramesMissing(true);
        changeCadence([this] { m_cadence.noteStall(); });
        ++m_stallRebuilds;
        rebuildCameraPath();
    }
    restartSilence();
}

qint64 CameraController::stallLimitMs() const
{
    return m_frameStallLimitMs + qint64(std::ceil(m_cadence.expectedIntervalMs() * kStallIntervals));
}

qint64 CameraController::backOffMs(int doublings) const
{
    return stallLimitMs() << std::clamp(doublings, 0, kMaxStallDoublings);
}

void CameraController::noteExposure()
{
    const bool qtManual =
        m_camera && m_camera->supportedFeatures().testFlag(QCamera::Feature::ManualExposureTime);
    m_cadence.setExposureMs(exposureTimeMs(m_settings.camera.captureTimeMs, m_hardwareExposure, qtManual));
}

double CameraController::exposureTimeMs(int captureTime, const CameraPropertyRange& hardwareExposure,
                                        bool qtManualExposure)
{
    if (hardwareExposure.supported) {
        // At the range's lowest value a camera that can choose its exposure chooses it itself.
        if (hardwareExposure.canAuto && captureTime <= hardwareExposure.min)
            return 0.0;
        // The hardware control counts in units of 100 µs.
        return std::max(0, captureTime) * 0.1;
    }
    if (!qtManualExposure)
        return 0.0;
    // As applyQtProperties sets it: 2^-8 s to 1 s over the steps -6 to 6.
    const double e = std::clamp(captureTime, -6, 6);
    return 1000.0 * std::pow(2.0, ((e + 6.0) / 12.0) * 8.0 - 8.0);
}

void CameraController::restartSilence()
{
    m_sinceFrame.start();
    m_watchedSilenceMs = 0;
}

void CameraController::noteFrame(const QVideoFrame& frame)
{
    restartSilence();
    const quint64 sinkFrames = previewSinkFrames();
    const quint64 outputFrames = previewOutputFrames();
    m_sinkFramesSeen = sinkFrames;
    // The frames the camera gave since the last one taken; the path kept only the newest.
    const quint64 given = std::max(sinkFrames - std::exchange(m_sinkFramesTaken, sinkFrames),
                                   outputFrames - std::exchange(m_outputFramesTaken, outputFrames));
    const auto framesSince = int(std::min<quint64>(given, 1000));
    m_staleFrameSize = QSize();
    // The frame's own time (µs on the camera path's clock), when the camera took it.
    const qint64 cameraMs = frame.startTime() >= 0 ? frame.startTime() / 1000 : -1;
    changeCadence([&] { m_cadence.noteFrame(m_clock.elapsed(), cameraMs, framesSince); });
    // A camera that delivers in bursts between stalls keeps the longer wait between set-ups;
    // it stays unsteady, and says so, after the first frame of each new path.
    if (!m_cadence.unsteady())
        m_stallRebuilds = 0;
}

void CameraController::noteShown()
{
    // A picture of the opening the camera let go of, still on its way when it went, is no sign
    // that the camera delivers again: it stays let go until its new opening.
    if (m_reviveDue)
        return;
    // The opening's first picture ends what was said while it was awaited, not before the
    // window has it: a frame the worker has not turned into a picture yet is not seen.
    if (m_framesMissing || m_cameraLost)
        qInfo().noquote() << "[camera] Die Kamera liefert wieder Bilder";
    if (m_pictureAwaited)
        m_sinceShown.start();
    setFramesMissing(false);
    setFlag(m_cameraLost, false, &CameraController::cameraLostChanged);
    setFlag(m_pictureAwaited, false, &CameraController::pictureAwaitedChanged);
}

void CameraController::setFramesMissing(bool missing)
{
    setFlag(m_framesMissing, missing, &CameraController::framesMissingChanged);
}

void CameraController::setFlag(bool& flag, bool value, void (CameraController::*changed)(bool))
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*changed)(value);
}

void CameraController::rebuildCameraPath()
{
    QCamera* replaced = m_camera;
    disconnect(replaced, nullptr, this, nullptr);
    replaced->setActive(false);
    m_captureSession.setCamera(nullptr);
    // The preview's own elements are set up again too: their state may be what holds the frames.
    m_captureSession.setVideoSink(nullptr);
    m_captureSession.setVideoSink(m_videoSink);
    beginOpening(false);
    attachCamera(new QCamera(replaced->cameraDevice(), this));
    replaced->deleteLater();
}

void CameraController::startCalibration(int positions)
{
    // Nothing taken before the start may still be shown or analysed: neither the frame in the
    // worker's mailbox nor the picture that waits for the window.
    m_pipeline.discardQueued();
    clearHandOver();
    m_calibration.start(positions);
}

void CameraController::cancelCalibration()
{
    m_calibration.cancel();
}

void CameraController::measureCurrentPosition()
{
    m_calibration.measure(m_settings.calibrationMeasureFrames);
    if (!m_calibration.measuring())
        return;
    // The measurement waits for frames only as long as the camera path may go without them.
    if (!m_sinceFrame.isValid() || m_sinceFrame.elapsed() >= stallLimitMs())
        restartSilence();
    m_frameWatch.start();
}

QPointF CameraController::effectiveCenter(const CameraSettings& camera)
{
    QPointF center(camera.centerX, camera.centerY);
    if (camera.centerOffsetEnabled)
        center += QPointF(camera.centerOffsetX, camera.centerOffsetY);
    return center;
}

void CameraController::startFocusSweep(double x, double y)
{
    if (m_sweep.active())
        return;
    m_sweepSavedCamera = m_settings.camera;
    m_sweep.start(x, y, m_settings.camera.focusValue,
                  QSize(m_settings.camera.cameraResolutionX, m_settings.camera.cameraResolutionY));
    if (m_sweep.active())
        m_sweepTimer.start();
}

void CameraController::cancelFocusSweep()
{
    m_sweep.cancel();
    m_sweepTimer.stop();
}

void CameraController::applyFocusRaw(int value)
{
    if (!m_camera)
        return;
    m_camera->setFocusMode(QCamera::FocusModeManual);
    CameraSettings camera = m_sweepSavedCamera;
    camera.focusValue = value;
    const int range = m_sweepSavedCamera.focusRangeMax > 0 ? m_sweepSavedCamera.focusRangeMax : 100;
    const float distance = std::clamp(float(value) / float(range), 0.0f, 1.0f);
    if (!m_controlWriter) {
        m_camera->setFocusDistance(distance);
        return;
    }
    m_controlWriter->submit(camera, [this, session = m_cameraSession, distance] {
        QMetaObject::invokeMethod(
            this,
            [this, session, distance] {
                if (session == m_cameraSession && m_camera)
                    m_camera->setFocusDistance(distance);
            },
            Qt::QueuedConnection);
    });
}

bool CameraController::SweepDevice::cameraActive() const
{
    return m_owner.m_camera && m_owner.m_camera->isActive();
}

FocusRange CameraController::sweepFocusRange() const
{
    const CameraSettings& camera = m_settings.camera;
    return FocusRange{camera.focusRangeMin, camera.focusRangeMax, 1, m_focusCanAuto};
}

FocusRange CameraController::SweepDevice::focusRange() const
{
    return m_owner.sweepFocusRange();
}

bool CameraController::SweepDevice::capabilitiesPending() const
{
    return m_owner.m_capabilitiesPending;
}

void CameraController::SweepDevice::setFocusValue(int value)
{
    m_owner.applyFocusRaw(value);
}

void CameraController::setFrameProbe(std::function<void(cv::Mat&)> probe)
{
    m_pipeline.setFrameProbe(std::move(probe));
}

void CameraController::setFrameStallLimit(int ms)
{
    m_frameStallLimitMs = std::max(1, ms);
    m_frameWatch.setInterval(std::clamp(ms / 4, 1, kFrameWatchMs));
}

void CameraController::setVideoInputs(std::function<QList<QCameraDevice>()> inputs)
{
    m_videoInputs = std::move(inputs);
}

} // namespace klarvis
