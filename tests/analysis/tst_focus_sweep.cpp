/*
 * Drives a FocusSweep without a camera or timers and checks which lens positions it visits, where
 * it settles and how it reports the end. A scripted device records each move, and synthetic
 * checkerboard pictures whose contrast depends on the current focus close the loop: the sweep
 * moves the device, the device position sets the next picture, and its sharpness steers the sweep.
 * A sweep advances only when the test calls tick(), so frames have to be stamped and measured
 * between a move and the tick that should judge it. The static helpers are checked on their own
 * against worked-out positions and regions.
 */
#include "analysis/focus_sweep.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>

using namespace klarvis;

namespace {

// Stands in for the camera control. A move takes effect at once, so the next picture already shows
// the new focus, and the order of moves stays available for the checks.
struct ScriptedDevice : IFocusDevice
{
    bool running = true;
    FocusRange range{0, 1023, 1};
    bool pending = false;
    int current = 0;
    std::vector<int> moves;
    // Moves that switched the camera to automatic focus, as the hardware control would.
    int automaticMoves = 0;

    bool cameraActive() const override
    {
        return running;
    }
    FocusRange focusRange() const override
    {
        return range;
    }
    bool capabilitiesPending() const override
    {
        return pending;
    }
    void setFocusValue(int value) override
    {
        moves.push_back(value);
        current = value;
        // At or below the minimum a control with an automatic mode leaves manual focus. With
        // minimum 1, a move to 1 counts while a move to 2 does not.
        if (range.canAuto && value <= range.minimum)
            ++automaticMoves;
    }
};

// Collects what the sweep reports, as (measured, total) and (focus value, outcome) pairs, so a
// test can check both the values and how often a callback came.
struct Results
{
    int started = 0;
    std::vector<std::pair<int, int>> progress;
    std::vector<std::pair<int, int>> finished;

    // The lambdas hold the address of this object, so it must stay in place and outlive the sweep.
    // The tests declare it before the sweep, which destroys it afterwards.
    FocusSweepCallbacks callbacks()
    {
        FocusSweepCallbacks c;
        c.focusSweepStarted = [this] { ++started; };
        c.focusSweepProgress = [this](int m, int t) { progress.emplace_back(m, t); };
        c.focusSweepFinished = [this](int v, int o) { finished.emplace_back(v, o); };
        return c;
    }
};

// A picture whose tap region is a fine checkerboard of the given contrast: its sharpness grows
// with the square of the contrast.
cv::Mat checkerboard(double contrast)
{
    cv::Mat frame(240, 320, CV_8UC3);
    for (int y = 0; y < frame.rows; ++y) {
        for (int x = 0; x < frame.cols; ++x) {
            // The squares are 2 by 2 pixels around mid-grey 128; contrast 20 gives 148 and 108.
            // Contrast 0 gives a uniform picture, and a contrast of 128 or more would be clipped
            // to the 0..255 pixel range.
            const double v = 128.0 + (((x / 2 + y / 2) % 2) ? contrast : -contrast);
            frame.at<cv::Vec3b>(y, x) = cv::Vec3b::all(cv::saturate_cast<uchar>(v));
        }
    }
    return frame;
}

using Curve = std::function<double(int focus)>;

// Runs the sweep to its end as the pipeline would: every tick brings `framesPerTick` frames taken
// at the current focus. Returns the number of ticks.
int runSweep(FocusSweep& sweep, ScriptedDevice& device, const Curve& contrast, int framesPerTick = 1)
{
    int ticks = 0;
    // The tick limit ends the loop even if the sweep never becomes inactive, so a stuck sweep
    // shows up in the checks instead of hanging the run.
    while (sweep.active() && ticks < 10000) {
        for (int f = 0; f < framesPerTick; ++f) {
            // The stamp is taken after the move that the previous tick made, which is what marks
            // the frame as fresh for the current position.
            const std::uint64_t stamp = sweep.stampFrame();
            sweep.measureSharpness(checkerboard(contrast(device.current)), stamp);
        }
        sweep.tick();
        ++ticks;
    }
    return ticks;
}

const QSize vga(640, 480);

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestFocusSweep : public QObject
{
    Q_OBJECT

private slots:
    void regionHalfSize_data();
    void regionHalfSize();
    void coarsePositions();
    void finePositions_data();
    void finePositions();
    void firstMaximumWinsTies();
    void sweepFindsSharpestPosition();
    void tiedPositionsTakeTheEarlier();
    void flatPictureKeepsFocus_data();
    void flatPictureKeepsFocus();
    void noCameraIsNotSuccess();
    void unusableRange_data();
    void unusableRange();
    void sweepsOnlyManualPositions_data();
    void sweepsOnlyManualPositions();
    void cancelRestoresFocus();
    void staleFramesWaitForTickCap();
    void tinyRegionIsNotMeasured();
};

void TestFocusSweep::regionHalfSize_data()
{
    QTest::addColumn<QSize>("resolution");
    QTest::addColumn<int>("half");
    // The expected values fit a sixteenth of the shorter side, held within 40..160: 480 / 16 = 30
    // is raised to 40, 720 / 16 = 45 and 2448 / 16 = 153 stay, and 3000 / 16 = 187.5 is cut to
    // 160.
    QTest::newRow("640x480") << QSize(640, 480) << 40;
    QTest::newRow("1280x720") << QSize(1280, 720) << 45;
    QTest::newRow("3264x2448") << QSize(3264, 2448) << 153;
    QTest::newRow("4000x3000") << QSize(4000, 3000) << 160;
}

void TestFocusSweep::regionHalfSize()
{
    QFETCH(QSize, resolution);
    QFETCH(int, half);
    QCOMPARE(FocusSweep::regionHalfSize(resolution), half);
}

void TestFocusSweep::coarsePositions()
{
    // Twelve positions spread evenly with both ends included: the spacing is 1022 / 11, about
    // 92.9, and each position is rounded by itself, so the gaps are 93 or 92 and rounding errors
    // do not add up.
    const std::vector<int> expected{1, 94, 187, 280, 373, 466, 558, 651, 744, 837, 930, 1023};
    QCOMPARE(FocusSweep::coarsePositions(1, 1023), expected);
}

void TestFocusSweep::finePositions_data()
{
    QTest::addColumn<int>("best");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<std::vector<int>>("expected");
    // Nine positions cover 92 to either side of the coarse best, 466 - 92 = 374 to 466 + 92 = 558,
    // in steps of 23.
    QTest::newRow("middle") << 466 << 1 << 1023 << std::vector<int>{374, 397, 420, 443, 466, 489, 512, 535, 558};
    // The window shrinks with the range but still reaches one step to each side. Only three whole
    // positions fit into it, and each appears once.
    QTest::newRow("small range") << 5 << 1 << 10 << std::vector<int>{4, 5, 6};
    QTest::newRow("at the upper end") << 10 << 1 << 10 << std::vector<int>{9, 10};
    // The window is cut at the lower limit, not shifted: 1..93 is still divided into eight steps,
    // now of 11.5, with halves rounded up (12.5 becomes 13).
    QTest::newRow("at the lower end") << 1 << 1 << 1023 << std::vector<int>{1, 13, 24, 36, 47, 59, 70, 82, 93};
}

void TestFocusSweep::finePositions()
{
    QFETCH(int, best);
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(std::vector<int>, expected);
    QCOMPARE(FocusSweep::finePositions(best, lo, hi), expected);
}

void TestFocusSweep::firstMaximumWinsTies()
{
    // The result is an index, not a value; on equal maxima the lower index counts, which is the
    // earlier position of the pass.
    QCOMPARE(FocusSweep::firstMaximum({1.0, 3.0, 3.0, 2.0}), 1);
    QCOMPARE(FocusSweep::firstMaximum({0.5}), 0);
    QCOMPARE(FocusSweep::firstMaximum({2.0, 2.0}), 0);
}

void TestFocusSweep::sweepFindsSharpestPosition()
{
    ScriptedDevice device;
    Results results;
    FocusSweep sweep(device, results.callbacks());
    const Curve peakAt500 = [](int f) { return 2.0 + 60.0 * std::exp(-std::pow((f - 500) / 150.0, 2)); };
    // The focus passed in, 37, differs from the final 489, so a sweep that merely returned to its
    // starting value would fail below.
    sweep.start(160.4, 119.6, 37, vga);
    QVERIFY(sweep.active());
    QCOMPARE(results.started, 1);
    runSweep(sweep, device, peakAt500, 2);

    // Coarse best is 466; the fine pass runs 374..558 in steps of 23, and 489 lies nearest the peak.
    QCOMPARE(results.finished.size(), std::size_t(1));
    QCOMPARE(results.finished.front(), std::make_pair(489, 0));
    QCOMPARE(device.current, 489);
    // The whole path is 12 coarse moves, 9 fine moves and one last move to the winner, 22 in all.
    // That last move is needed because the fine pass ends at 558.
    std::vector<int> expectedMoves = FocusSweep::coarsePositions(1, 1023);
    for (int p : FocusSweep::finePositions(466, 1, 1023))
        expectedMoves.push_back(p);
    expectedMoves.push_back(489);
    QCOMPARE(device.moves, expectedMoves);
    QCOMPARE(results.progress.size(), std::size_t(21));
    QCOMPARE(results.progress.front(), std::make_pair(1, 21));
    // The coarse pass ends at the twelfth report. The total is 21 from the first report on, so it
    // already includes the fine pass and does not jump between passes.
    QCOMPARE(results.progress[11], std::make_pair(12, 21));
    QCOMPARE(results.progress.back(), std::make_pair(21, 21));
    QVERIFY(!sweep.active());
}

void TestFocusSweep::tiedPositionsTakeTheEarlier()
{
    ScriptedDevice device;
    Results results;
    FocusSweep sweep(device, results.callbacks());
    // 94 and 187 are equally sharp in the coarse pass; the fine pass then runs around 94.
    const Curve tie = [](int f) { return (f == 94 || f == 187) ? 40.0 : (f > 60 && f < 120 ? 20.0 : 5.0); };
    sweep.start(160, 120, 300, vga);
    runSweep(sweep, device, tie);
    QCOMPARE(results.finished.front().second, 0);
    // The fine pass meets 94 again as 2 + 4 * 23, with contrast 40; its neighbours 71 and 117 have
    // only 20. The rival 187 lies just beyond the end of the window at 186.
    QCOMPARE(results.finished.front().first, 94);
    QCOMPARE(device.moves[12], 2); // fine pass from 94 - 92
}

void TestFocusSweep::flatPictureKeepsFocus_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("peak");
    QTest::newRow("flat picture") << 0.0 << 0.0;
    // Sharpness follows the square of the contrast, so 31 against 30 is 961 against 900, a rise of
    // about 7 percent. That is too little to count as a peak, although the picture has plenty of
    // structure.
    QTest::newRow("small relative spread") << 30.0 << 31.0;
}

void TestFocusSweep::flatPictureKeepsFocus()
{
    QFETCH(double, base);
    QFETCH(double, peak);
    ScriptedDevice device;
    Results results;
    FocusSweep sweep(device, results.callbacks());
    // Must be registered before the sweep runs; Qt Test also fails the test if the announced
    // message never arrives.
    QTest::ignoreMessage(QtInfoMsg,
                         QRegularExpression(
                             "^\\[FocusTap\\] Keine Struktur \\(cmax=.* rel=.*\\) — Fokus unverändert\\.$"));
    sweep.start(160, 120, 321, vga);
    // The peak is placed at 558 because the coarse pass visits that position; elsewhere it could
    // be passed over and the row would test a flat picture again.
    runSweep(sweep, device, [&](int f) { return f == 558 ? peak : base; });
    QCOMPARE(results.finished.size(), std::size_t(1));
    QCOMPARE(results.finished.front(), std::make_pair(321, 1));
    QCOMPARE(device.current, 321);
    // Twelve coarse moves and the return to 321: without a clear peak there is no fine pass.
    QCOMPARE(device.moves.size(), std::size_t(13));
}

void TestFocusSweep::noCameraIsNotSuccess()
{
    ScriptedDevice device;
    device.running = false;
    Results results;
    FocusSweep sweep(device, results.callbacks());
    // With the camera off, start() itself reports the end, before any tick: the given focus comes
    // back unchanged, the lens does not move and no start is announced.
    sweep.start(160, 120, 250, vga);
    QVERIFY(!sweep.active());
    QCOMPARE(results.finished.size(), std::size_t(1));
    QCOMPARE(results.finished.front().first, 250);
    QVERIFY(results.finished.front().second != FocusSweep::Done);
    QCOMPARE(results.finished.front().second, int(FocusSweep::Cancelled));
    QVERIFY(device.moves.empty());
    QCOMPARE(results.started, 0);
}

void TestFocusSweep::unusableRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("canAuto");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("log");
    // Only the pending flag differs between this row and the next, and it alone turns outcome 2
    // into 4, so callers can tell a range that may still arrive from one that is unusable.
    QTest::newRow("no range, query answered")
        << 0 << 0 << false << false << 2
        << "[FocusTap] Kein nutzbarer Fokusbereich (min= 1  max= 0 ) — Sweep abgebrochen, pending= false";
    QTest::newRow("no range yet, query pending")
        << 0 << 0 << false << true << 4
        << "[FocusTap] Kein nutzbarer Fokusbereich (min= 1  max= 0 ) — Sweep abgebrochen, pending= true";
    QTest::newRow("only the automatic value above")
        << 0 << 1 << false << false << 2
        << "[FocusTap] Kein nutzbarer Fokusbereich (min= 1  max= 1 ) — Sweep abgebrochen, pending= false";
    // A usable range needs at least two positions: here lowest and highest are both 5, leaving
    // nothing to compare.
    QTest::newRow("one position at the minimum")
        << 5 << 5 << false << false << 2
        << "[FocusTap] Kein nutzbarer Fokusbereich (min= 5  max= 5 ) — Sweep abgebrochen, pending= false";
    QTest::newRow("one position above the automatic minimum")
        << 5 << 6 << true << false << 2
        << "[FocusTap] Kein nutzbarer Fokusbereich (min= 6  max= 6 ) — Sweep abgebrochen, pending= false";
}

void TestFocusSweep::unusableRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, canAuto);
    QFETCH(bool, pending);
    QFETCH(int, outcome);
    QFETCH(QString, log);
    ScriptedDevice device;
    device.range = {minimum, maximum, 1, canAuto};
    device.pending = pending;
    Results results;
    FocusSweep sweep(device, results.callbacks());
    // A plain string must match the whole message, so the spacing in the table rows, including the
    // double blank before max, is part of the expectation.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    sweep.start(160, 120, 42, vga);
    QVERIFY(!sweep.active());
    QCOMPARE(results.finished.front(), std::make_pair(42, outcome));
    QVERIFY(device.moves.empty());
}

// The sweep starts at 1 at the lowest (values below stand for automatic focus), and above the
// minimum where the minimum switches the control to automatic focus: no position it drives to or
// settles on may hand the focus to the camera.
void TestFocusSweep::sweepsOnlyManualPositions_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("canAuto");
    QTest::addColumn<int>("lowest");
    QTest::newRow("minimum 0") << 0 << false << 1;
    QTest::newRow("minimum below 0") << -20 << false << 1;
    QTest::newRow("minimum 1") << 1 << false << 1;
    QTest::newRow("minimum 5") << 5 << false << 5;
    QTest::newRow("minimum 0, automatic offered") << 0 << true << 1;
    QTest::newRow("minimum below 0, automatic offered") << -20 << true << 1;
    // Position 1 is the minimum itself and would switch to automatic focus, so the sweep begins at
    // 2. Compare the row with minimum 0, where 1 already lies above the minimum.
    QTest::newRow("minimum 1, automatic offered") << 1 << true << 2;
    QTest::newRow("minimum 5, automatic offered") << 5 << true << 6;
}

void TestFocusSweep::sweepsOnlyManualPositions()
{
    QFETCH(int, minimum);
    QFETCH(bool, canAuto);
    QFETCH(int, lowest);
    ScriptedDevice device;
    device.range = {minimum, 250, 1, canAuto};
    Results results;
    FocusSweep sweep(device, results.callbacks());
    QCOMPARE(FocusSweep::lowestPosition(device.range), lowest);
    // The sharpest picture is at the bottom of the range, so the fine pass reaches its lower end.
    sweep.start(160, 120, 100, vga);
    runSweep(sweep, device, [](int f) { return f < 30 ? 60.0 - f : 1.0; });
    QCOMPARE(device.moves.front(), lowest);
    // In the rows without an automatic mode the device's counter stays 0 whatever happens, so
    // there this check is the one that catches a move that is too low.
    QCOMPARE(*std::min_element(device.moves.begin(), device.moves.end()), lowest);
    QCOMPARE(results.finished.front(), std::make_pair(lowest, 0));
    QCOMPARE(device.automaticMoves, 0);
}

void TestFocusSweep::cancelRestoresFocus()
{
    ScriptedDevice device;
    Results results;
    FocusSweep sweep(device, results.callbacks());
    sweep.start(160, 120, 77, vga);
    // start() has already made the first move by now, so the size is compared with itself later
    // rather than with zero.
    const auto movesAtStart = device.moves.size();
    sweep.start(10, 10, 5, vga); // a tap during the sweep does nothing
    QCOMPARE(device.moves.size(), movesAtStart);
    QCOMPARE(results.started, 1);

    sweep.cancel();
    QVERIFY(!sweep.active());
    QCOMPARE(results.finished.size(), std::size_t(1));
    // The focus to restore is the 77 passed to the first start(), not the device's own initial 0
    // and not the 5 of the ignored tap.
    QCOMPARE(results.finished.front(), std::make_pair(77, 3));
    QCOMPARE(device.current, 77);
    // A second cancel() must not report the end again, and a late tick() after it must not measure
    // or move.
    sweep.cancel();
    QCOMPARE(results.finished.size(), std::size_t(1));
    sweep.tick();
    QCOMPARE(results.progress.size(), std::size_t(0));
}

// Frames taken before the latest move never count as measured at the new position; a camera that
// delivers nothing fresh holds a position for at most the tick cap.
void TestFocusSweep::staleFramesWaitForTickCap()
{
    ScriptedDevice device;
    Results results;
    FocusSweep sweep(device, results.callbacks());
    sweep.start(160, 120, 77, vga);
    // Both stamps belong to the first position. They are kept so that, after the move to the
    // second, they can be offered again as frames that arrive late.
    const std::uint64_t early = sweep.stampFrame();
    const std::uint64_t early2 = sweep.stampFrame();
    for (int i = 0; i < 2; ++i)
        sweep.measureSharpness(checkerboard(10.0), sweep.stampFrame());
    sweep.tick();
    QCOMPARE(results.progress.size(), std::size_t(1));
    QCOMPARE(device.current, 94);

    // Each round offers two frames, the number that was enough for the first position, so it is
    // their old stamps that hold the sweep here. Only the tick after maxWaitTicks waiting ones
    // moves on, from 94 to 187.
    for (int t = 0; t < FocusSweep::maxWaitTicks; ++t) {
        sweep.measureSharpness(checkerboard(50.0), early);
        sweep.measureSharpness(checkerboard(50.0), early2);
        sweep.tick();
        QCOMPARE(results.progress.size(), std::size_t(1));
    }
    sweep.tick();
    QCOMPARE(results.progress.size(), std::size_t(2));
    QCOMPARE(device.current, 187);
}

void TestFocusSweep::tinyRegionIsNotMeasured()
{
    QVERIFY(!FocusSweep::measuringRegion(3, 3, 40, cv::Size(8, 8)));
    // A tap at the left edge keeps only the right half of its square, about 4 pixels wide, which
    // is too narrow to measure even though the frame is large.
    QVERIFY(!FocusSweep::measuringRegion(0, 100, 4, cv::Size(320, 240)));
    const auto region = FocusSweep::measuringRegion(300, 10, 40, cv::Size(320, 240));
    QVERIFY(region);
    // The square around (300, 10) would span 260..340 by -30..50. It is cut to 260..319 and 0..50,
    // which gives width 59 and height 50.
    QCOMPARE(*region, cv::Rect(260, 0, 59, 50));
    QCOMPARE(FocusSweep::sharpness(checkerboard(0.0), *region), 0.0);
    QVERIFY(FocusSweep::sharpness(checkerboard(20.0), *region) > FocusSweep::sharpness(checkerboard(10.0), *region));
}

// A QCoreApplication is enough because no window is opened, so the test also runs without a
// display.
QTEST_GUILESS_MAIN(TestFocusSweep)
#include "tst_focus_sweep.moc"
