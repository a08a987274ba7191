// Accuracy and speed of the calibration analysis on generated discs.
//
// Accuracy: the full calibration (guidance, averaging, fit) over several trials with the pivot at
// random sub-pixel positions; the rms centre error per axis is set beside the bound that the
// measured per-point scatter allows, sigma_p * sqrt(2 / N).
// Speed: one analysed frame on one core, by stage, next to the blob detector alone on the same
// reduced picture.

#include "analysis/calibration_analysis.h"
#include "fixtures/disc_generator.h"
#include "settings/blob_settings.h"

#include <QLoggingCategory>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cmath>
#include <random>

using namespace klarvis;
using namespace klarvis::test;

namespace {

// Sizes in full-resolution pixels. The orbit plus the disc radius stays below half the picture
// height in both cases (380 + 30 = 410 of 540, 900 + 50 = 950 of 1224), so the whole disc stays in
// the picture at every angle, even with the pivot moved by half a pixel.
struct Geometry
{
    cv::Size size;
    double orbit;
    double discRadius;
};

// Any width other than 1920 gets the 3264x2448 geometry, so a new width argument needs its own
// case here.
Geometry geometryFor(int width)
{
    return width == 1920 ? Geometry{{1920, 1080}, 380.0, 30.0} : Geometry{{3264, 2448}, 900.0, 50.0};
}

constexpr double noiseSigma = 4.0;
constexpr double blurSigma = 1.0;
// Used as the count asked of measure(), as measureFrames and as the number of frames fed per
// position; the three have to agree for each position to be captured before the next one starts.
constexpr int framesPerPosition = 5;
// KLARVIS_ACCURACY_TRIALS overrides the number of calibrations per case.
int trialCount()
{
    // An unset or non-numeric variable reads as 0, so it falls back to 20 trials, as a negative
    // value does.
    const int fromEnv = qEnvironmentVariableIntValue("KLARVIS_ACCURACY_TRIALS");
    return fromEnv > 0 ? fromEnv : 20;
}

// Each trial plays a whole calibration against a known pivot and compares both the captured points
// and the fitted centre with the truth. Squared errors are summed over all trials and turned into
// rms values only after the loop.
void BM_CalibrationAccuracy(benchmark::State& state)
{
    const Geometry g = geometryFor(static_cast<int>(state.range(0)));
    const int positions = static_cast<int>(state.range(1));
    double centreSquares = 0.0;
    double pointSquares = 0.0;
    double radialSquares = 0.0;
    double worstPoint = 0.0;
    const int trials = trialCount();
    int pointCount = 0;
    int failures = 0;
    const NoiseField noise(g.size, noiseSigma, 99);
    for (auto _ : state) {
        // Fixed seeds make every run repeat the same pivots and noise seeds. The pivot offsets
        // depend on the number of positions but not on the width, so both picture sizes see the
        // same sub-pixel shifts.
        std::mt19937_64 random(4711 + positions);
        std::uniform_real_distribution<double> subPixel(-0.5, 0.5);
        std::uint64_t seed = 1;
        for (int t = 0; t < trials; ++t) {
            const cv::Point2d pivot(g.size.width / 2.0 + subPixel(random), g.size.height / 2.0 + subPixel(random));
            std::vector<QPointF> captured;
            std::optional<QPointF> centre;
            CalibrationCallbacks callbacks;
            // The callbacks write into locals of this trial; these are declared before the
            // analysis and so outlive it.
            callbacks.blobMeasurementCaptured = [&](QPointF p, int) { captured.push_back(p); };
            callbacks.calibrationCompleted = [&](QPointF c) { centre = c; };
            CalibrationAnalysis analysis(callbacks);
            CalibrationFrameParams params;
            params.detector = BlobSettings().toOpenCvParams();
            // The centre handed in is deliberately wrong by (2, -3), about 3.6 px, so the result
            // cannot simply echo the true pivot.
            params.effectiveCenter = QPointF(pivot.x + 2.0, pivot.y - 3.0);
            params.measureFrames = framesPerPosition;

            analysis.start(positions);
            std::vector<cv::Point2d> truth;
            for (int i = 0; i < positions; ++i) {
                // The disc sits exactly at the guide angle for step i. Truth is stored in the same
                // order as the captures arrive, which the comparison by index below relies on.
                const cv::Point2d blob = pointOnCircle(pivot, g.orbit, guideAngle(i, positions));
                truth.push_back(blob);
                DiscScene scene;
                scene.size = g.size;
                scene.blurSigma = blurSigma;
                const cv::Mat rendered = renderScene(scene, {{blob, g.discRadius}});
                analysis.measure(framesPerPosition);
                for (int f = 0; f < framesPerPosition; ++f) {
                    // The disc is rendered once per position, while each frame takes its own noise
                    // seed, so averaging over the frames has differing noise to reduce.
                    cv::Mat frame = noise.frame(rendered, seed++);
                    analysis.processFrame(frame, params);
                }
            }
            // A trial without a centre, or with a missing or extra capture, adds nothing to the
            // sums; it only counts as failed. The equal sizes also keep the indexing below in
            // range.
            if (!centre || captured.size() != truth.size()) {
                ++failures;
                continue;
            }
            for (std::size_t i = 0; i < truth.size(); ++i) {
                const double ex = captured[i].x() - truth[i].x;
                const double ey = captured[i].y() - truth[i].y;
                pointSquares += ex * ex + ey * ey;
                // Only the radial part of a point's error moves the fitted circle's centre.
                const double ux = (truth[i].x - pivot.x) / g.orbit;
                // (ux, uy) has length 1 because the true point lies one orbit from the pivot. At
                // angle 0 an error of (0.03, 0.04) has the radial part 0.03, so it adds 0.0009
                // here against 0.0025 to pointSquares.
                const double uy = (truth[i].y - pivot.y) / g.orbit;
                radialSquares += (ex * ux + ey * uy) * (ex * ux + ey * uy);
                worstPoint = std::max(worstPoint, std::hypot(ex, ey));
                ++pointCount;
            }
            const double cx = centre->x() - pivot.x;
            const double cy = centre->y() - pivot.y;
            centreSquares += cx * cx + cy * cy;
        }
    }
    const int fitted = trials * static_cast<int>(state.iterations()) - failures;
    // The sum holds x and y squares together, hence the 2 for a per-axis value. With nothing
    // fitted the counter shows NaN instead of a perfect-looking 0.
    const double centreRms = fitted > 0 ? std::sqrt(centreSquares / (2.0 * fitted)) : NAN;
    const double pointSigma = pointCount > 0 ? std::sqrt(pointSquares / (2.0 * pointCount)) : NAN;
    // With 8 positions the factor is sqrt(2 / 8) = 0.5, with 3 it is about 0.82.
    const double bound = pointSigma * std::sqrt(2.0 / positions);
    state.counters["centre_rms_px"] = centreRms;
    state.counters["bound_px"] = bound;
    state.counters["ratio"] = centreRms / bound;
    state.counters["point_sigma_px"] = pointSigma;
    // The radial error is a single component per point, so there is no 2 in this divisor.
    const double radialSigma = pointCount > 0 ? std::sqrt(radialSquares / pointCount) : NAN;
    state.counters["radial_sigma_px"] = radialSigma;
    state.counters["radial_bound_px"] = radialSigma * std::sqrt(2.0 / positions);
    state.counters["worst_point_px"] = worstPoint;
    state.counters["failed"] = failures;
}

// One frame with a single disc, analysed while measuring (the heaviest case).
struct SpeedScene
{
    cv::Mat frame;
    CalibrationFrameParams params;
};

// Builds the scene for a width on first use and keeps it. Callers fetch it before their timing
// loop, so rendering is not measured; references into a std::map stay valid when another width is
// added.
const SpeedScene& speedScene(int width)
{
    static std::map<int, SpeedScene> scenes;
    auto it = scenes.find(width);
    if (it == scenes.end()) {
        const Geometry g = geometryFor(width);
        const cv::Point2d pivot(g.size.width / 2.0 + 0.3, g.size.height / 2.0 - 0.2);
        DiscScene scene;
        scene.size = g.size;
        scene.blurSigma = blurSigma;
        scene.noiseSigma = noiseSigma;
        SpeedScene s;
        s.frame = drawDiscs(scene, {{pointOnCircle(pivot, g.orbit, -45.0), g.discRadius}});
        s.params.detector = BlobSettings().toOpenCvParams();
        s.params.effectiveCenter = QPointF(pivot.x, pivot.y);
        // Far more frames than a run processes, so the measurement stays open and every timed
        // frame takes the measuring path.
        s.params.measureFrames = 1000000;
        it = scenes.emplace(width, s).first;
    }
    return it->second;
}

void BM_AnalysisPath(benchmark::State& state)
{
    const SpeedScene& s = speedScene(static_cast<int>(state.range(0)));
    CalibrationAnalysis analysis;
    analysis.start(8);
    analysis.measure(s.params.measureFrames);
    cv::Mat frame;
    for (auto _ : state) {
        // processFrame works on a writable frame, so each round starts from a fresh copy of the
        // picture, made with the clock stopped.
        state.PauseTiming();
        s.frame.copyTo(frame);
        state.ResumeTiming();
        analysis.processFrame(frame, s.params);
    }
    benchmark::DoNotOptimize(frame.data);
}

void BM_DetectorAlone(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const SpeedScene& s = speedScene(width);
    cv::Mat grey;
    cv::Mat reduced;
    // Grey conversion and reduction happen once, ahead of the loop, leaving only detect() in the
    // timing.
    cv::cvtColor(s.frame, grey, cv::COLOR_BGR2GRAY);
    CalibrationAnalysis::reduceForDetection(grey, reduced);
    auto detector = cv::SimpleBlobDetector::create(s.params.detector);
    std::vector<cv::KeyPoint> keypoints;
    for (auto _ : state)
        detector->detect(reduced, keypoints);
    // Taken from the last round; it shows whether the detector really found the single disc.
    state.counters["blobs"] = static_cast<double>(keypoints.size());
}

// The same work as the analysis path, each stage timed on its own; the hand-over is what the path
// adds around them (marks, guidance, averaging and the result callbacks).
void BM_AnalysisStages(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int width = static_cast<int>(state.range(0));
    const SpeedScene& s = speedScene(width);
    auto detector = cv::SimpleBlobDetector::create(s.params.detector);
    CalibrationAnalysis analysis;
    analysis.start(8);
    analysis.measure(s.params.measureFrames);
    double grey = 0, reduce = 0, detect = 0, refine = 0, whole = 0;
    cv::Mat frame;
    for (auto _ : state) {
        // The copy lies before t0: it counts in the benchmark's own time per iteration but in none
        // of the stage counters.
        s.frame.copyTo(frame);
        const auto t0 = Clock::now();
        cv::Mat g;
        cv::cvtColor(frame, g, cv::COLOR_BGR2GRAY);
        const auto t1 = Clock::now();
        cv::Mat reduced;
        const double scale = CalibrationAnalysis::reduceForDetection(g, reduced);
        const auto t2 = Clock::now();
        std::vector<cv::KeyPoint> keypoints;
        detector->detect(reduced, keypoints);
        const auto t3 = Clock::now();
        // front() on an empty list is undefined, so a frame without a blob skips refinement and
        // its refine time is close to zero.
        if (!keypoints.empty()) {
            const cv::KeyPoint& k = keypoints.front();
            benchmark::DoNotOptimize(
                CalibrationAnalysis::refineBlobPosition(g,
                                                        {CalibrationAnalysis::toFullResolution(k.pt.x, scale),
                                                         CalibrationAnalysis::toFullResolution(k.pt.y, scale)},
                                                        k.size / scale));
        }
        const auto t4 = Clock::now();
        // Runs after the separate stages, which only read the frame, so they see the picture
        // before the path can change it.
        analysis.processFrame(frame, s.params);
        const auto t5 = Clock::now();
        const auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
        grey += ms(t0, t1);
        reduce += ms(t1, t2);
        detect += ms(t2, t3);
        refine += ms(t3, t4);
        whole += ms(t4, t5);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["grey_ms"] = grey / n;
    state.counters["reduce_ms"] = reduce / n;
    state.counters["detect_ms"] = detect / n;
    state.counters["refine_ms"] = refine / n;
    // Found by subtraction: a path of 10 ms with stages adding up to 8 ms leaves 2 ms. As the
    // stages and the path are separate runs, timing jitter can push a small value below zero.
    state.counters["handover_ms"] = (whole - grey - reduce - detect - refine) / n;
    state.counters["path_ms"] = whole / n;
    state.counters["path_over_detector"] = whole / detect;
}

} // namespace

// One iteration is enough, since the trials repeat inside the benchmark body; the reported time
// covers all of them, rendering and noise included.
BENCHMARK(BM_CalibrationAccuracy)
    ->ArgsProduct({{1920, 3264}, {3, 5, 8, 15}})
    ->ArgNames({"width", "positions"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_AnalysisPath)->Arg(1920)->Arg(3264)->ArgName("width")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetectorAlone)->Arg(1920)->Arg(3264)->ArgName("width")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisStages)->Arg(1920)->Arg(3264)->ArgName("width")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Keeps debug output of the default logging category from adding to the measured times.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    cv::setNumThreads(1); // one core, as the frame worker runs
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
