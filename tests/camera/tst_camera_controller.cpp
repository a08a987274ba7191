#include "camera/camera_controller.h"

#include "fixtures/fake_camera_backend.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/video_frames.h"
#include "fixtures/worker_gate.h"

#include <QElapsedTimer>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <opencv2/core.hpp>

#include <atomic>

using namespace klarvis;
using namespace klarvis::test;

// This machine has a camera, as an astronomer's has: the tests run all the same, because the
// controller under test is given its cameras. Defined here, it stands in for the library's list.
QList<QCameraDevice> QMediaDevices::videoInputs()
{
    return {QCameraDevice()};
}

namespace {

struct Fixture
{
    Fixture()
    {
        auto owned = std::make_unique<FakeCameraBackend>();
        backend = owned.get();
        controller = std::make_unique<CameraController>(std::move(owned), nullptr);
        // Whatever cameras the machine has, the controller sees none.
        controller->setVideoInputs([] { return QList<QCameraDevice>(); });
    }

    // No camera: the start only opens the pipeline for publishing.
    void startWithoutCamera()
    {
        controller->startCamera();
    }

    FakeCameraBackend* backend = nullptr;
    std::unique_ptr<CameraController> controller;
};

CameraCapabilities focusCaps(int min, int max)
{
    CameraCapabilities caps;
    caps.exposure = {3, 2047, 1, 250, true, true};
    caps.focus = {min, max, 5, 0, true, true};
    return caps;
}

} // namespace

class TestCameraController : public QObject
{
    Q_OBJECT

private slots:
    void startWithoutCamera()
    {
        Fixture f;
        QSignalSpy errors(f.controller.get(), &CameraController::errorOccurred);
        QSignalSpy running(f.controller.get(), &CameraController::runningChanged);
        f.controller->startCamera();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0][0].toString(), "Keine passende Kamera gefunden.");
        QCOMPARE(running.size(), 1);
        QCOMPARE(running[0][0].toBool(), false);
        QVERIFY(!f.controller->isRunning());

        // Stopping a controller without a camera is quiet.
        f.controller->stopCamera();
        QCOMPARE(running.size(), 1);
    }

    void cameraErrorEndsRunning()
    {
        Fixture f;
        QSignalSpy errors(f.controller.get(), &CameraController::errorOccurred);
        QSignalSpy running(f.controller.get(), &CameraController::runningChanged);
        QTest::ignoreMessage(QtWarningMsg, "[camera] QCamera error: \"device gone\"");
        QVERIFY(QMetaObject::invokeMethod(f.controller.get(), "handleCameraError",
                                          Q_ARG(QCamera::Error, QCamera::CameraError), Q_ARG(QString, "device gone")));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0][0].toString(), QString::fromUtf8("Kamerafehler – bitte Gerät und Verbindung prüfen."));
        QCOMPARE(running.size(), 1);
        QCOMPARE(running[0][0].toBool(), false);
    }

    void publishesFrames()
    {
        Fixture f;
        QSignalSpy frames(f.controller.get(), &CameraController::frameReady);
        QSignalSpy info(f.controller.get(), &CameraController::frameInfoChanged);
        QSignalSpy sizes(f.controller.get(), &CameraController::actualResolutionChanged);

        // Nothing is published before a start.
        f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(64, 48)));
        QTest::qWait(50);
        QCOMPARE(frames.size(), 0);

        f.startWithoutCamera();
        for (int i = 0; i < 2; ++i) {
            f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(64, 48)));
            KLARVIS_TRY_COMPARE(frames.size(), i + 1);
        }
        f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(32, 16)));
        KLARVIS_TRY_COMPARE(frames.size(), 3);

        QCOMPARE(info.size(), 3);
        QCOMPARE(info[0][0].toString(), "64 x 48");
        QCOMPARE(info[2][0].toString(), "32 x 16");
        QCOMPARE(sizes.size(), 2);
        QCOMPARE(sizes[1], (QVariantList{32, 16}));
        const QImage published = frames.last()[0].value<QImage>();
        QCOMPARE(published.pixel(2, 2), qRgb(255, 0, 0));
        QCOMPARE(published.pixel(30, 14), qRgb(255, 255, 255));
        QCOMPARE(f.controller->lastFrameSnapshot(), published);
        f.controller->onVideoFrame(QVideoFrame());
    }

    // A window that takes no frame while the camera delivers many finds one picture waiting, the
    // newest, and not one per frame: a slow window cannot make the program hold every frame.
    void blockedWindowFindsOnlyTheNewestPicture()
    {
        Fixture f;
        // Lives on this thread, as the window does: the pictures reach it through its event loop.
        QObject window;
        int delivered = 0;
        int infos = 0;
        QImage shown;
        QObject::connect(f.controller.get(), &CameraController::frameReady, &window, [&](const QImage& image) {
            ++delivered;
            shown = image;
        });
        QObject::connect(f.controller.get(), &CameraController::frameInfoChanged, &window, [&] { ++infos; });
        f.startWithoutCamera();
        constexpr int kFrames = 20;
        auto valueOf = [](int frame) { return qRgb(10 * frame, 0, 0); };
        for (int i = 0; i < kFrames; ++i) {
            QImage picture(32, 32, QImage::Format_RGB32);
            picture.fill(valueOf(i));
            const QVideoFrame frame = videoFrameFromImage(picture);
            // No event is processed: the window is blocked. A frame that meets the busy worker is
            // dropped, so it is offered again until the worker has published it.
            QElapsedTimer clock;
            clock.start();
            auto published = [&] {
                const QImage last = f.controller->lastFrameSnapshot();
                return !last.isNull() && last.pixel(0, 0) == valueOf(i);
            };
            while (!published()) {
                QVERIFY2(clock.elapsed() < test::scaledMs(20000), qPrintable(QStringLiteral("frame %1 never published").arg(i)));
                f.controller->onVideoFrame(frame);
                QThread::msleep(1);
            }
        }
        QThread::msleep(50);
        KLARVIS_TRY_VERIFY(delivered >= 1);
        QTest::qWait(50);
        QVERIFY2(delivered <= 2, qPrintable(QStringLiteral("%1 pictures waited for the window").arg(delivered)));
        QVERIFY2(infos <= 2, qPrintable(QStringLiteral("%1 frame texts waited for the window").arg(infos)));
        QCOMPARE(shown.pixel(0, 0), valueOf(kFrames - 1));
    }

    // A measurement never waits for good on frames that do not come: after the stall limit it
    // ends with its reason (for the calibration tab, not the camera status) and the run stays at
    // its position, to be measured again. Frames that come, even without a blob to count, keep
    // it going.
    void measuringWithoutFramesFails_data()
    {
        QTest::addColumn<bool>("framesCome");
        QTest::newRow("no frames") << false;
        QTest::newRow("frames without a blob") << true;
    }

    void measuringWithoutFramesFails()
    {
        QFETCH(bool, framesCome);
        constexpr int kLimitMs = 400;
        Fixture f;
        f.controller->setFrameStallLimit(kLimitMs);
        f.startWithoutCamera();
        QSignalSpy errors(f.controller.get(), &CameraController::errorOccurred);
        QSignalSpy failures(f.controller.get(), &CameraController::measurementFailed);
        QSignalSpy progress(f.controller.get(), &CameraController::measureProgressChanged);
        f.controller->startCalibration(3);
        f.controller->measureCurrentPosition();
        QCOMPARE(progress.size(), 1);
        const QVariantList started = progress.last();
        QCOMPARE(started.value(0).toInt(), 0);
        QVERIFY(started.value(1).toInt() > 0);
        if (!framesCome) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Calibration\\] Messung abgebrochen: seit \\d+ ms kein Bild$"));
            KLARVIS_TRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, test::scaledMs(20 * kLimitMs));
            QCOMPARE(failures[0][0].toString(),
                     "Messung abgebrochen: Die Kamera liefert keine Bilder. Bitte erneut messen.");
            QCOMPARE(errors.size(), 0);
            QCOMPARE(progress.last(), (QVariantList{0, 0}));
            QVERIFY(f.controller->calibrationActive());
            return;
        }
        QImage grey(64, 48, QImage::Format_RGB32);
        grey.fill(qRgb(128, 128, 128));
        const QVideoFrame frame = videoFrameFromImage(grey);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 4 * kLimitMs) {
            f.controller->onVideoFrame(frame);
            QTest::qWait(kLimitMs / 8);
        }
        QCOMPARE(errors.size(), 0);
        QCOMPARE(failures.size(), 0);
        QCOMPARE(progress.last(), started);
    }

    // A thread held past the stall limit, as a busy machine holds it, is no camera without
    // frames: the look that comes late counts only its own interval of the silence, so the
    // measurement goes on and measures the frames that come after.
    void heldThreadKeepsTheMeasurement()
    {
        constexpr int kLimitMs = 400;
        Fixture f;
        f.controller->setFrameStallLimit(kLimitMs);
        f.startWithoutCamera();
        QSignalSpy failures(f.controller.get(), &CameraController::measurementFailed);
        QSignalSpy progress(f.controller.get(), &CameraController::measureProgressChanged);
        f.controller->startCalibration(3);
        f.controller->measureCurrentPosition();
        const QVariantList started = progress.last();
        QImage grey(64, 48, QImage::Format_RGB32);
        grey.fill(qRgb(128, 128, 128));
        const QVideoFrame frame = videoFrameFromImage(grey);
        for (int i = 0; i < 6; ++i) {
            f.controller->onVideoFrame(frame);
            QTest::qWait(kLimitMs / 8);
        }
        QThread::msleep(3 * kLimitMs);
        QVERIFY(QMetaObject::invokeMethod(f.controller.get(), "checkFrameFlow", Qt::DirectConnection));
        QCOMPARE(failures.size(), 0);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2 * kLimitMs) {
            f.controller->onVideoFrame(frame);
            QTest::qWait(kLimitMs / 8);
        }
        QCOMPARE(failures.size(), 0);
        QCOMPARE(progress.last(), started);
        QVERIFY(f.controller->calibrationActive());
    }

    // No picture taken before a camera start, a calibration's start or a stop is shown after it:
    // neither one the worker is still rendering nor one that waits for the window, whose event
    // loop has not run since.
    void pictureFromBeforeAStartIsNeverShown_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("waitsForWindow");
        QTest::newRow("calibration start, picture waits for the window") << "calibration" << true;
        QTest::newRow("calibration start, picture being rendered") << "calibration" << false;
        QTest::newRow("camera start, picture waits for the window") << "start" << true;
        QTest::newRow("stop, picture waits for the window") << "stop" << true;
    }

    void pictureFromBeforeAStartIsNeverShown()
    {
        QFETCH(QString, event);
        QFETCH(bool, waitsForWindow);
        Fixture f;
        WorkerGate gate;
        if (!waitsForWindow)
            f.controller->setFrameProbe([&](cv::Mat&) { gate.enterAndWait(); });
        QSignalSpy frames(f.controller.get(), &CameraController::frameReady);
        f.startWithoutCamera();
        f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(16, 16)));
        if (waitsForWindow) {
            // Published by the worker; the window, this thread, has not taken it yet.
            QElapsedTimer clock;
            clock.start();
            while (f.controller->lastFrameSnapshot().isNull()) {
                QVERIFY2(clock.elapsed() < 20000, "the picture was never published");
                QThread::msleep(1);
            }
            QThread::msleep(50);
        } else {
            QVERIFY(gate.waitEntered());
        }
        if (event == QLatin1String("calibration"))
            f.controller->startCalibration(3);
        else if (event == QLatin1String("start"))
            f.startWithoutCamera();
        else
            f.controller->stopCamera();
        gate.open();
        QTest::qWait(150);
        QCOMPARE(frames.size(), 0);
        f.controller->cancelCalibration();
    }

    void appliesPictureSettings()
    {
        Fixture f;
        AppSettings settings;
        settings.camera.brightness = -55;
        f.controller->setSettings(settings);
        QSignalSpy frames(f.controller.get(), &CameraController::frameReady);
        f.startWithoutCamera();
        f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(8, 8)));
        KLARVIS_TRY_COMPARE(frames.size(), 1);
        QCOMPARE(frames[0][0].value<QImage>().pixel(7, 7), qRgb(200, 200, 200));
        QCOMPARE(f.backend->applyCalls.load(), 0);
    }

    void oddWidths_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("641 x 3") << QSize(641, 3);
        QTest::newRow("643 x 5") << QSize(643, 5);
        QTest::newRow("1 x 1") << QSize(1, 1);
    }

    void oddWidths()
    {
        QFETCH(QSize, size);
        Fixture f;
        QSignalSpy frames(f.controller.get(), &CameraController::frameReady);
        f.startWithoutCamera();
        QImage source(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                source.setPixel(x, y, qRgb(x % 256, (x * 7 + y * 13) % 256, y * 40));
        }
        f.controller->onVideoFrame(videoFrameFromImage(source));
        KLARVIS_TRY_COMPARE(frames.size(), 1);
        const QImage out = frames[0][0].value<QImage>();
        QCOMPARE(out.size(), size);
        QCOMPARE(out.convertToFormat(QImage::Format_RGB32), source);
    }

    void slowWorkerDropsFrames()
    {
        Fixture f;
        WorkerGate gate;
        std::atomic<int> processed{0};
        f.controller->setFrameProbe([&](cv::Mat&) {
            if (processed++ == 0)
                gate.enterAndWait();
        });
        QSignalSpy frames(f.controller.get(), &CameraController::frameReady);
        f.startWithoutCamera();
        f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(16, 16)));
        QVERIFY(gate.waitEntered());
        for (int i = 0; i < 10; ++i)
            f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(16, 16)));
        gate.open();
        KLARVIS_TRY_COMPARE(frames.size(), 1);
        QTest::qWait(100);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(processed.load(), 1);

        // Once idle, the next frame goes through.
        f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(16, 16)));
        KLARVIS_TRY_COMPARE(frames.size(), 2);
    }

    void stopDuringRenderingPublishesNothing()
    {
        Fixture f;
        WorkerGate gate;
        f.controller->setFrameProbe([&](cv::Mat&) { gate.enterAndWait(); });
        QSignalSpy frames(f.controller.get(), &CameraController::frameReady);
        QSignalSpy info(f.controller.get(), &CameraController::frameInfoChanged);
        f.startWithoutCamera();
        f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(16, 16)));
        QVERIFY(gate.waitEntered());
        f.controller->stopCamera();
        gate.open();
        QTest::qWait(150);
        QCOMPARE(frames.size(), 0);
        QCOMPARE(info.size(), 0);
        QVERIFY(f.controller->lastFrameSnapshot().isNull());
    }

    void restartDuringRenderingDropsOldPicture()
    {
        Fixture f;
        WorkerGate gate;
        std::atomic<int> processed{0};
        f.controller->setFrameProbe([&](cv::Mat&) {
            if (processed++ == 0)
                gate.enterAndWait();
        });
        QSignalSpy frames(f.controller.get(), &CameraController::frameReady);
        f.startWithoutCamera();
        f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(16, 16)));
        QVERIFY(gate.waitEntered());
        f.startWithoutCamera();
        gate.open();
        QTest::qWait(100);
        QCOMPARE(frames.size(), 0);
        // The worker may still be logging the failure when the next frame comes, and a frame that
        // meets a busy worker is dropped: offer frames until one gets through. On a slow machine a
        // second offer can get through before the first picture is shown; both are of the new run.
        for (int i = 0; i < 100 && frames.isEmpty(); ++i) {
            f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(16, 16)));
            QTest::qWait(50);
        }
        QVERIFY(!frames.isEmpty());
    }

    void failingFrameIsLoggedAndDropped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("warning");
        QTest::newRow("OpenCV") << 0 << "^\\[Processing\\] OpenCV-Fehler im Frame-Worker, Frame verworfen: .*broken.*";
        QTest::newRow("standard") << 1 << "^\\[Processing\\] Ausnahme im Frame-Worker, Frame verworfen: broken$";
        QTest::newRow("other") << 2 << "^\\[Processing\\] Unbekannte Ausnahme im Frame-Worker — Frame verworfen$";
    }

    void failingFrameIsLoggedAndDropped()
    {
        QFETCH(int, kind);
        QFETCH(QString, warning);
        Fixture f;
        std::atomic<int> processed{0};
        f.controller->setFrameProbe([&](cv::Mat&) {
            if (processed++ > 0)
                return;
            if (kind == 0)
                CV_Error(cv::Error::StsError, "broken");
            if (kind == 1)
                throw std::runtime_error("broken");
            throw 42;
        });
        QSignalSpy frames(f.controller.get(), &CameraController::frameReady);
        f.startWithoutCamera();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(16, 16)));
        KLARVIS_TRY_COMPARE(processed.load(), 1);
        QTest::qWait(50);
        QCOMPARE(frames.size(), 0);
        // The worker may still be logging the failure when the next frame comes, and a frame that
        // meets a busy worker is dropped: offer frames until one gets through. On a slow machine a
        // second offer can get through before the first picture is shown; both are of the new run.
        for (int i = 0; i < 100 && frames.isEmpty(); ++i) {
            f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(16, 16)));
            QTest::qWait(50);
        }
        QVERIFY(!frames.isEmpty());
    }

    void destroyWithFrameWaiting()
    {
        Fixture f;
        WorkerGate gate;
        std::atomic<int> processed{0};
        f.controller->setFrameProbe([&](cv::Mat&) {
            ++processed;
            gate.enterAndWait();
        });
        f.startWithoutCamera();
        f.controller->onVideoFrame(videoFrameFromImage(fourColourImage(16, 16)));
        QVERIFY(gate.waitEntered());
        gate.open();
        f.controller.reset();
        QCOMPARE(processed.load(), 1);
    }

    void oneCapabilityQueryPerStart()
    {
        Fixture f;
        f.backend->capabilities = focusCaps(0, 250);
        AppSettings settings;
        settings.camera.cameraName = "Scope Cam";
        f.controller->setSettings(settings);
        QSignalSpy caps(f.controller.get(), &CameraController::cameraCapabilitiesDetected);
        QSignalSpy focus(f.controller.get(), &CameraController::focusRangeDetected);
        f.startWithoutCamera();
        QTest::ignoreMessage(QtInfoMsg, "[CameraCaps] Hardware capabilities for Scope Cam :");
        QTest::ignoreMessage(QtInfoMsg, "[CameraCaps]   Focus      : [0..250] step=5 default=0 canAuto=true");
        QTest::ignoreMessage(QtInfoMsg, "[CameraCaps]   WhiteBalanc: (not supported)");
        QVERIFY(QMetaObject::invokeMethod(f.controller.get(), "handleCameraActive", Q_ARG(bool, true)));
        QVERIFY(QMetaObject::invokeMethod(f.controller.get(), "handleCameraActive", Q_ARG(bool, false)));
        QVERIFY(QMetaObject::invokeMethod(f.controller.get(), "handleCameraActive", Q_ARG(bool, true)));
        KLARVIS_TRY_COMPARE(caps.size(), 1);
        QCOMPARE(caps[0][0].value<CameraCapabilities>(), focusCaps(0, 250));
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus[0], (QVariantList{0, 250}));
        QVERIFY(!f.controller->capabilitiesPending());
        QCOMPARE(f.backend->queryCalls.load(), 1);
        QVERIFY2(f.backend->queriedOnAltStack, "the capability thread reports its own stack overflow");
        QCOMPARE(f.controller->settingsSnapshot().camera.focusRangeMax, 250);
        // The sweep learns that the minimum switches this camera to automatic focus.
        QCOMPARE(f.controller->sweepFocusRange().minimum, 0);
        QCOMPARE(f.controller->sweepFocusRange().maximum, 250);
        QVERIFY(f.controller->sweepFocusRange().canAuto);

        // The next camera has no focus control: the range of the previous one must not stay.
        CameraCapabilities noFocus = focusCaps(0, 250);
        noFocus.focus = CameraPropertyRange();
        f.backend->capabilities = noFocus;
        f.controller->setSettings(settings); // the relay's copy, without a range
        f.startWithoutCamera();
        QCOMPARE(f.controller->settingsSnapshot().camera.focusRangeMax, 0);
        QVERIFY(!f.controller->sweepFocusRange().canAuto);
        QVERIFY(QMetaObject::invokeMethod(f.controller.get(), "handleCameraActive", Q_ARG(bool, true)));
        KLARVIS_TRY_COMPARE(caps.size(), 2);
        QCOMPARE(f.backend->queryCalls.load(), 2);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(f.controller->settingsSnapshot().camera.focusRangeMax, 0);
    }

    void resultOfEarlierStartIsDropped_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("after a new start") << true;
        QTest::newRow("after a stop") << false;
    }

    void resultOfEarlierStartIsDropped()
    {
        QFETCH(bool, restart);
        Fixture f;
        f.backend->capabilities = focusCaps(0, 250);
        QSignalSpy caps(f.controller.get(), &CameraController::cameraCapabilitiesDetected);
        QSignalSpy focus(f.controller.get(), &CameraController::focusRangeDetected);
        f.startWithoutCamera();
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^\\[CameraCaps\\]"));
        QVERIFY(QMetaObject::invokeMethod(f.controller.get(), "handleCameraActive", Q_ARG(bool, true)));
        // Wait without running the event loop, so the result cannot be delivered before the stop.
        while (f.backend->queryCalls.load() < 1)
            QThread::msleep(1);
        if (restart)
            f.startWithoutCamera(); // joins the query, so its result is posted by now
        else
            f.controller->stopCamera();
        QTest::qWait(150);
        QCOMPARE(caps.size(), 0);
        QCOMPARE(focus.size(), 0);
        QCOMPARE(f.controller->settingsSnapshot().camera.focusRangeMax, 0);
        QVERIFY(!f.controller->capabilitiesPending());
    }

    void capabilitiesWithoutControls()
    {
        Fixture f;
        QSignalSpy caps(f.controller.get(), &CameraController::cameraCapabilitiesDetected);
        f.startWithoutCamera();
        QTest::ignoreMessage(
            QtInfoMsg, "[CameraCaps] queryCameraCapabilities returned false — UI fällt auf Default-Ranges zurück");
        QVERIFY(QMetaObject::invokeMethod(f.controller.get(), "handleCameraActive", Q_ARG(bool, true)));
        KLARVIS_TRY_VERIFY(!f.controller->capabilitiesPending());
        QTest::qWait(50);
        QCOMPARE(caps.size(), 0);
    }
};

QTEST_MAIN(TestCameraController)
#include "tst_camera_controller.moc"
