/*
 * Drives CalibrationAnalysis with rendered discs whose position and centre of rotation are known,
 * and checks what it reports. A test builds a scene, turns it into camera frames, feeds them
 * through processFrame and compares the callbacks logged by Recorder. The usual order is start,
 * then for a position measure followed by as many frames as were asked for; once the last position
 * is captured the centre is fitted. Further tests leave that path with wrong blob counts, a blob
 * that does not move, a restart, a cancel or changed detector settings. The mapping from the
 * reduced detection picture back to full resolution is checked separately.
 */
#include "analysis/calibration_analysis.h"
#include "fixtures/disc_generator.h"
#include "settings/blob_settings.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <opencv2/imgproc.hpp>

#include <cmath>

using namespace klarvis;
using namespace klarvis::test;

namespace {

// Records every callback as one line, and keeps the results for checks.
struct Recorder
{
    QStringList events;
    std::vector<QPointF> captured;
    std::optional<QPointF> center;
    QString error;
    // -2 is no possible count, so a check against 0 passes only if the callback really ran.
    int lastCount = -2;
    bool inSector = false;
    double alignment = 0.0;

    // The lambdas hold a pointer to this recorder, so it must outlive the analysis and must not be
    // moved. The tests declare the recorder first, which destroys it last.
    CalibrationCallbacks callbacks()
    {
        CalibrationCallbacks c;
        c.blobsDetected = [this](int n) {
            lastCount = n;
            events << QStringLiteral("blobs %1").arg(n);
        };
        c.guideIndexChanged = [this](int i, int t) { events << QStringLiteral("guide %1/%2").arg(i).arg(t); };
        c.blobInSectorChanged = [this](bool on) {
            inSector = on;
            events << QStringLiteral("inSector %1").arg(on);
        };
        c.blobSectorAlignmentChanged = [this](double a) {
            alignment = a;
            events << QStringLiteral("alignment");
        };
        c.measureProgressChanged = [this](int d, int t) { events << QStringLiteral("progress %1/%2").arg(d).arg(t); };
        c.blobMeasurementCaptured = [this](QPointF p, int n) {
            captured.push_back(p);
            events << QStringLiteral("captured %1").arg(n);
        };
        c.calibrationFitDetails = [this](int n, double, double) { events << QStringLiteral("fit %1").arg(n); };
        c.calibrationQualityDetails = [this](double, double, int, double) { events << QStringLiteral("quality"); };
        c.calibrationCompleted = [this](QPointF p) {
            center = p;
            events << QStringLiteral("completed");
        };
        c.errorOccurred = [this](QString m) {
            error = m;
            events << QStringLiteral("error");
        };
        return c;
    }
};

struct Scene
{
    cv::Size size;
    cv::Point2d pivot; // the true centre of rotation
    double orbit;      // distance of the blob from the pivot
    double discRadius;
};

// The shift of 3.4 and -2.6 is about 4.3 px long. Seen from a blob 250 px out it turns the
// direction by at most 1 degree, which leaves the blob well inside its sector.
CalibrationFrameParams paramsFor(const Scene& scene, int measureFrames = 3)
{
    CalibrationFrameParams p;
    p.detector = BlobSettings().toOpenCvParams();
    // The centre the user starts from is a few pixels off the true one.
    p.effectiveCenter = QPointF(scene.pivot.x + 3.4, scene.pivot.y - 2.6);
    p.measureFrames = measureFrames;
    return p;
}

cv::Mat sceneWith(const Scene& scene, const std::vector<cv::Point2d>& centres, double blur = 1.0)
{
    DiscScene s;
    s.size = scene.size;
    s.blurSigma = blur;
    std::vector<Disc> discs;
    for (const auto& c : centres)
        discs.push_back({c, scene.discRadius});
    return renderScene(s, discs);
}

} // namespace

// Qt Test runs the private slots in declared order; a slot ending in _data fills the table whose
// rows its namesake runs through, and initTestCase runs once before them.
class TestCalibrationAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void measuresCentreOfGeneratedDiscs_data();
    void measuresCentreOfGeneratedDiscs();
    void blobCountDecidesMeasuring_data();
    void blobCountDecidesMeasuring();
    void unmovedBlobFails();
    void sectorGuidance_data();
    void sectorGuidance();
    void startResetsRunningMeasurement();
    void cancelStopsMeasuring();
    void frameQueuedBeforeSettingsChangeKeepsNoStaleDetector();
    void measureFramesDefault();
    void reducedKeypointMapsToFullResolution_data();
    void reducedKeypointMapsToFullResolution();
};

void TestCalibrationAnalysis::initTestCase()
{
    // Turns off debug output of the default category but leaves warnings on, which
    // unmovedBlobFails waits for.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestCalibrationAnalysis::measuresCentreOfGeneratedDiscs_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("positions");
    QTest::addColumn<double>("orbit");
    QTest::addColumn<double>("discRadius");
    QTest::newRow("1920x1080, 3 positions") << 1920 << 1080 << 3 << 380.0 << 30.0;
    QTest::newRow("1920x1080, 15 positions") << 1920 << 1080 << 15 << 380.0 << 30.0;
    QTest::newRow("3264x2448, 5 positions") << 3264 << 2448 << 5 << 900.0 << 50.0;
    QTest::newRow("3264x2448, 8 positions") << 3264 << 2448 << 8 << 900.0 << 50.0;
}

void TestCalibrationAnalysis::measuresCentreOfGeneratedDiscs()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, positions);
    QFETCH(double, orbit);
    QFETCH(double, discRadius);
    // The pivot lies off the pixel grid. An answer rounded to whole pixels would miss by
    // hypot(0.37, 0.21), about 0.43 px, and fail the 0.1 px limit below.
    const Scene scene{{width, height}, {width / 2.0 + 0.37, height / 2.0 - 0.21}, orbit, discRadius};
    const CalibrationFrameParams params = paramsFor(scene);

    Recorder recorder;
    CalibrationAnalysis analysis(recorder.callbacks());
    analysis.start(positions);
    QCOMPARE(recorder.events, QStringList({"guide 0/" + QString::number(positions), "inSector 0", "alignment"}));

    std::uint64_t seed = 1;
    std::vector<cv::Point2d> truth;
    for (int i = 0; i < positions; ++i) {
        const cv::Point2d blob = pointOnCircle(scene.pivot, scene.orbit, guideAngle(i, positions));
        truth.push_back(blob);
        const cv::Mat rendered = sceneWith(scene, {blob});
        cv::Mat frame = cameraFrame(rendered, 4.0, seed++);
        analysis.processFrame(frame, params);
        QCOMPARE(recorder.lastCount, 1);
        QVERIFY2(recorder.inSector, qPrintable(QStringLiteral("position %1 not in its sector").arg(i)));
        QVERIFY(recorder.alignment > 0.5);

        // After these frames the position must be captured and the guide moved on, as the next
        // round expects its blob in the next sector.
        analysis.measure(params.measureFrames);
        for (int f = 0; f < params.measureFrames; ++f) {
            frame = cameraFrame(rendered, 4.0, seed++);
            analysis.processFrame(frame, params);
        }
        QCOMPARE(int(recorder.captured.size()), i + 1);
    }

    QVERIFY2(recorder.error.isEmpty(), qPrintable(recorder.error));
    QVERIFY(recorder.center.has_value());
    for (int i = 0; i < positions; ++i) {
        const double e = std::hypot(recorder.captured[i].x() - truth[i].x, recorder.captured[i].y() - truth[i].y);
        QVERIFY2(e < 0.15, qPrintable(QStringLiteral("point %1 off by %2 px").arg(i).arg(e)));
    }
    const double e = std::hypot(recorder.center->x() - scene.pivot.x, recorder.center->y() - scene.pivot.y);
    QVERIFY2(e < 0.1, qPrintable(QStringLiteral("centre off by %1 px").arg(e)));
    // After the last capture the analysis ends by itself: it is inactive, the guide is back at 0,
    // and the final three events show the quality reported before completion.
    QVERIFY(!analysis.active());
    QCOMPARE(analysis.guideIndex(), 0);
    QCOMPARE(recorder.events.mid(recorder.events.size() - 3),
             QStringList({"fit " + QString::number(positions), "quality", "completed"}));
}

void TestCalibrationAnalysis::blobCountDecidesMeasuring_data()
{
    QTest::addColumn<int>("blobs");
    QTest::newRow("no blob") << 0;
    QTest::newRow("two blobs") << 2;
    QTest::newRow("three blobs") << 3;
}

// Only a frame with exactly one blob is measured; the count is reported once per change, and the
// blobs are circled red when there are several.
void TestCalibrationAnalysis::blobCountDecidesMeasuring()
{
    QFETCH(int, blobs);
    const Scene scene{{1280, 720}, {640.3, 360.2}, 250.0, 25.0};
    std::vector<cv::Point2d> centres;
    for (int i = 0; i < blobs; ++i)
        centres.push_back(pointOnCircle(scene.pivot, scene.orbit, -45.0 - 120.0 * i));
    const cv::Mat rendered = sceneWith(scene, centres);

    Recorder recorder;
    CalibrationAnalysis analysis(recorder.callbacks());
    analysis.start(3);
    analysis.measure(3);
    // The events of start() and measure() are dropped so that the list below holds what the four
    // frames caused. One entry for four frames shows that an unchanged count is not repeated.
    recorder.events.clear();
    for (int f = 0; f < 4; ++f) {
        cv::Mat frame = cameraFrame(rendered, 2.0, 100 + f);
        analysis.processFrame(frame, paramsFor(scene));
        if (blobs > 1 && f == 0) {
            const cv::Point2d c = centres.front();
            // The sample lies 1.1 disc radii right of the first blob's centre, 27.5 px here, just
            // outside the disc where the ring is expected. Channels are in BGR order, so index 2
            // is red and index 1 green. processFrame has drawn into `frame` itself.
            const auto ring =
                frame.at<cv::Vec3b>(int(std::lround(c.y)), int(std::lround(c.x + 0.55 * 2 * scene.discRadius)));
            QVERIFY2(ring[2] > 200 && ring[1] < 80, "several blobs are circled red");
        }
    }
    QCOMPARE(recorder.events, QStringList({QStringLiteral("blobs %1").arg(blobs)}));
    // The measurement is still pending after these frames; they neither count nor end it.
    QVERIFY(analysis.measuring());
    QVERIFY(recorder.captured.empty());
}

void TestCalibrationAnalysis::unmovedBlobFails()
{
    const Scene scene{{1920, 1080}, {960.0, 540.0}, 380.0, 30.0};
    const cv::Point2d blob = pointOnCircle(scene.pivot, scene.orbit, -45.0);
    const cv::Mat rendered = sceneWith(scene, {blob});
    // The report stays the source text whatever language is on: the window translates it when it
    // shows it, so it follows a later switch.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/en.qm")));
    QCoreApplication::installTranslator(&english);
    // The guard takes the translator out even when a check returns early, so that later tests run
    // without it. It is declared after `english` and so runs before that object is destroyed.
    const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    Recorder recorder;
    CalibrationAnalysis analysis(recorder.callbacks());
    analysis.start(4);
    // The limit is 5 % of the shorter side, 0.05 * 1080 = 54 px. Qt Test fails the test if the
    // announced message does not come, so this line is also a check.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Calibration\\] Kreisradius .* px unter 54 px"));
    std::uint64_t seed = 7;
    for (int i = 0; i < 4; ++i) {
        analysis.measure(3);
        for (int f = 0; f < 3; ++f) {
            cv::Mat frame = cameraFrame(rendered, 4.0, seed++);
            analysis.processFrame(frame, paramsFor(scene));
        }
    }
    // The blob stays in the first sector, yet four captures are made: being outside the guided
    // sector does not block measuring. The failure comes afterwards, at the fit, and also ends the
    // calibration.
    QCOMPARE(recorder.captured.size(), std::size_t(4));
    QCOMPARE(recorder.error, QStringLiteral("Kalibrierungszentrum konnte nicht berechnet werden."));
    QVERIFY(!recorder.center);
    QVERIFY(!recorder.events.contains("fit 4"));
    QVERIFY(!analysis.active());
}

void TestCalibrationAnalysis::sectorGuidance_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("inSector");
    QTest::addColumn<double>("alignment");
    // Three positions at least: the first sector points up and right, the next 120 degrees on.
    QTest::newRow("on the line") << 0 << -45.0 << 300.0 << true << 1.0;
    // The expected alignments fit sqrt(1 - d / 12) for d degrees off the sector line: d = 6 gives
    // 0.71, d = 11 gives 0.29, and 13 is past the edge. Asking for 0 or 2 positions still gives
    // three.
    QTest::newRow("half way to the edge") << 2 << -45.0 + 6.0 << 300.0 << true << std::sqrt(0.5);
    QTest::newRow("inside the edge") << 4 << -45.0 - 11.0 << 300.0 << true << std::sqrt(1.0 / 12.0);
    QTest::newRow("outside the edge") << 4 << -45.0 + 13.0 << 300.0 << false << 0.0;
    QTest::newRow("other sector") << 3 << -165.0 << 300.0 << false << 0.0;
    QTest::newRow("too near the centre") << 4 << -45.0 << 30.0 << false << 0.0;
}

void TestCalibrationAnalysis::sectorGuidance()
{
    QFETCH(int, positions);
    QFETCH(double, angle);
    QFETCH(double, distance);
    QFETCH(bool, inSector);
    QFETCH(double, alignment);
    // 5 % of the shorter side is 36 px here, above the 20 px floor.
    const Scene scene{{1280, 720}, {640.0, 360.0}, distance, 25.0};
    CalibrationFrameParams params = paramsFor(scene);
    // paramsFor shifts the start centre, which would falsify the expected angles, so the true
    // pivot is put back.
    params.effectiveCenter = QPointF(scene.pivot.x, scene.pivot.y);
    const cv::Mat rendered = sceneWith(scene, {pointOnCircle(scene.pivot, distance, angle)}, 0.0);

    Recorder recorder;
    CalibrationAnalysis analysis(recorder.callbacks());
    analysis.start(positions);
    QCOMPARE(analysis.totalPositions(), std::max(3, positions));
    cv::Mat frame = cameraFrame(rendered, 0.0, 1);
    analysis.processFrame(frame, params);
    QCOMPARE(recorder.lastCount, 1);
    QCOMPARE(recorder.inSector, inSector);
    // Near the edge the curve is steep: at 11 degrees off, 0.03 corresponds to about 0.2 degrees,
    // or 1 px at a distance of 300.
    QVERIFY2(std::abs(recorder.alignment - alignment) < 0.03, qPrintable(QString::number(recorder.alignment)));
}

// A new start while a position is half measured begins again at the first sector with nothing
// averaged; the old frames do not count.
void TestCalibrationAnalysis::startResetsRunningMeasurement()
{
    const Scene scene{{1280, 720}, {640.0, 360.0}, 250.0, 25.0};
    const CalibrationFrameParams params = paramsFor(scene);
    const cv::Mat rendered = sceneWith(scene, {pointOnCircle(scene.pivot, scene.orbit, -45.0)});
    Recorder recorder;
    CalibrationAnalysis analysis(recorder.callbacks());
    analysis.start(4);
    analysis.measure(3);
    for (int f = 0; f < 3; ++f) {
        cv::Mat frame = cameraFrame(rendered, 2.0, f);
        analysis.processFrame(frame, params);
    }
    QCOMPARE(analysis.guideIndex(), 1);
    analysis.measure(3);
    cv::Mat frame = cameraFrame(rendered, 2.0, 10);
    analysis.processFrame(frame, params);

    analysis.start(5);
    QCOMPARE(analysis.guideIndex(), 0);
    QCOMPARE(analysis.totalPositions(), 5);
    QVERIFY(!analysis.measuring());
    recorder.events.clear();
    analysis.processFrame(frame, params);
    // The count was 1 before the restart as well, so seeing it reported again shows that start()
    // also forgets the last reported count.
    QCOMPARE(recorder.events.first(), QStringLiteral("blobs 1"));
    QVERIFY(!recorder.events.join(' ').contains("progress"));
    analysis.measure(3);
    analysis.processFrame(frame, params);
    // 2/3 here would mean that the frame from before the restart was still counted.
    QCOMPARE(recorder.events.last(), QStringLiteral("progress 1/3"));
}

void TestCalibrationAnalysis::frameQueuedBeforeSettingsChangeKeepsNoStaleDetector()
{
    const Scene scene{{1280, 720}, {640.0, 360.0}, 250.0, 25.0};
    const cv::Mat rendered = sceneWith(scene, {pointOnCircle(scene.pivot, scene.orbit, -45.0)});
    CalibrationFrameParams blind = paramsFor(scene);
    blind.detector.filterByArea = true;
    blind.detector.minArea = 1e6f; // no disc of the scene is this large
    const CalibrationFrameParams seeing = paramsFor(scene);

    Recorder recorder;
    CalibrationAnalysis analysis(recorder.callbacks());
    cv::Mat frame = cameraFrame(rendered, 2.0, 1);
    analysis.processFrame(frame, blind);
    QCOMPARE(recorder.lastCount, 0);

    // The settings change while a frame with the old values still waits in the pipeline.
    analysis.markDetectorDirty();
    frame = cameraFrame(rendered, 2.0, 2);
    // If this frame used up the dirty mark and left a detector built from the old values, the next
    // frame would stay blind. The count of 1 below shows that changed parameters take effect
    // without a second mark.
    analysis.processFrame(frame, blind);
    QCOMPARE(recorder.lastCount, 0);
    frame = cameraFrame(rendered, 2.0, 3);
    analysis.processFrame(frame, seeing);
    QCOMPARE(recorder.lastCount, 1);
}

void TestCalibrationAnalysis::cancelStopsMeasuring()
{
    const Scene scene{{1280, 720}, {640.0, 360.0}, 250.0, 25.0};
    const cv::Mat rendered = sceneWith(scene, {pointOnCircle(scene.pivot, scene.orbit, -45.0)});
    Recorder recorder;
    CalibrationAnalysis analysis(recorder.callbacks());
    analysis.start(3);
    analysis.measure(3);
    cv::Mat frame = cameraFrame(rendered, 2.0, 1);
    analysis.processFrame(frame, paramsFor(scene));
    analysis.cancel();
    QVERIFY(!analysis.active());
    recorder.events.clear();
    // A frame taken before the cancel still reports guidance but is not measured.
    analysis.processFrame(frame, paramsFor(scene));
    QCOMPARE(recorder.events, QStringList({"blobs 1", "inSector 1", "alignment"}));
    analysis.measure(3);
    // The size is still 3: measure() after a cancel is ignored and adds no event.
    QCOMPARE(recorder.events.size(), 3);
}

void TestCalibrationAnalysis::measureFramesDefault()
{
    Recorder recorder;
    CalibrationAnalysis analysis(recorder.callbacks());
    // Without a start the request is dropped silently.
    analysis.measure(5);
    QVERIFY(recorder.events.isEmpty());
    analysis.start(3);
    // Zero frames asks for the default, so progress counts to 30 instead of finishing at once.
    analysis.measure(0);
    QCOMPARE(recorder.events.last(), QStringLiteral("progress 0/30"));
}

void TestCalibrationAnalysis::reducedKeypointMapsToFullResolution_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("1920 wide") << 1920;
    QTest::newRow("3264 wide") << 3264;
    QTest::newRow("1281 wide") << 1281;
    QTest::newRow("1280 wide, unscaled") << 1280;
    QTest::newRow("4000 wide") << 4000;
}

// A blob's centroid on the picture the detector sees, mapped back, lands on the blob's
// full-resolution position (to the interpolation's own small error; mapping back with k / s alone
// would miss by half a reduced pixel less half a full one, 0.25 px at 1920 and 0.78 px at 3264).
void TestCalibrationAnalysis::reducedKeypointMapsToFullResolution()
{
    QFETCH(int, width);
    const cv::Point2d truth(width * 0.3 + 0.41, 301.77);
    DiscScene s;
    s.size = cv::Size(width, 720);
    // On a black background only the disc has weight, so the moments below give its centroid
    // directly.
    s.background = 0.0;
    s.foreground = 255.0;
    const cv::Mat full = renderScene(s, {{truth, 40.0}});
    cv::Mat reduced;
    const double scale = CalibrationAnalysis::reduceForDetection(full, reduced);
    QCOMPARE(scale, std::min(1.0, 1280.0 / width));
    QCOMPARE(reduced.cols, 1280);
    const cv::Moments m = cv::moments(reduced);
    // Pixel centres map as (k + 0.5) / s - 0.5: at 1920, s is 2/3 and k = 100 goes to 150.25, not
    // 150.
    const double x = CalibrationAnalysis::toFullResolution(m.m10 / m.m00, scale);
    const double y = CalibrationAnalysis::toFullResolution(m.m01 / m.m00, scale);
    QVERIFY2(std::hypot(x - truth.x, y - truth.y) < 0.1,
             qPrintable(QStringLiteral("%1, %2").arg(x - truth.x).arg(y - truth.y)));
}

// The guiless main still creates a QCoreApplication, which installTranslator needs. The moc file
// has to be included here because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCalibrationAnalysis)
#include "tst_calibration_analysis.moc"
