#pragma once

#include "analysis/calibration_analysis.h"
#include "analysis/focus_sweep.h"
#include "camera/camera_capabilities.h"
#include "camera/camera_control_writer.h"
#include "camera/frame_cadence.h"
#include "camera/frame_pipeline.h"
#include "camera/i_camera_backend.h"
#include "settings/appsettings.h"

#include <QCamera>
#include <QCameraDevice>
#include <QElapsedTimer>
#include <QImage>
#include <QMediaCaptureSession>
#include <QObject>
#include <QPointF>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <opencv2/core.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace klarvis {

// The camera session: the camera, its controls and capabilities, the calibration and the focus
// sweep; the frames go through the frame pipeline it owns. Lives on the GUI thread, where every
// public operation runs. The pipeline's worker emits the frame signals and runs the
// calibration's frame analysis and the sweep's measurement (see FramePipeline); the capability
// thread reads `backend` and a copy of the camera settings, and clears `capabilitiesPending`;
// the control writer's thread applies copies of the camera settings through `backend`; the
// sink thread runs the video sink and fills the one-frame slot (`m_sinkFrameMutex`).
class CameraController : public QObject
{
    Q_OBJECT

public:
    explicit CameraController(QObject* parent = nullptr);
    // With given hardware controls (null: none), for other platforms and for tests.
    CameraController(std::unique_ptr<ICameraBackend> backend, QObject* parent);
    ~CameraController() override;

    // (Re)opens the camera the settings name; running is reported by runningChanged.
    void startCamera();
    // Closes the camera and invalidates frames in flight; ends with runningChanged(false) when
    // a camera existed.
    void stopCamera();
    bool isRunning() const;
    // True from the moment the running camera has gone the stall limit without a frame, and its
    // path is set up again, until the new path's first frame.
    bool framesMissing() const
    {
        return m_framesMissing;
    }
    // True from each opening of the camera (a start, a new format, a set-up of its path) until
    // the opening's first frame: the camera has not shown a picture yet.
    bool pictureAwaited() const
    {
        return m_pictureAwaited;
    }
    // True while the camera delivers but its frames reach this thread late: they wait in the
    // path for it, or it was held itself, until a frame comes in time. The machine lags.
    bool framesDelayed() const
    {
        return m_cadence.delayed();
    }
    // True from the moment the multimedia backend reported the running camera inactive, though
    // the user did not stop it, until the camera opened again delivers its first frame.
    bool cameraLost() const
    {
        return m_cameraLost;
    }
    // True once the camera has let go again and again, each time soon after it was opened
    // again, until an opening of it holds, or the user stops or starts it.
    bool cameraLostRepeatedly() const
    {
        return m_cameraLostRepeatedly;
    }
    // True while the running camera's picture has had no new frame for longer than the camera's
    // own rate explains (well before the stall limit), until the next frame.
    bool pictureStill() const
    {
        return m_cadence.still();
    }
    // True from the moment the picture stood still, or the path had to be set up again, until
    // frames have come steadily for a while.
    bool framesUnsteady() const
    {
        return m_cadence.unsteady();
    }

    void setSettings(const AppSettings& settings);
    AppSettings settingsSnapshot() const
    {
        return m_settings;
    }
    // The last published preview (any thread).
    QImage lastFrameSnapshot() const;
    // True while a capability query of the current start has not delivered.
    bool capabilitiesPending() const
    {
        return m_capabilitiesPending;
    }

    static void applyColorAdjustments(cv::Mat& bgr, const CameraSettings& camera);
    // The exposure the settings ask of the camera, in ms, through its hardware control where
    // that exists (its range as the capabilities reported it) or else Qt's manual exposure
    // time; 0 where the camera chooses it itself or nothing sets it.
    static double exposureTimeMs(int captureTime, const CameraPropertyRange& hardwareExposure,
                                 bool qtManualExposure);

    // Calibration: the user turns the camera through the positions; the worker measures the blob.
    void startCalibration(int positions);
    void cancelCalibration();
    void measureCurrentPosition();
    bool calibrationActive() const
    {
        return m_calibration.active();
    }
    // Centre plus offset when the offset is switched on, in sensor pixels.
    static QPointF effectiveCenter(const CameraSettings& camera);

    // Tap-to-focus: (x, y) in full-resolution pixels, clamped into the picture by the caller.
    void startFocusSweep(double x, double y);
    void cancelFocusSweep();
    bool focusSweepActive() const
    {
        return m_sweep.active();
    }
    // Moves the focus to a raw device value, with the other camera values as at sweep start.
    void applyFocusRaw(int value);
    // The focus range the sweep drives: the settings' range, and whether the running camera's
    // focus control has an automatic mode (as its capabilities reported).
    FocusRange sweepFocusRange() const;

    // Test seam: called on the worker with every adjusted working copy before it is published.
    void setFrameProbe(std::function<void(cv::Mat&)> probe);
    // Test seam: the cameras a start chooses from, instead of the machine's.
    void setVideoInputs(std::function<QList<QCameraDevice>()> inputs);
    // Test seam: how long no frame may come before the camera path is set up again and a
    // measurement fails.
    void setFrameStallLimit(int ms);

signals:
    void frameReady(const QImage& image);
    void frameInfoChanged(const QString& info);
    void actualResolutionChanged(int width, int height);
    void statusChanged(const QString& status);
    void runningChanged(bool running);
    void blobsDetected(int count);
    void blobMeasurementCaptured(QPointF point, int number);
    void calibrationCompleted(QPointF center);
    void measureProgressChanged(int framesDone, int framesTotal);
    void calibrationFitDetails(int pointCount, double radius, double stdDev);
    void calibrationQualityDetails(double centerSigma, double coverageGapDeg, int dominantOrder, double dominantAmp);
    // The German source text, untranslated: the window translates it in this class's context
    // when it shows it, so it follows a later language switch.
    void errorOccurred(const QString& message);
    // A measurement ended because no frame came; the reason is the German source text,
    // untranslated like errorOccurred's.
    void measurementFailed(const QString& reason);
    void framesMissingChanged(bool missing);
    void pictureAwaitedChanged(bool awaited);
    void framesDelayedChanged(bool delayed);
    void cameraLostChanged(bool lost);
    void cameraLostRepeatedlyChanged(bool repeatedly);
    void pictureStillChanged(bool still);
    void framesUnsteadyChanged(bool unsteady);
    void focusRangeDetected(int minValue, int maxValue);
    void focusSweepStarted();
    void focusSweepProgress(int measured, int total);
    void focusSweepFinished(int focusValue, int outcome);
    void guideIndexChanged(int currentIndex, int total);
    void blobInSectorChanged(bool inSector);
    void blobSectorAlignmentChanged(double alignment);
    void cameraCapabilitiesDetected(const klarvis::CameraCapabilities& caps);

public slots:
    void onVideoFrame(const QVideoFrame& frame);

private slots:
    void deliverPublished();
    void checkFrameFlow();
    void handleCameraActive(bool active);
    void handleCameraError(QCamera::Error error, const QString& errorString);

private:
    // The sweep reaches the camera through this view of the controller.
    class SweepDevice : public IFocusDevice
    {
    public:
        explicit SweepDevice(CameraController& owner)
            : m_owner(owner)
        { }
        bool cameraActive() const override;
        FocusRange focusRange() const override;
        bool capabilitiesPending() const override;
        void setFocusValue(int value) override;

    private:
        CameraController& m_owner;
    };

    // Takes the new camera into the session (replacing the one there), with its format, and starts it.
    void attachCamera(QCamera* camera);
    void applyFormat();
    void applyProperties();
    void applyQtProperties();
    void dropCamera();
    void startCapabilityQuery();
    void runCapabilityQuery(const CameraSettings& camera, quint64 session);
    void deliverCapabilities(const CameraCapabilities& caps, quint64 session);

    CalibrationCallbacks calibrationCallbacks();
    FramePipelineCallbacks pipelineCallbacks();
    // Worker: keeps the newest published picture or frame text for the GUI thread, which one
    // notification at a time fetches it; whatever it has not fetched yet is replaced.
    void handOver(const QImage* picture, const QString* info);
    // Sink thread: keeps the newest frame of the sink for the GUI thread, which takes it with
    // takeSinkFrame, one notification at a time.
    void relaySinkFrame(const QVideoFrame& frame);
    void takeSinkFrame();
    void clearHandOver();
    void rebuildCameraPath();
    // A new opening of the camera is a start: frames of the one before are no longer taken, and
    // the picture is awaited. `newFormat`: the pace of the opening before tells nothing.
    void beginOpening(bool newFormat);
    // The stall limit as this camera's pace and exposure stretch it, before any doubling.
    qint64 stallLimitMs() const;
    // The wait before a set-up of the camera path after `doublings` set-ups that did not hold:
    // the stall limit, doubled up to four times it.
    qint64 backOffMs(int doublings) const;
    void noteExposure();
    void noteFrame(const QVideoFrame& frame);
    // The time without a frame starts again, as the watch sees it too.
    void restartSilence();
    // A picture of the running camera reached the window.
    void noteShown();
    void setFramesMissing(bool missing);
    void setFlag(bool& flag, bool value, void (CameraController::*changed)(bool));
    // Runs `change` on the cadence and reports what it changed.
    template <typename Change>
    void changeCadence(Change change);

    QMediaCaptureSession m_captureSession;
    QCamera* m_camera = nullptr;
    // The preview's sink lives on a thread of its own. The multimedia backend's sink hands every
    // frame to the thread of the video sink and waits for it to take the frame (300 ms at most,
    // then the frame is lost) and, at each start of the path, to set up (1 s, then the start
    // fails and the camera stops sending); a GUI thread busy drawing the window on a loaded
    // machine missed both, and the picture stood still under "camera connected". The newest
    // frame waits for the GUI thread in a one-frame slot (m_sinkFrameMutex).
    QThread m_sinkThread;
    QVideoSink* m_videoSink = nullptr;
    std::mutex m_sinkFrameMutex;
    QVideoFrame m_sinkFrame;
    quint64 m_sinkFrameGeneration = 0;
    bool m_sinkFramePosted = false;
    // Counts the openings of the camera (GUI thread writes, the sink thread reads): a frame in
    // the slot of an earlier opening is dropped, not shown as the new opening's first.
    std::atomic<quint64> m_cameraGeneration{0};
    // The size of the frames of the opening before a change of format: until the new format's
    // first frame, a late frame of that size belongs to the opening before (invalid: none).
    QSize m_staleFrameSize;
    QSize m_lastFrameSize;
    // The frame size of the format the current opening asked for.
    QSize m_formatSize;
    std::unique_ptr<ICameraBackend> m_backend;
    // Writes the hardware controls off the GUI thread; declared after the backend, so it ends first.
    std::unique_ptr<CameraControlWriter> m_controlWriter;
    AppSettings m_settings;
    std::function<QList<QCameraDevice>()> m_videoInputs;

    // Capability query of the current start; `m_cameraSession` tells its result from a late one.
    bool m_capabilityQueryStarted = false;
    std::atomic<bool> m_capabilitiesPending{false};
    bool m_focusCanAuto = false;
    quint64 m_cameraSession = 0;
    std::thread m_capabilityThread;

    // Calibration state lives in the analysis under its own mutex; it runs on the worker.
    CalibrationAnalysis m_calibration;
    // The sweep's lists and timer are GUI-thread state; the worker only measures sharpness.
    SweepDevice m_sweepDevice{*this};
    FocusSweep m_sweep;
    QTimer m_sweepTimer;
    CameraSettings m_sweepSavedCamera;

    // The newest frame wins between the worker and the window: a slow GUI thread finds one
    // picture waiting, never a queue of them.
    std::mutex m_handOverMutex;
    QImage m_handOverPicture;
    QString m_handOverInfo;
    bool m_handOverHasPicture = false;
    bool m_handOverHasInfo = false;
    bool m_handOverPosted = false;

    // Frames that stop coming while the camera is active (GUI thread).
    QTimer m_frameWatch;
    QElapsedTimer m_sinceFrame;
    int m_frameStallLimitMs = 5000;
    int m_stallRebuilds = 0;
    // The preview sink's frame count when a frame last came (or the flow was last looked at):
    // frames that reach the sink while none comes here wait for this thread, not for the camera.
    quint64 m_sinkFramesSeen = 0;
    // The preview's frame counts at the last frame this thread took.
    quint64 m_sinkFramesTaken = 0;
    quint64 m_outputFramesTaken = 0;
    // The silence as the watch saw it: a look that came late adds no more than two of its
    // intervals, since the thread that missed the frames was held, not the camera.
    qint64 m_watchedSilenceMs = 0;
    qint64 m_lastLookMs = -1;
    bool m_framesMissing = false;
    bool m_pictureAwaited = false;
    bool m_cameraLost = false;
    // The camera was reported inactive and is opened again once `m_reviveWaitMs` have passed
    // since the report (`m_sinceLost`).
    bool m_reviveDue = false;
    QElapsedTimer m_sinceLost;
    qint64 m_reviveWaitMs = 0;
    // Reports in a row that the camera let go, none after an opening that held; from the
    // second on, each waits longer before the camera is opened again, as after a stall.
    int m_lostReports = 0;
    bool m_cameraLostRepeatedly = false;
    // Since the current opening's first picture reached the window (invalid before it).
    QElapsedTimer m_sinceShown;
    // The hardware exposure control as the running camera's capabilities reported it.
    CameraPropertyRange m_hardwareExposure;
    // Whether the picture keeps moving, on the clock below.
    FrameCadence m_cadence;
    QElapsedTimer m_clock;

    // Declared last: its worker reads the calibration and the sweep, so it ends before them.
    FramePipeline m_pipeline;
};

} // namespace klarvis
