#pragma once

#include <QSize>

#include <opencv2/core.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace klarvis {

// Focus control range of the open camera, in the device's own units.
struct FocusRange
{
    int minimum = 0;
    int maximum = 0;
    int step = 1; // the device rounds a written value to it; the sweep does not
    // The control has an automatic mode, which a value at or below the minimum switches on.
    bool canAuto = false;
};

// The camera as the sweep sees it: implemented by the camera controller over its hardware
// backend, and by a script in tests. Called on the GUI thread only.
class IFocusDevice
{
public:
    virtual ~IFocusDevice() = default;
    virtual bool cameraActive() const = 0;
    virtual FocusRange focusRange() const = 0;
    // The capability query that reports the range has not answered yet.
    virtual bool capabilitiesPending() const = 0;
    // Moves to a manual focus position; a value at or below the range minimum means automatic
    // where the control offers it.
    virtual void setFocusValue(int value) = 0;
};

// Receivers of the sweep's results, named after the camera controller's signals that relay them;
// called on the GUI thread.
struct FocusSweepCallbacks
{
    std::function<void()> focusSweepStarted;
    std::function<void(int measured, int total)> focusSweepProgress;
    std::function<void(int focusValue, int outcome)> focusSweepFinished;
};

// Tap-to-focus: drives the focus through a coarse and a fine pass and settles on the position whose
// region around the tap is sharpest.
// Threads: start, tick, cancel and stampFrame on the GUI thread; measureSharpness on the frame
// worker. m_active is atomic; the region, the stamp of the latest move and the fresh samples are
// under m_sampleMutex; everything else is GUI-thread only. Time passes only through tick(), which
// the owner calls every tickIntervalMs while active().
class FocusSweep
{
public:
    enum Outcome {
        Done = 0,         // sharpest position found and set
        NoStructure = 1,  // too little contrast; the focus went back to where it was
        NoFocusRange = 2, // the camera reports no usable focus range
        Cancelled = 3,    // cancelled, camera stopped, or no camera to sweep
        RangePending = 4, // no usable range while the capability query still runs
    };

    static constexpr int tickIntervalMs = 60;
    static constexpr int maxWaitTicks = 80;
    static constexpr int coarseCount = 12;
    static constexpr int progressTotal = 21;

    explicit FocusSweep(IFocusDevice& device, FocusSweepCallbacks callbacks = {});

    // A tap at (x, y) in full-resolution pixels, clamped into the picture by the caller.
    // currentFocus is the settings' focus value, the one restored when no position is taken.
    void start(double x, double y, int currentFocus, QSize requestedResolution);
    void tick();
    void cancel();
    bool active() const
    {
        return m_active;
    }

    // Stamp for a frame entering the pipeline now; it travels with the frame to measureSharpness,
    // which ignores frames taken before the latest focus move.
    std::uint64_t stampFrame()
    {
        return ++m_lastStamp;
    }
    // Worker thread: measures the tap region of a full-resolution blue-green-red picture.
    void measureSharpness(const cv::Mat& frame, std::uint64_t frameStamp);

    // Pure parts, shared with the tests.
    static int regionHalfSize(QSize requestedResolution);
    // The lowest position the sweep drives to: never below 1 (values below stand for automatic
    // focus), and above the minimum where the minimum itself switches automatic focus on.
    static int lowestPosition(const FocusRange& range);
    static std::optional<cv::Rect> measuringRegion(int x, int y, int half, cv::Size picture);
    // Variance of the Laplacian over the mean grey level (+1) of the region.
    static double sharpness(const cv::Mat& frame, const cv::Rect& region);
    static std::vector<int> coarsePositions(int lo, int hi);
    static std::vector<int> finePositions(int best, int lo, int hi);
    // Index of the first maximum (0 for an empty list).
    static int firstMaximum(const std::vector<double>& values);

private:
    void moveTo(int value);
    void finish(int focusValue, int outcome);

    IFocusDevice& m_device;
    FocusSweepCallbacks m_callbacks;
    std::atomic<bool> m_active{false};
    std::atomic<std::uint64_t> m_lastStamp{0};

    std::mutex m_sampleMutex;
    int m_roiX = 0;
    int m_roiY = 0;
    int m_roiHalf = 64;
    std::uint64_t m_moveStamp = 0;
    int m_freshSamples = 0;
    double m_sharpness = 0.0;

    std::vector<int> m_positions;
    std::vector<double> m_values;
    std::size_t m_stepIndex = 0;
    int m_waitTicks = 0;
    bool m_finePass = false;
    int m_rangeMin = 1;
    int m_rangeMax = 0;
    int m_savedFocus = 0;
};

} // namespace klarvis
