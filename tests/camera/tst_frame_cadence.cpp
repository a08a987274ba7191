// Whether a camera's picture keeps moving, over scripted frame times: a clock that the test
// advances in small steps, looking at the flow at each step as the camera controller does.

#include "camera/frame_cadence.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace klarvis;

namespace {

// The watch's look at the flow, as often as the controller's.
constexpr qint64 kStepMs = 10;

// Frame times: `count` frames `intervalMs` apart, each late by up to `jitterMs` (a fixed
// pattern), starting at `fromMs`.
QList<qint64> evenFrames(qint64 fromMs, int count, qint64 intervalMs, qint64 jitterMs = 0)
{
    QList<qint64> times;
    for (int i = 0; i < count; ++i)
        times.append(fromMs + i * intervalMs + (jitterMs ? (i * 37) % (jitterMs + 1) : 0));
    std::sort(times.begin(), times.end());
    return times;
}

// Bursts of `frames` frames 100 ms apart, `pauseMs` between the last of one and the first of the
// next, until `untilMs`: a camera that gives a few frames per opening.
QList<qint64> bursts(int frames, qint64 pauseMs, qint64 untilMs)
{
    QList<qint64> times;
    for (qint64 t = 0; t < untilMs;) {
        for (int i = 0; i < frames && t < untilMs; ++i, t += 100)
            times.append(t);
        t += pauseMs - 100;
    }
    return times;
}

// What the cadence said at one step of the clock.
struct Moment
{
    qint64 nowMs;
    qint64 sinceFrameMs; // -1: no frame yet
    bool still;
    bool unsteady;
};

// Plays the frames on the clock until `untilMs`, checking at every step.
QList<Moment> play(FrameCadence& cadence, const QList<qint64>& frames, qint64 untilMs)
{
    QList<Moment> moments;
    qsizetype next = 0;
    qint64 last = -1;
    for (qint64 now = 0; now <= untilMs; now += kStepMs) {
        while (next < frames.size() && frames[next] <= now) {
            cadence.noteFrame(frames[next]);
            last = frames[next++];
        }
        cadence.check(now);
        moments.append({now, last < 0 ? -1 : now - last, cadence.still(), cadence.unsteady()});
    }
    return moments;
}

} // namespace

class TestFrameCadence : public QObject
{
    Q_OBJECT

private slots:
    // After the last frame the picture counts as still once twice the camera's own frame
    // interval and a second more have passed, never sooner than 1.5 s: a slow camera is judged
    // by its own pace, a stopped fast one is said well before 3 s.
    void stillAfterTheCamerasOwnLimit_data()
    {
        QTest::addColumn<qint64>("intervalMs");
        QTest::addColumn<qint64>("limitMs");
        QTest::newRow("30 per second") << qint64(33) << qint64(1500);
        QTest::newRow("10 per second") << qint64(100) << qint64(1500);
        QTest::newRow("2.5 per second") << qint64(400) << qint64(1800);
        QTest::newRow("1 per second") << qint64(1000) << qint64(3000);
        QTest::newRow("one frame every 2 s") << qint64(2000) << qint64(5000);
        QTest::newRow("one frame every 3 s") << qint64(3000) << qint64(7000);
        QTest::newRow("0.3 per second") << qint64(3333) << qint64(7666);
    }

    void stillAfterTheCamerasOwnLimit()
    {
        QFETCH(qint64, intervalMs);
        QFETCH(qint64, limitMs);
        FrameCadence cadence;
        const QList<qint64> frames = evenFrames(0, 20, intervalMs);
        const qint64 lastFrame = frames.last();
        const QList<Moment> moments = play(cadence, frames, lastFrame + limitMs + 1000);
        QCOMPARE(cadence.stillLimitMs(), limitMs);
        for (const Moment& m : moments) {
            if (m.nowMs < lastFrame)
                QVERIFY2(!m.still && !m.unsteady, qPrintable(QStringLiteral("at %1 ms").arg(m.nowMs)));
            else
                QCOMPARE(m.still, m.sinceFrameMs >= limitMs);
        }
        QVERIFY(cadence.unsteady());
    }

    // A working camera, with the irregular timing of a loaded machine, neither stands still nor
    // turns unsteady in a minute; nor does a camera before its first frame.
    void workingCameraStaysSteady_data()
    {
        QTest::addColumn<QList<qint64>>("frames");
        QTest::newRow("10 per second, up to 300 ms late") << evenFrames(0, 600, 100, 300);
        QTest::newRow("30 per second, up to 500 ms late") << evenFrames(0, 1800, 33, 500);
        QTest::newRow("1 per second, up to 400 ms late") << evenFrames(0, 60, 1000, 400);
        QTest::newRow("one every 3 s, up to 300 ms late") << evenFrames(0, 30, 3000, 300);
        QTest::newRow("0.3 per second, up to 300 ms late") << evenFrames(0, 30, 3333, 300);
        QTest::newRow("no frame yet") << QList<qint64>();
    }

    void workingCameraStaysSteady()
    {
        QFETCH(QList<qint64>, frames);
        FrameCadence cadence;
        for (const Moment& m : play(cadence, frames, frames.isEmpty() ? 60000 : frames.last()))
            QVERIFY2(!m.still && !m.unsteady, qPrintable(QStringLiteral("at %1 ms").arg(m.nowMs)));
    }

    // A camera that gives a burst per opening: its picture is called still whenever it has
    // stood still for 3 s, and the camera stays unsteady through every burst.
    void burstsAreStillAndUnsteady_data()
    {
        QTest::addColumn<int>("framesPerBurst");
        QTest::addColumn<qint64>("pauseMs");
        QTest::newRow("15 frames, 5.5 s apart") << 15 << qint64(5500);
        QTest::newRow("15 frames, 3.2 s apart") << 15 << qint64(3200);
        QTest::newRow("100 frames, 6 s apart") << 100 << qint64(6000);
    }

    void burstsAreStillAndUnsteady()
    {
        QFETCH(int, framesPerBurst);
        QFETCH(qint64, pauseMs);
        FrameCadence cadence;
        const QList<Moment> moments = play(cadence, bursts(framesPerBurst, pauseMs, 60000), 60000);
        int stillMoments = 0;
        bool wasStill = false;
        for (const Moment& m : moments) {
            const QString at = QStringLiteral("at %1 ms, %2 ms after a frame").arg(m.nowMs).arg(m.sinceFrameMs);
            if (m.sinceFrameMs >= 3000) {
                QVERIFY2(m.still, qPrintable(at));
                ++stillMoments;
            }
            if (m.sinceFrameMs < FrameCadence::stillFloorMs)
                QVERIFY2(!m.still, qPrintable(at));
            wasStill = wasStill || m.still;
            QVERIFY2(m.unsteady == wasStill, qPrintable(at));
        }
        QVERIFY(stillMoments > 0);
    }

    // Unsteady lasts until frames have come for the proof's time without standing still again;
    // a set-up of the camera path makes the camera unsteady too. A gap the checks missed counts.
    void steadyFlowEndsTheUnsteadiness_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<qint64>("flowMs");
        QTest::addColumn<bool>("unsteadyAfter");
        QTest::newRow("a still picture, then 14 s of frames") << QStringLiteral("still") << qint64(14000) << true;
        QTest::newRow("a still picture, then 15 s of frames") << QStringLiteral("still") << qint64(15100) << false;
        QTest::newRow("a set-up of the path, then 14 s of frames") << QStringLiteral("stall") << qint64(14000) << true;
        QTest::newRow("a set-up of the path, then 15 s of frames") << QStringLiteral("stall") << qint64(15100) << false;
        QTest::newRow("a gap seen only at the next frame") << QStringLiteral("unseen gap") << qint64(500) << true;
    }

    void steadyFlowEndsTheUnsteadiness()
    {
        QFETCH(QString, cause);
        QFETCH(qint64, flowMs);
        QFETCH(bool, unsteadyAfter);
        FrameCadence cadence;
        qint64 t = 0;
        for (; t < 2000; t += 100)
            cadence.noteFrame(t);
        if (cause == QLatin1String("still")) {
            t += 2000;
            cadence.check(t);
            QVERIFY(cadence.still());
        } else if (cause == QLatin1String("stall")) {
            cadence.noteStall();
            QVERIFY(!cadence.still());
        } else {
            t += 4000;
        }
        const qint64 flowStart = t;
        for (; t <= flowStart + flowMs; t += 100) {
            cadence.noteFrame(t);
            cadence.check(t);
            QVERIFY(!cadence.still());
        }
        QCOMPARE(cadence.unsteady(), unsteadyAfter);

        // A hiccup long enough to be still starts the proof afresh.
        cadence.check(t + 2500);
        QVERIFY(cadence.still());
        t += 2500;
        for (const qint64 end = t + 10000; t <= end; t += 100)
            cadence.noteFrame(t);
        QVERIFY(cadence.unsteady());

        cadence.restart();
        QVERIFY(!cadence.still());
        QVERIFY(!cadence.unsteady());
        QCOMPARE(cadence.stillLimitMs(), FrameCadence::unknownPaceLimitMs);
    }

    // A camera slower than the limit of an unknown pace stands still in its first gap only
    // (nothing told the pace before); the exposure the program set tells it beforehand, so that
    // neither its first gap nor the first slow frames after a longer exposure are a still picture.
    void slowPaceIsTheCamerasOwn_data()
    {
        QTest::addColumn<qint64>("intervalMs");
        QTest::addColumn<double>("exposureMs");
        QTest::addColumn<bool>("stillInFirstGap");
        QTest::newRow("every 5 s, exposure unknown") << qint64(5000) << 0.0 << true;
        QTest::newRow("every 8 s, exposure unknown") << qint64(8000) << 0.0 << true;
        QTest::newRow("every 5 s, 4.8 s exposure") << qint64(5000) << 4800.0 << false;
        QTest::newRow("every 3 s, 3 s exposure") << qint64(3000) << 3000.0 << false;
    }

    void slowPaceIsTheCamerasOwn()
    {
        QFETCH(qint64, intervalMs);
        QFETCH(double, exposureMs);
        QFETCH(bool, stillInFirstGap);
        FrameCadence cadence;
        cadence.setExposureMs(exposureMs);
        const QList<qint64> frames = evenFrames(0, 12, intervalMs, 200);
        bool stillEarly = false;
        for (const Moment& m : play(cadence, frames, frames.last())) {
            if (m.nowMs <= frames[1])
                stillEarly = stillEarly || m.still;
            else
                QVERIFY2(!m.still, qPrintable(QStringLiteral("at %1 ms").arg(m.nowMs)));
        }
        QCOMPARE(stillEarly, stillInFirstGap);
        QCOMPARE(cadence.unsteady(), stillInFirstGap && frames.last() - frames[1] < FrameCadence::steadyProofMs);
        cadence.check(frames.last() + cadence.stillLimitMs());
        QVERIFY(cadence.still());
    }

    // The preview's sink hands a frame on again (an opening's first, a few ms later): for a camera of one frame in 3 s that picture again, 11 ms on, is no gap of its
    // pace, and it does not make a still picture move.
    void frameHandedOnAgainCountsForNothing()
    {
        constexpr qint64 kInterval = 3000;
        constexpr qint64 kArrival = 5;
        constexpr qint64 kAgain = 11;
        FrameCadence cadence;
        const qint64 last = 5 * kInterval;
        for (qint64 now = 0; now <= last + kArrival + kAgain; now += 1) {
            const qint64 taken = now - now % kInterval;
            if (now % kInterval == kArrival)
                cadence.noteFrame(now, taken, 1);
            else if (now % kInterval == kArrival + kAgain)
                cadence.noteFrame(now, taken, 0);
            if (now % kStepMs == 0)
                cadence.check(now);
            QVERIFY2(!cadence.still() && !cadence.unsteady(), qPrintable(QStringLiteral("at %1 ms").arg(now)));
        }
        QCOMPARE(cadence.frameIntervalMs(), double(kInterval));
        const qint64 stillAt = last + kArrival + cadence.stillLimitMs();
        cadence.check(stillAt);
        QVERIFY(cadence.still());
        cadence.noteFrame(stillAt + 1, last, 0);
        QVERIFY(cadence.still());
    }

    // A fast camera whose exposure the program lengthens: its slower frames are its new pace.
    void longerExposureIsNoStill()
    {
        FrameCadence cadence;
        QList<qint64> frames = evenFrames(0, 50, 100);
        cadence.setExposureMs(10.0);
        for (const Moment& m : play(cadence, frames, frames.last()))
            QVERIFY(!m.still);
        cadence.setExposureMs(4000.0);
        qint64 t = frames.last();
        for (int i = 0; i < 5; ++i) {
            for (const qint64 end = t + 4100; t < end; t += kStepMs) {
                cadence.check(t);
                QVERIFY2(!cadence.still(), qPrintable(QStringLiteral("at %1 ms").arg(t)));
            }
            cadence.noteFrame(t);
        }
        QVERIFY(!cadence.unsteady());
    }

    // A camera that slows while it runs (its own automatic exposure as the sky darkens, or an
    // exposure set elsewhere): a few gaps of one new length are its pace from then on. Its
    // picture stands still neither before each frame nor is the camera unsteady after each, so
    // that measuring goes on; gaps of no one length are no pace and stay unsteady.
    void slowingCameraTakesItsNewPace_data()
    {
        QTest::addColumn<qint64>("fastMs");
        QTest::addColumn<qint64>("slowMs");
        QTest::addColumn<qint64>("jitterMs");
        QTest::newRow("10 per second to one in 3.3 s") << qint64(100) << qint64(3300) << qint64(0);
        QTest::newRow("10 per second to one in 3.3 s, up to 300 ms late") << qint64(100) << qint64(3300) << qint64(300);
        QTest::newRow("30 per second to one in 2 s") << qint64(33) << qint64(2000) << qint64(0);
        QTest::newRow("10 per second to one in 1.6 s, up to 200 ms late") << qint64(100) << qint64(1600) << qint64(200);
        QTest::newRow("one in 2 s to one in 5 s") << qint64(2000) << qint64(5000) << qint64(0);
    }

    void slowingCameraTakesItsNewPace()
    {
        QFETCH(qint64, fastMs);
        QFETCH(qint64, slowMs);
        QFETCH(qint64, jitterMs);
        FrameCadence cadence;
        QList<qint64> frames = evenFrames(0, 30, fastMs);
        const QList<qint64> slow = evenFrames(frames.last() + slowMs, 20, slowMs, jitterMs);
        frames += slow;
        // From the frame that ends the last gap it needs to learn the pace on.
        const qint64 learnt = slow[FrameCadence::paceChangeGaps - 1];
        int stillAfter = 0;
        int unsteadyAfter = 0;
        for (const Moment& m : play(cadence, frames, frames.last())) {
            if (m.nowMs >= learnt) {
                stillAfter += m.still ? 1 : 0;
                unsteadyAfter += m.unsteady ? 1 : 0;
            }
        }
        QVERIFY2(stillAfter == 0 && unsteadyAfter == 0,
                 qPrintable(QStringLiteral("after the new pace was learnt: %1 still, %2 unsteady moments")
                                .arg(stillAfter)
                                .arg(unsteadyAfter)));
        QVERIFY2(std::abs(cadence.frameIntervalMs() - double(slowMs)) < double(slowMs) / 5,
                 qPrintable(QString::number(cadence.frameIntervalMs())));
        // A stop at the new pace is still said, after the new pace's own limit.
        cadence.check(frames.last() + cadence.stillLimitMs());
        QVERIFY(cadence.still());
        QVERIFY(cadence.stillLimitMs() > 2 * slowMs);
    }

    void gapsOfNoOneLengthAreNoPace()
    {
        FrameCadence cadence;
        QList<qint64> frames = evenFrames(0, 30, 100);
        for (int i = 0; i < 12; ++i)
            frames.append(frames.last() + (i % 2 ? 4800 : 1900));
        const QList<Moment> moments = play(cadence, frames, frames.last());
        QVERIFY(std::all_of(moments.cbegin(), moments.cend(),
                            [&](const Moment& m) { return m.nowMs < frames[31] || m.unsteady; }));
        QCOMPARE(cadence.stillLimitMs(), FrameCadence::stillFloorMs);
    }

    // A busy machine holds the program, not the camera: the frames keep their own times and
    // wait in the path (which keeps the newest of them), or the program looks at the flow late.
    // The picture is delayed then, never said to stand still for the camera's sake, and the
    // camera stays steady; a camera that truly pauses is unsteady on its own times.
    void busyMachineIsNoUnsteadyCamera_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("unsteadyAfter");
        QTest::newRow("held 2.5 s, the newest frame taken first") << QStringLiteral("newest first") << false;
        QTest::newRow("held 2.5 s, the late look first, frames counted waiting")
            << QStringLiteral("look first, waiting") << false;
        QTest::newRow("held 2.5 s, the late look first, nothing counted, frames kept in order")
            << QStringLiteral("look first, in order") << false;
        QTest::newRow("held 2.5 s, no times on the frames, frames counted")
            << QStringLiteral("untimed, counted") << false;
        QTest::newRow("the camera pauses 2.5 s, frames on its own times") << QStringLiteral("camera pause") << true;
    }

    void busyMachineIsNoUnsteadyCamera()
    {
        QFETCH(QString, how);
        QFETCH(bool, unsteadyAfter);
        constexpr qint64 kInterval = 100;
        constexpr qint64 kHeldFrom = 3000;
        constexpr qint64 kHeldTo = 5500;
        // The camera's own clock runs 7 s ahead of the program's: only its differences count.
        constexpr qint64 kCameraClock = 7000;
        const bool timed = how != QLatin1String("untimed, counted");
        const auto cameraTime = [&](qint64 t) { return timed ? t + kCameraClock : qint64(-1); };
        FrameCadence cadence;
        qint64 t = 0;
        for (; t < kHeldFrom; t += kInterval) {
            cadence.noteFrame(t, cameraTime(t), 1);
            cadence.check(t);
        }
        const qint64 lastBefore = t - kInterval;
        const int waited = int((kHeldTo - lastBefore) / kInterval);
        // Whether the picture was said delayed at the first frame after the hold.
        bool delayed = false;
        if (how == QLatin1String("newest first") || how == QLatin1String("untimed, counted")) {
            cadence.noteFrame(kHeldTo, cameraTime(kHeldTo), waited);
            delayed = cadence.delayed();
            cadence.check(kHeldTo, false);
        } else if (how == QLatin1String("look first, waiting")) {
            cadence.check(kHeldTo, true);
            QVERIFY(!cadence.still());
            QVERIFY(!cadence.unsteady());
            QVERIFY(cadence.delayed());
            cadence.noteFrame(kHeldTo, cameraTime(kHeldTo), waited);
            delayed = cadence.delayed();
        } else if (how == QLatin1String("look first, in order")) {
            // Nothing told the look that frames wait: it says what the user sees, until the
            // frames' own times show that the camera gave them in time.
            cadence.check(kHeldTo, false);
            QVERIFY(cadence.still());
            for (qint64 taken = lastBefore + kInterval; taken <= kHeldTo; taken += kInterval) {
                cadence.noteFrame(kHeldTo + (taken - lastBefore) / 100, cameraTime(taken), 1);
                delayed = delayed || cadence.delayed();
                QVERIFY(!cadence.unsteady());
            }
        } else {
            cadence.check(kHeldTo, false);
            QVERIFY(cadence.still());
            cadence.noteFrame(kHeldTo, cameraTime(kHeldTo), 1);
            delayed = cadence.delayed();
        }
        QVERIFY(!cadence.still());
        QCOMPARE(cadence.unsteady(), unsteadyAfter);
        QCOMPARE(delayed, !unsteadyAfter);
        // Frames in time again end the delay; the camera's steadiness is as it was.
        for (t = kHeldTo + 300; t < kHeldTo + 2000; t += kInterval) {
            cadence.noteFrame(t, cameraTime(t), 1);
            cadence.check(t);
            QVERIFY2(!cadence.still(), qPrintable(QStringLiteral("at %1 ms").arg(t)));
            QCOMPARE(cadence.unsteady(), unsteadyAfter);
        }
        QVERIFY(!cadence.delayed());
    }

    // One late look says the machine held the frames; once the looks come in time again and
    // still nothing comes, the camera has stopped and the picture stands, whatever came first.
    void cameraStoppingAfterALateLookIsStill_data()
    {
        QTest::addColumn<bool>("lateFrames");
        QTest::newRow("after a late look") << false;
        QTest::newRow("after frames that came late") << true;
    }

    void cameraStoppingAfterALateLookIsStill()
    {
        QFETCH(bool, lateFrames);
        constexpr qint64 kInterval = 100;
        FrameCadence cadence;
        qint64 t = 0;
        for (; t < 3000; t += kInterval) {
            cadence.noteFrame(t, t, 1);
            cadence.check(t);
        }
        const qint64 lastFrame = t - kInterval;
        if (lateFrames) {
            t = lastFrame + kInterval + FrameCadence::delayedLatenessMs + 50;
            cadence.noteFrame(t, lastFrame + kInterval, 1);
        } else {
            // The GUI thread was held 2 s: the look after it comes late.
            t = lastFrame + 2000;
            cadence.check(t, true);
            QVERIFY(!cadence.still());
        }
        QVERIFY(cadence.delayed());
        // The camera gives nothing more; the watch looks every 250 ms, in time.
        const qint64 limit = cadence.stillLimitMs();
        for (t += 250; t <= lastFrame + limit + 2 * 250 + FrameCadence::delayedLatenessMs; t += 250)
            cadence.check(t, false);
        QVERIFY(cadence.still());
        QVERIFY2(!cadence.delayed(), "a camera that stopped is not said as a busy machine");
    }

    // Frames that reach the program with a lag that grows (a path that queues them for a busy
    // machine) make the picture delayed, not still and not unsteady.
    void lateFramesAreDelayed()
    {
        FrameCadence cadence;
        qint64 t = 0;
        for (; t < 3000; t += 100) {
            cadence.noteFrame(t + 40, t, 1);
            cadence.check(t + 40);
        }
        QVERIFY(!cadence.delayed());
        // Each frame 10 ms later than the one before, up to 1.5 s late.
        qint64 lag = 40;
        for (; lag < 1540; t += 100, lag += 10) {
            cadence.noteFrame(t + lag, t, 1);
            cadence.check(t + lag);
            QVERIFY(!cadence.still());
            QVERIFY(!cadence.unsteady());
            if (lag >= 40 + FrameCadence::delayedLatenessMs)
                QVERIFY2(cadence.delayed(), qPrintable(QStringLiteral("%1 ms late").arg(lag)));
        }
        // The path drops what waits: the delay ends once the lag is below the prompt figure.
        t += 1000;
        cadence.noteFrame(t + 40 + FrameCadence::promptLatenessMs + 100, t, 10);
        QVERIFY(cadence.delayed());
        t += 700;
        cadence.noteFrame(t + 40, t, 7);
        QVERIFY(!cadence.delayed());
        QVERIFY(!cadence.unsteady());
    }
};

QTEST_GUILESS_MAIN(TestFrameCadence)

#include "tst_frame_cadence.moc"
