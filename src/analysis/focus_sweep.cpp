/*
 * Finds the sharpest focus for a spot in the picture by stepping the camera through a coarse and
 * then a fine list of positions. start prepares the list and makes the first move.
 * measureSharpness rates the frames that arrive, and tick waits for fresh ratings, stores one
 * value per position and moves on. The two sides share the region, the latest rating and the frame
 * stamps under m_sampleMutex. A sweep ends through finish or cancel, which both set a focus value
 * and report the outcome.
 */
#include "analysis/focus_sweep.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace klarvis {

FocusSweep::FocusSweep(IFocusDevice& device, FocusSweepCallbacks callbacks)
    : m_device(device)
    , m_callbacks(std::move(callbacks))
{ }

int FocusSweep::regionHalfSize(QSize requestedResolution)
{
    // Continuous at the switch, as 640 / 16 = 40; 1080 gives 67, and from 2560 on it stays at 160.
    const int shorter = std::min(requestedResolution.width(), requestedResolution.height());
    return shorter < 640 ? 40 : std::min(160, shorter / 16);
}

int FocusSweep::lowestPosition(const FocusRange& range)
{
    // With automatic focus the minimum itself is skipped, so a minimum of 0 gives 1 and 1 gives 2.
    // The test against the largest int keeps the + 1 from overflowing.
    const int manualMinimum =
        range.canAuto && range.minimum < std::numeric_limits<int>::max() ? range.minimum + 1 : range.minimum;
    return std::max(1, manualMinimum);
}

std::optional<cv::Rect> FocusSweep::measuringRegion(int x, int y, int half, cv::Size picture)
{
    // The region is cut off at the border, not shifted: x = 10 with half = 40 gives 0 to 50. A
    // point far outside collapses both ends onto one edge and yields no region.
    const int x0 = std::clamp(x - half, 0, picture.width - 1);
    const int x1 = std::clamp(x + half, 0, picture.width - 1);
    const int y0 = std::clamp(y - half, 0, picture.height - 1);
    const int y1 = std::clamp(y + half, 0, picture.height - 1);
    if (x1 - x0 <= 7 || y1 - y0 <= 7)
        return std::nullopt;
    return cv::Rect(x0, y0, x1 - x0, y1 - y0);
}

double FocusSweep::sharpness(const cv::Mat& frame, const cv::Rect& region)
{
    cv::Mat grey;
    cv::cvtColor(frame(region), grey, cv::COLOR_BGR2GRAY);
    cv::Mat laplacian;
    cv::Laplacian(grey, laplacian, CV_64F, 1, 1.0, 0.0);
    cv::Scalar mean;
    cv::Scalar deviation;
    cv::meanStdDev(laplacian, mean, deviation);
    // Variance of the Laplacian, divided by the brightness so that a lighter picture does not
    // count as sharper by itself; the + 1 avoids dividing by zero on black.
    return deviation[0] * deviation[0] / (cv::mean(grey)[0] + 1.0);
}

std::vector<int> FocusSweep::coarsePositions(int lo, int hi)
{
    // Duplicates stay in on a narrow range: tick adds coarseCount to the progress of the fine pass
    // and so relies on exactly that many coarse values.
    std::vector<int> positions;
    for (int i = 0; i < coarseCount; ++i) {
        const auto p = static_cast<int>(std::lround(i * (hi - lo) / double(coarseCount - 1))) + lo;
        positions.push_back(std::clamp(p, lo, hi));
    }
    return positions;
}

std::vector<int> FocusSweep::finePositions(int best, int lo, int hi)
{
    // For 1 to 250 and best 100, d is 249 / 11 = 22 and nine positions from 78 to 122 follow. A
    // range of 21 or less uses d = 1, where rounding repeats values and the loop keeps only best -
    // 1, best and best + 1.
    const int d = hi - lo > 21 ? (hi - lo) / 11 : 1;
    const int fineLo = std::clamp(best - d, lo, hi);
    const int fineHi = std::clamp(best + d, lo, hi);
    std::vector<int> positions;
    for (int i = 0; i <= 8; ++i) {
        const int p = std::clamp(static_cast<int>(std::lround(i * (fineHi - fineLo) * 0.125)) + fineLo, lo, hi);
        if (positions.empty() || positions.back() != p)
            positions.push_back(p);
    }
    return positions;
}

int FocusSweep::firstMaximum(const std::vector<double>& values)
{
    int best = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        // The strict comparison lets the first of equal values win.
        if (values[i] > values[static_cast<std::size_t>(best)])
            best = static_cast<int>(i);
    }
    return best;
}

void FocusSweep::start(double x, double y, int currentFocus, QSize requestedResolution)
{
    if (!m_device.cameraActive()) {
        // Nothing was swept, so nothing was found: report it as not done rather than as success.
        if (m_callbacks.focusSweepFinished)
            m_callbacks.focusSweepFinished(currentFocus, Cancelled);
        return;
    }
    if (m_active)
        return;

    const FocusRange range = m_device.focusRange();
    // Neither the sweep nor the position it settles on may switch the camera to automatic focus.
    const int lo = lowestPosition(range);
    const int hi = range.maximum;
    if (hi <= lo) {
        const bool pending = m_device.capabilitiesPending();
        qWarning() << "[FocusTap] Kein nutzbarer Fokusbereich (min=" << lo << " max=" << hi
                   << ") — Sweep abgebrochen, pending=" << pending;
        if (m_callbacks.focusSweepFinished)
            m_callbacks.focusSweepFinished(currentFocus, pending ? RangePending : NoFocusRange);
        return;
    }
    m_rangeMin = lo;
    m_rangeMax = hi;

    const int half = regionHalfSize(requestedResolution);
    const auto roiX = static_cast<int>(std::lround(x));
    const auto roiY = static_cast<int>(std::lround(y));
    {
        std::lock_guard lock(m_sampleMutex);
        m_roiX = roiX;
        m_roiY = roiY;
        m_roiHalf = half;
        // Otherwise a camera that delivers no frames would be rated with the value of an earlier
        // sweep.
        m_sharpness = 0.0;
    }
    m_savedFocus = currentFocus;
    m_positions = coarsePositions(lo, hi);
    m_values.clear();
    m_finePass = false;
    m_stepIndex = 0;
    // Set once region, positions and counters are ready, since tick and measureSharpness act on
    // it.
    m_active = true;
    qInfo().nospace() << "[FocusTap] Sweep-Start ROI=(" << roiX << "," << roiY << ") half=" << half << " range=[" << lo
                      << ".." << hi << "]";
    if (m_callbacks.focusSweepStarted)
        m_callbacks.focusSweepStarted();
    moveTo(m_positions.front());
}

void FocusSweep::moveTo(int value)
{
    m_device.setFocusValue(value);
    {
        std::lock_guard lock(m_sampleMutex);
        // Taken after the focus command, so frames stamped up to this point, including those that
        // came in during the call, do not count for the new position.
        m_moveStamp = m_lastStamp;
        m_freshSamples = 0;
    }
    m_waitTicks = 0;
}

void FocusSweep::tick()
{
    if (!m_active)
        return;
    double value = 0.0;
    {
        std::lock_guard lock(m_sampleMutex);
        // Two frames taken after the move, or the tick cap for a stalled camera (then the latest
        // value, even from before the move, is taken).
        if (m_freshSamples < 2 && m_waitTicks < maxWaitTicks) {
            ++m_waitTicks;
            return;
        }
        value = m_sharpness;
    }
    m_values.push_back(value);
    if (m_callbacks.focusSweepProgress) {
        m_callbacks.focusSweepProgress((m_finePass ? coarseCount : 0) + static_cast<int>(m_values.size()),
                                       progressTotal);
    }

    ++m_stepIndex;
    if (m_stepIndex < m_positions.size()) {
        moveTo(m_positions[m_stepIndex]);
        return;
    }

    const int best = m_positions[static_cast<std::size_t>(firstMaximum(m_values))];
    if (m_finePass) {
        finish(best, Done);
        return;
    }
    const auto [minIt, maxIt] = std::minmax_element(m_values.begin(), m_values.end());
    const double cmax = *maxIt;
    const double cmin = *minIt;
    // A nearly flat curve has no usable peak: 10 against 9 gives 0.1 and stops, 10 against 8 gives
    // 0.2 and goes on. The 1e-9 avoids 0 / 0.
    const double rel = (cmax - cmin) / (cmax + 1e-9);
    if (cmax < 0.001 || rel < 0.15) {
        qInfo().nospace() << "[FocusTap] Keine Struktur (cmax=" << cmax << " rel=" << rel << ") — Fokus unverändert.";
        finish(m_savedFocus, NoStructure);
        return;
    }
    m_positions = finePositions(best, m_rangeMin, m_rangeMax);
    m_values.clear();
    m_finePass = true;
    m_stepIndex = 0;
    moveTo(m_positions.front());
}

void FocusSweep::finish(int focusValue, int outcome)
{
    // Cleared before the callback, so a receiver that calls start from there is not turned away as
    // already active.
    m_active = false;
    m_device.setFocusValue(focusValue);
    qInfo().nospace() << "[FocusTap] Sweep-Ende focus=" << focusValue << " outcome=" << outcome;
    if (m_callbacks.focusSweepFinished)
        m_callbacks.focusSweepFinished(focusValue, outcome);
}

void FocusSweep::cancel()
{
    if (!m_active)
        return;
    m_active = false;
    m_device.setFocusValue(m_savedFocus);
    if (m_callbacks.focusSweepFinished)
        m_callbacks.focusSweepFinished(m_savedFocus, Cancelled);
}

void FocusSweep::measureSharpness(const cv::Mat& frame, std::uint64_t frameStamp)
{
    if (!m_active)
        return;
    int x = 0, y = 0, half = 0;
    {
        std::lock_guard lock(m_sampleMutex);
        if (frameStamp <= m_moveStamp)
            return;
        // Copied so that the picture is measured without holding the lock.
        x = m_roiX;
        y = m_roiY;
        half = m_roiHalf;
    }
    const auto region = measuringRegion(x, y, half, frame.size());
    // Without a region no sample ever arrives: tick runs into its cap at each position, reads the
    // 0.0 set by start and ends with NoStructure.
    if (!region)
        return;
    const double value = sharpness(frame, *region);
    std::lock_guard lock(m_sampleMutex);
    // The focus may have moved while this frame was measured; then it no longer counts.
    if (!m_active || frameStamp <= m_moveStamp)
        return;
    // Replaces the earlier sample instead of averaging, so tick gets the newest frame's value.
    m_sharpness = value;
    ++m_freshSamples;
}

} // namespace klarvis
