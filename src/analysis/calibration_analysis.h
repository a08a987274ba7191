#pragma once

#include "analysis/circle_fit.h"

#include <QPointF>
#include <QString>

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace klarvis {

// Per-frame values the analysis reads from the settings snapshot queued with the frame.
struct CalibrationFrameParams
{
    cv::SimpleBlobDetector::Params detector; // BlobSettings::toOpenCvParams() of the snapshot
    QPointF effectiveCenter;                 // centre plus offset (when on), full-resolution pixels
    int measureFrames = 30;                  // calibrationMeasureFrames; below 1 means 30
};

// Receivers of the analysis results, named after the camera controller's signals that relay them.
// Each is called on the thread that called the operation (the frame worker for processFrame);
// none may call back into the analysis. Unset members are skipped.
struct CalibrationCallbacks
{
    std::function<void(int count)> blobsDetected;
    std::function<void(int currentIndex, int total)> guideIndexChanged;
    std::function<void(bool inSector)> blobInSectorChanged;
    std::function<void(double alignment)> blobSectorAlignmentChanged;
    std::function<void(int framesDone, int framesTotal)> measureProgressChanged;
    std::function<void(QPointF point, int number)> blobMeasurementCaptured;
    std::function<void(int pointCount, double radius, double stdDev)> calibrationFitDetails;
    std::function<void(double centerSigma, double coverageGapDeg, int dominantOrder, double dominantAmp)>
        calibrationQualityDetails;
    std::function<void(QPointF center)> calibrationCompleted;
    std::function<void(QString message)> errorOccurred;
};

// Sensor-centre calibration: guides the user through the positions, measures the blob at each to
// sub-pixel precision and fits the circle after the last one.
// Threads: start, cancel, measure and markDetectorDirty on the GUI thread; processFrame on the frame
// worker. The atomics are read by both; every other field, and any multi-field change, is under
// m_mutex. The detector is touched by the worker only.
class CalibrationAnalysis
{
public:
    explicit CalibrationAnalysis(CalibrationCallbacks callbacks = {});

    // Begins a run of max(3, positions) positions; the owner drops frames queued before it.
    void start(int positions);
    // Ends any run; a later frame still reports guidance but measures nothing.
    void cancel();
    // Starts (or restarts) averaging the current position over measureFrames frames.
    void measure(int measureFrames);
    // Ends the averaging of the current position without a result (no frames came); the run
    // stays at this position, to be measured again. False when nothing was being measured.
    bool abandonMeasurement();
    // Rebuild the detector before the next frame (the blob settings changed).
    void markDetectorDirty()
    {
        m_detectorDirty = true;
    }
    // Forget the blob count last reported, so the next frame reports it again (camera stopped).
    void resetBlobCount()
    {
        m_lastBlobCount = -1;
    }

    // Analyses one full-resolution picture, 8-bit 3-channel in blue-green-red order, and draws the
    // blob marks (and on completion the centre and points) into it; size and type stay.
    // OpenCV exceptions propagate to the caller.
    void processFrame(cv::Mat& frame, const CalibrationFrameParams& params);

    bool active() const
    {
        return m_active;
    }
    bool measuring() const
    {
        return m_measuring;
    }
    int guideIndex() const
    {
        return m_guideIndex;
    }
    int totalPositions() const
    {
        return m_totalPositions;
    }
    bool blobInSector() const
    {
        return m_blobInSector;
    }
    double sectorAlignment() const
    {
        return m_sectorAlignment;
    }

    // Expected direction of position `index` of `total`, degrees, clockwise on screen.
    static double expectedAngle(int index, int total);
    // Nearest distance from the centre at which a blob counts, for a picture of that size.
    static double minimumBlobDistance(int width, int height);
    // The picture the detector sees: at most 1280 pixels wide, anti-aliased. Returns the scale s
    // of the reduction (1 when the picture is used as it is).
    static double reduceForDetection(const cv::Mat& grey, cv::Mat& reduced);
    // Keypoint coordinate found on a picture scaled by `scale` in full-resolution pixels.
    static double toFullResolution(double reduced, double scale);
    // Averaged blob position around `keypoint` (diameter `size`) on the full-resolution grey
    // picture: centroid of the dark region after Otsu thresholding, else the keypoint.
    static QPointF refineBlobPosition(const cv::Mat& grey, const cv::Point2d& keypoint, double size);

    static const char* const fitFailedText;

private:
    struct Guidance
    {
        bool inSector = false;
        double alignment = 0.0;
    };
    Guidance guide(const cv::KeyPoint& blob, const QPointF& center, int width, int height) const;
    void report(const Guidance& guidance);
    // The position, the measurements and the guidance of a run back to nothing; under m_mutex.
    void clearRun();
    void finishRun(cv::Mat& frame, int width, int height);

    CalibrationCallbacks m_callbacks;
    cv::Ptr<cv::SimpleBlobDetector> m_detector;
    // What m_detector was built from: a frame queued before a settings change still carries the
    // old values and must not settle the rebuild for the frames after it.
    cv::SimpleBlobDetector::Params m_detectorParams;
    std::atomic<bool> m_detectorDirty{true};
    std::atomic<bool> m_active{false};
    std::atomic<int> m_totalPositions{4};
    std::atomic<int> m_guideIndex{0};
    std::atomic<bool> m_blobInSector{false};
    std::atomic<double> m_sectorAlignment{0.0};
    std::atomic<bool> m_measuring{false};
    std::atomic<int> m_lastBlobCount{-1};

    std::mutex m_mutex;
    int m_measuredFrames = 0;
    double m_sumX = 0.0;
    double m_sumY = 0.0;
    std::vector<QPointF> m_measurements;
};

} // namespace klarvis
