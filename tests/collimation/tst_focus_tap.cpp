/*
 * Drives tap-to-focus through a camera controller with a fake backend and no camera. Taps go in
 * through request(), while the course of a sweep is simulated by emitting the controller's own
 * signals, which Qt allows from outside because signals are public. The effects are read from the
 * tap's state and from its signals, logged in order. Each test, and each data row, starts with a
 * new rig, so no mode or progress carries over.
 */
#include "analysis/focus_sweep.h"
#include "camera/camera_controller.h"
#include "collimation/focus_tap.h"
#include "fixtures/fake_camera_backend.h"

#include <QSignalSpy>
#include <QTest>

using namespace klarvis;

// Tap-to-focus against the camera controller's sweep signals: which taps start a sweep, the
// progress shown, and what each end of a sweep leaves behind.
class TestFocusTap : public QObject
{
    Q_OBJECT

private:
    // The controller and the tap under test, wired to a log of the tap's signals.
    struct Rig
    {
        Rig()
            : controller(std::make_unique<test::FakeCameraBackend>(), nullptr)
            , tap(&controller)
        {
            // Every signal of the tap, by name, in order.
            const auto log = [this](const char* name) { return [this, name] { order << QString::fromLatin1(name); }; };
            // The signals' arguments are dropped by the log, which accepts none; tests that need
            // them add a QSignalSpy. The connections are made in the constructor, so the log
            // starts before any test step.
            QObject::connect(&tap, &FocusTap::modeChanged, &tap, log("modeChanged"));
            QObject::connect(&tap, &FocusTap::sweepChanged, &tap, log("sweepChanged"));
            QObject::connect(&tap, &FocusTap::sweepProgressChanged, &tap, log("sweepProgressChanged"));
            QObject::connect(&tap, &FocusTap::tapRequested, &tap, log("tapRequested"));
            QObject::connect(&tap, &FocusTap::focusFound, &tap, log("focusFound"));
            QObject::connect(&tap, &FocusTap::sweepFinished, &tap, log("sweepFinished"));
        }
        // Declared before the tap, which is built with its address, and therefore destroyed after
        // it.
        CameraController controller;
        FocusTap tap;
        // Also filled by setup steps, so tests clear it before the part whose order matters.
        QStringList order;
    };

private slots:
    void onlyTapsInTheModeStartASweep_data()
    {
        QTest::addColumn<bool>("mode");
        QTest::addColumn<bool>("calibrating");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPointF>("tap");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QPointF>("target");
        const QSize fullHd(1920, 1080);
        QTest::newRow("inside the picture")
            << true << false << fullHd << QPointF(10.5, 20) << true << QPointF(10.5, 20);
        // A tap outside the picture is moved to the nearest pixel, not refused. In a 1920 by 1080
        // picture the last valid coordinates are 1919 and 1079, so (-20, 5000) becomes (0, 1079).
        QTest::newRow("left of and below it")
            << true << false << fullHd << QPointF(-20, 5000) << true << QPointF(0, 1079);
        QTest::newRow("right of and above it")
            << true << false << fullHd << QPointF(5000, -1) << true << QPointF(1919, 0);
        QTest::newRow("mode off") << false << false << fullHd << QPointF(10, 10) << false << QPointF();
        QTest::newRow("calibration running") << true << true << fullHd << QPointF(10, 10) << false << QPointF();
        // One side of zero is enough to refuse the tap, as there is no pixel to move it to.
        QTest::newRow("no picture size") << true << false << QSize(0, 1080) << QPointF(10, 10) << false << QPointF();
    }

    void onlyTapsInTheModeStartASweep()
    {
        QFETCH(bool, mode);
        QFETCH(bool, calibrating);
        QFETCH(QSize, picture);
        QFETCH(QPointF, tap);
        QFETCH(bool, taken);
        Rig rig;
        rig.tap.setModeActive(mode);
        // The spies come after setModeActive and before the request, so they see what the request
        // itself causes.
        QSignalSpy requested(&rig.tap, &FocusTap::tapRequested);
        QSignalSpy finished(&rig.tap, &FocusTap::sweepFinished);
        rig.tap.request(tap.x(), tap.y(), picture, calibrating);
        QCOMPARE(requested.count(), taken ? 1 : 0);
        if (!taken) {
            // A refused tap must not report an end either, since no sweep was asked for.
            QCOMPARE(finished.count(), 0);
            return;
        }
        QFETCH(QPointF, target);
        QCOMPARE(QPointF(requested[0][0].toDouble(), requested[0][1].toDouble()), target);
        // The controller was asked for the sweep: without a camera it ends at once, and the
        // mode stays for the next tap.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished[0][0].toInt(), int(FocusSweep::Cancelled));
        QVERIFY(rig.tap.modeActive());
        QVERIFY(!rig.tap.sweepActive());
    }

    void progressOfASweep()
    {
        Rig rig;
        // Progress reported before a start must not survive it: the fraction has to be 0
        // afterwards, not 5/21.
        emit rig.controller.focusSweepProgress(5, 21);
        emit rig.controller.focusSweepStarted();
        QVERIFY(rig.tap.sweepActive());
        QCOMPARE(rig.tap.sweepFraction(), 0.0);
        emit rig.controller.focusSweepProgress(7, 21);
        QCOMPARE(rig.tap.sweepFraction(), 7.0 / 21.0);
        // 30 of 21 steps would be about 1.43; the fraction is capped at 1.
        emit rig.controller.focusSweepProgress(30, 21);
        QCOMPARE(rig.tap.sweepFraction(), 1.0);
        // A total of 0 gives 0 instead of a division by zero.
        emit rig.controller.focusSweepProgress(3, 0);
        QCOMPARE(rig.tap.sweepFraction(), 0.0);
        // A second start while running restarts the progress, not the sweep state.
        rig.order.clear();
        emit rig.controller.focusSweepStarted();
        QCOMPARE(rig.order, QStringList{"sweepProgressChanged"});
    }

    void endOfASweep_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("modeAfter");
        QTest::addColumn<QStringList>("order");
        // Only a found focus turns the mode off. The sweep is reported as ended first, then the
        // focus value and the mode change, with sweepFinished last.
        QTest::newRow("found") << int(FocusSweep::Done) << false
                               << QStringList{"sweepChanged", "focusFound", "modeChanged", "sweepFinished"};
        QTest::newRow("no structure") << int(FocusSweep::NoStructure) << true
                                      << QStringList{"sweepChanged", "sweepFinished"};
        QTest::newRow("no focus range") << int(FocusSweep::NoFocusRange) << true
                                        << QStringList{"sweepChanged", "sweepFinished"};
        QTest::newRow("cancelled") << int(FocusSweep::Cancelled) << true
                                   << QStringList{"sweepChanged", "sweepFinished"};
    }

    void endOfASweep()
    {
        QFETCH(int, outcome);
        Rig rig;
        rig.tap.setModeActive(true);
        emit rig.controller.focusSweepStarted();
        QSignalSpy found(&rig.tap, &FocusTap::focusFound);
        QSignalSpy finished(&rig.tap, &FocusTap::sweepFinished);
        // Drops the entries from switching the mode on and from the start, leaving the signals of
        // the end alone.
        rig.order.clear();
        emit rig.controller.focusSweepFinished(321, outcome);
        QTEST(rig.order, "order");
        QTEST(rig.tap.modeActive(), "modeAfter");
        QVERIFY(!rig.tap.sweepActive());
        // The focus value 321 is passed on for a successful sweep only; the outcome is reported in
        // every row.
        QCOMPARE(found.count(), outcome == FocusSweep::Done ? 1 : 0);
        if (!found.isEmpty())
            QCOMPARE(found[0][0].toInt(), 321);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished[0][0].toInt(), outcome);
    }

    void switchingTheMode()
    {
        Rig rig;
        // Setting the mode to what it already is stays silent: four calls, but two changes in the
        // log.
        rig.tap.setModeActive(true);
        rig.tap.setModeActive(true);
        QVERIFY(rig.tap.modeActive());
        rig.tap.setModeActive(false);
        rig.tap.setModeActive(false);
        QVERIFY(!rig.tap.modeActive());
        QCOMPARE(rig.order, (QStringList{"modeChanged", "modeChanged"}));
        // A sweep that ends without having been seen to start says nothing about running.
        emit rig.controller.focusSweepFinished(0, FocusSweep::Cancelled);
        QCOMPARE(rig.order.last(), QStringLiteral("sweepFinished"));
        QCOMPARE(rig.order.count(QStringLiteral("sweepChanged")), 0);
    }
};

QTEST_MAIN(TestFocusTap)
#include "tst_focus_tap.moc"
