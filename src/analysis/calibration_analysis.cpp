/*
 * Leads a blob through positions around a centre, averages its place at each one and fits a circle
 * through the averages. start opens a run and measure begins averaging at the current position.
 * processFrame then works picture by picture: it detects on a reduced copy, reports guidance,
 * draws marks, refines on the full picture and adds to the sums. A position with enough frames is
 * stored, and averaging stops until measure is called again; the last position leads to finishRun.
 * The mutex guards the sums and the run's changes, while guidance reads atomics without it.
 */
#include "analysis/calibration_analysis.h"

#include <QCoreApplication>
#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace klarvis {

namespace {

constexpr int maxDetectionWidth = 1280;
// Measured to each side, so a sector spans 24 degrees; with more than 15 positions (360 / 24)
// neighbouring sectors overlap.
constexpr double sectorHalfWidthDeg = 12.0;

int framesPerPosition(int requested)
{
    return requested < 1 ? 30 : requested;
}

cv::Point rounded(double x, double y)
{
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

bool sameDetectorParams(const cv::SimpleBlobDetector::Params& a, const cv::SimpleBlobDetector::Params& b)
{
    // A field missing from this list can change without the detector being rebuilt, unless
    // m_detectorDirty is set. The tuples hold references into a and b, so nothing is copied.
    const auto fields = [](const cv::SimpleBlobDetector::Params& p) {
        return std::tie(p.thresholdStep, p.minThreshold, p.maxThreshold, p.minRepeatability, p.minDistBetweenBlobs,
                        p.filterByColor, p.blobColor, p.filterByArea, p.minArea, p.maxArea, p.filterByCircularity,
                        p.minCircularity, p.maxCircularity, p.filterByInertia, p.minInertiaRatio, p.maxInertiaRatio,
                        p.filterByConvexity, p.minConvexity, p.maxConvexity);
    };
    return fields(a) == fields(b);
}

template <typename F, typename... Args>
void call(const F& callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace

// QT_TRANSLATE_NOOP only marks the text for the translation tools; finishRun passes it on
// untranslated, so a receiver has to look it up under this same context.
const char* const CalibrationAnalysis::fitFailedText =
    QT_TRANSLATE_NOOP("klarvis::CameraController", "Kalibrierungszentrum konnte nicht berechnet werden.");

CalibrationAnalysis::CalibrationAnalysis(CalibrationCallbacks callbacks)
    : m_callbacks(std::move(callbacks))
{ }

// The picture's y axis points down, so of 4 positions index 0 is at -45 (upper right), 1 at -135
// (upper left) and 3 at -315. The values are not wrapped; guide does that.
double CalibrationAnalysis::expectedAngle(int index, int total)
{
    return -45.0 - (360.0 / std::max(3, total)) * index;
}

// 5 % of the shorter side with a floor of 20: 1920 x 1080 gives 54 pixels, 320 x 240 gives 20.
// finishRun also uses it as the smallest radius it accepts.
double CalibrationAnalysis::minimumBlobDistance(int width, int height)
{
    return std::max(20.0, 0.05 * std::min(width, height));
}

// With scale 0.5, reduced pixel 0 covers full pixels 0 and 1, and the result is (0 + 0.5) / 0.5 -
// 0.5 = 0.5, midway between their centres. Dividing by the scale alone would give 0.
double CalibrationAnalysis::toFullResolution(double reduced, double scale)
{
    // Pixel centres sit at +0.5 of their cell in both pictures; scaling the cell edges keeps them so.
    return (reduced + 0.5) / scale - 0.5;
}

double CalibrationAnalysis::reduceForDetection(const cv::Mat& grey, cv::Mat& reduced)
{
    const int width = grey.cols;
    const int height = grey.rows;
    if (width <= maxDetectionWidth) {
        // Shares the pixels with grey instead of copying them, so drawing on reduced would change
        // grey too.
        reduced = grey;
        return 1.0;
    }
    const double scale = static_cast<double>(maxDetectionWidth) / width;
    if (width >= 2 * maxDetectionWidth && width % 2 == 0 && height % 2 == 0) {
        // Area reduction by a non-integer factor costs half the detector's time on large pictures;
        // an exact 2 x 2 average first and a linear step of at most 2 then keep the anti-aliasing
        // at a fraction of the cost, with the same pixel-centre geometry.
        cv::Mat half;
        // 3840 x 2160 becomes 1920 x 1080 here and then shrinks by 2 / 3 to 1280 x 720. The even
        // sides tested above make each output pixel the mean of exactly four.
        cv::resize(grey, half, cv::Size(width / 2, height / 2), 0, 0, cv::INTER_AREA);
        cv::resize(half, reduced, cv::Size(), 2.0 * scale, 2.0 * scale, cv::INTER_LINEAR);
    } else {
        cv::resize(grey, reduced, cv::Size(), scale, scale, cv::INTER_AREA);
    }
    return scale;
}

void CalibrationAnalysis::start(int positions)
{
    {
        // Under the lock, so a worker that is finishing a position cannot advance the new run.
        std::lock_guard lock(m_mutex);
        m_totalPositions = std::max(3, positions);
        clearRun();
        m_detectorDirty = true;
        m_active = true;
    }
    call(m_callbacks.guideIndexChanged, 0, m_totalPositions.load());
    call(m_callbacks.blobInSectorChanged, false);
    call(m_callbacks.blobSectorAlignmentChanged, 0.0);
}

void CalibrationAnalysis::cancel()
{
    {
        std::lock_guard lock(m_mutex);
        m_active = false;
        clearRun();
    }
    call(m_callbacks.measureProgressChanged, 0, 0);
    call(m_callbacks.blobInSectorChanged, false);
    call(m_callbacks.blobSectorAlignmentChanged, 0.0);
}

void CalibrationAnalysis::clearRun()
{
    m_measuring = false;
    m_guideIndex = 0;
    m_measuredFrames = 0;
    m_sumX = m_sumY = 0.0;
    m_measurements.clear();
    // No real count equals -1, so the next frame reports its count even if it did not change.
    m_lastBlobCount = -1;
    m_blobInSector = false;
    m_sectorAlignment = 0.0;
}

void CalibrationAnalysis::measure(int measureFrames)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_active)
            return;
        // A repeated call discards the frames summed so far. measureFrames only feeds the progress
        // report below; processFrame stops by the value that comes with each frame.
        m_measuredFrames = 0;
        m_sumX = m_sumY = 0.0;
        m_measuring = true;
    }
    call(m_callbacks.measureProgressChanged, 0, framesPerPosition(measureFrames));
}

bool CalibrationAnalysis::abandonMeasurement()
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_measuring)
            return false;
        m_measuring = false;
        m_measuredFrames = 0;
        m_sumX = m_sumY = 0.0;
    }
    call(m_callbacks.measureProgressChanged, 0, 0);
    return true;
}

CalibrationAnalysis::Guidance CalibrationAnalysis::guide(const cv::KeyPoint& blob, const QPointF& center, int width,
                                                         int height) const
{
    Guidance result;
    const double dx = blob.pt.x - center.x();
    const double dy = blob.pt.y - center.y();
    // Close to the centre a shift of a pixel or two swings the angle widely, so such a blob gives
    // no guidance.
    if (std::hypot(dx, dy) < minimumBlobDistance(width, height))
        return result;
    const double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    double delta = angle - expectedAngle(m_guideIndex, m_totalPositions);
    // atan2 gives -180 to 180 while expected angles go down to nearly -405: a blob at 45 degrees
    // for index 3 of 4 gives 45 + 315 = 360, wrapped to 0.
    while (delta > 180.0)
        delta -= 360.0;
    while (delta < -180.0)
        delta += 360.0;
    if (std::abs(delta) <= sectorHalfWidthDeg) {
        result.inSector = true;
        // 1 in the middle of the sector and 0 at its edge; the root keeps it high for longer: 9
        // degrees off gives sqrt(1 - 0.75) = 0.5.
        result.alignment = std::sqrt(1.0 - std::abs(delta) / sectorHalfWidthDeg);
    }
    return result;
}

void CalibrationAnalysis::report(const Guidance& guidance)
{
    if (m_blobInSector.exchange(guidance.inSector) != guidance.inSector)
        call(m_callbacks.blobInSectorChanged, guidance.inSector);
    // Compared with the value last reported, not with the last frame's, so a slow drift still gets
    // through once it adds up to more than 0.001.
    if (std::abs(guidance.alignment - m_sectorAlignment) > 0.001) {
        m_sectorAlignment = guidance.alignment;
        call(m_callbacks.blobSectorAlignmentChanged, guidance.alignment);
    }
}

QPointF CalibrationAnalysis::refineBlobPosition(const cv::Mat& grey, const cv::Point2d& keypoint, double size)
{
    const QPointF fallback(keypoint.x, keypoint.y);
    const int width = grey.cols;
    const int height = grey.rows;
    // The window reaches 0.9 diameters from the keypoint, so it holds the blob and some of its
    // surround for Otsu to separate: size 40 gives 36 pixels each way.
    const double half = std::max(12.0, 0.9 * size);
    const int x0 = std::clamp(static_cast<int>(std::floor(keypoint.x - half)), 0, width - 1);
    const int x1 = std::min(std::max(x0 + 1, static_cast<int>(std::ceil(keypoint.x + half))), width);
    const int y0 = std::clamp(static_cast<int>(std::floor(keypoint.y - half)), 0, height - 1);
    const int y1 = std::min(std::max(y0 + 1, static_cast<int>(std::ceil(keypoint.y + half))), height);
    if (x1 - x0 <= 5 || y1 - y0 <= 5)
        return fallback;

    cv::Mat mask;
    // Otsu picks the threshold itself and ignores the 0; the inverted mask makes the dark blob the
    // foreground that findContours traces.
    cv::threshold(grey(cv::Rect(x0, y0, x1 - x0, y1 - y0)), mask, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    std::vector<std::vector<cv::Point>> contours;
    // Outer contours only, so a bright reflection enclosed by the blob does not pull the centroid.
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    const cv::Point2d local(keypoint.x - x0, keypoint.y - y0);
    bool found = false;
    cv::Point2d best;
    double bestDistance = 0.0;
    for (const auto& contour : contours) {
        if (cv::contourArea(contour) < 4.0)
            continue;
        const cv::Moments m = cv::moments(contour);
        if (!(m.m00 > 0.0))
            continue;
        const cv::Point2d centroid(m.m10 / m.m00, m.m01 / m.m00);
        const double distance = std::hypot(centroid.x - local.x, centroid.y - local.y);
        if (!found || distance < bestDistance) {
            found = true;
            best = centroid;
            bestDistance = distance;
        }
    }
    if (!found)
        return fallback;
    const QPointF point(x0 + best.x, y0 + best.y);
    if (std::hypot(point.x() - keypoint.x, point.y() - keypoint.y) > half)
        return fallback;
    return point;
}

void CalibrationAnalysis::processFrame(cv::Mat& frame, const CalibrationFrameParams& params)
{
    CV_Assert(frame.type() == CV_8UC3);
    // The exchange stands first so that it runs on every frame; behind another condition the flag
    // could stay set and rebuild the detector a second time.
    if (m_detectorDirty.exchange(false) || !m_detector || !sameDetectorParams(m_detectorParams, params.detector)) {
        m_detector = cv::SimpleBlobDetector::create(params.detector);
        m_detectorParams = params.detector;
    }

    cv::Mat grey;
    cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
    const int width = grey.cols;
    const int height = grey.rows;

    cv::Mat detection;
    const double scale = reduceForDetection(grey, detection);

    std::vector<cv::KeyPoint> keypoints;
    m_detector->detect(detection, keypoints);
    if (scale < 1.0) {
        for (cv::KeyPoint& k : keypoints) {
            k.pt.x = static_cast<float>(toFullResolution(k.pt.x, scale));
            k.pt.y = static_cast<float>(toFullResolution(k.pt.y, scale));
            k.size = static_cast<float>(k.size / scale);
        }
    }

    const int count = static_cast<int>(keypoints.size());
    if (m_lastBlobCount.exchange(count) != count)
        call(m_callbacks.blobsDetected, count);

    // With no blob or several the default stays, which reports the sector as empty.
    Guidance guidance;
    if (count == 1)
        guidance = guide(keypoints.front(), params.effectiveCenter, width, height);
    report(guidance);

    if (count == 0)
        return;
    const cv::Scalar markColour = count == 1 ? cv::Scalar(0, 255, 0) : cv::Scalar(0, 0, 255);
    for (const cv::KeyPoint& k : keypoints) {
        cv::circle(frame, rounded(k.pt.x, k.pt.y), static_cast<int>(std::lround(0.55 * k.size)), markColour, 2,
                   cv::LINE_AA);
    }
    if (count > 1)
        return;

    // Held to the end, callbacks and finishRun included, so start or cancel cannot change the run
    // halfway. The mutex is not recursive: a receiver calling start, cancel or measure from here
    // would deadlock.
    std::lock_guard lock(m_mutex);
    if (!m_active || !m_measuring)
        return;

    const cv::KeyPoint& blob = keypoints.front();
    // Measured whether or not the blob is in the sector, and on grey, which was taken before the
    // marks were drawn into frame.
    const QPointF point = refineBlobPosition(grey, cv::Point2d(blob.pt.x, blob.pt.y), blob.size);
    const int total = framesPerPosition(params.measureFrames);
    ++m_measuredFrames;
    m_sumX += point.x();
    m_sumY += point.y();
    call(m_callbacks.measureProgressChanged, m_measuredFrames, total);
    if (m_measuredFrames < total)
        return;

    m_measuring = false;
    const QPointF averaged(m_sumX / m_measuredFrames, m_sumY / m_measuredFrames);
    m_measuredFrames = 0;
    m_sumX = m_sumY = 0.0;
    call(m_callbacks.measureProgressChanged, 0, 0);

    const int index = m_guideIndex;
    const int positions = m_totalPositions;
    m_measurements.push_back(averaged);
    m_guideIndex = index + 1;
    qDebug() << "[Calibration] Mess-Punkt" << index + 1 << "/" << positions << ":" << averaged.x() << ","
             << averaged.y();
    call(m_callbacks.blobMeasurementCaptured, averaged, index);
    // This frame's guidance belonged to the position just stored; the next frame judges the blob
    // against the following one.
    m_blobInSector = false;
    call(m_callbacks.blobInSectorChanged, false);
    call(m_callbacks.guideIndexChanged, index + 1, positions);

    if (index + 1 >= positions)
        finishRun(frame, width, height);
}

// Called with m_mutex held, after the last position was stored.
void CalibrationAnalysis::finishRun(cv::Mat& frame, int width, int height)
{
    m_active = false;
    m_guideIndex = 0;
    qDebug() << "[Calibration] Alle Mess-Punkte vor Center-Berechnung:";
    for (std::size_t i = 0; i < m_measurements.size(); ++i)
        qDebug() << "   " << i << ":" << m_measurements[i].x() << "," << m_measurements[i].y();

    const CircleFit fit = computeCenterFromMeasurements(m_measurements);
    // Points that all lie near one spot fit a tiny circle of noise: the camera was not turned.
    const double minimumRadius = minimumBlobDistance(width, height);
    if (fit.valid && fit.radius < minimumRadius) {
        qWarning() << "[Calibration] Kreisradius" << fit.radius << "px unter" << minimumRadius
                   << "px — Kamera wurde nicht gedreht, kein Zentrum";
    }
    // On 1920 x 1080 a radius of 30 pixels is below 54 and is rejected like an undefined fit; the
    // run is over by then and needs a new start.
    if (!fit.valid || fit.radius < minimumRadius) {
        m_measurements.clear();
        call(m_callbacks.errorOccurred, QString::fromUtf8(fitFailedText));
        return;
    }

    const FitQuality quality = computeQualityFromMeasurements(m_measurements, fit.center, fit.radius);
    const cv::Point c = rounded(fit.center.x(), fit.center.y());
    const cv::Scalar magenta(255, 0, 255);
    cv::circle(frame, c, 16, magenta, 2, cv::LINE_AA);
    cv::line(frame, c - cv::Point(24, 0), c + cv::Point(24, 0), magenta, 2, cv::LINE_AA);
    cv::line(frame, c - cv::Point(0, 24), c + cv::Point(0, 24), magenta, 2, cv::LINE_AA);
    for (const QPointF& p : m_measurements)
        cv::circle(frame, rounded(p.x(), p.y()), 8, cv::Scalar(0, 165, 255), 2, cv::LINE_AA);

    const int pointCount = static_cast<int>(m_measurements.size());
    m_measurements.clear();
    call(m_callbacks.calibrationFitDetails, pointCount, fit.radius, fit.stdDev);
    call(m_callbacks.calibrationQualityDetails, quality.centerSigma, quality.coverageGapDeg, quality.dominantOrder,
         quality.dominantAmp);
    call(m_callbacks.calibrationCompleted, fit.center);
}

} // namespace klarvis
