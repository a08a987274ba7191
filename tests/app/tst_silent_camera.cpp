// The main window with the real backend and a camera that sends no pictures: the GStreamer test
// camera, put on this program's plugin path, opened by the top bar's start button and told to
// give no frame, or one frame per opening. What the window says where the user looks: the top
// bar's camera status, and the calibration tab after a measurement that ended for want of
// frames. Generated frames pushed into the camera controller stand in for a camera that
// delivers again.

#include "app/app_context.h"
#include "app/startup_status.h"
#include "collimation/collimation_controller.h"
#include "fixtures/disc_generator.h"
#include "fixtures/main_window.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/video_frames.h"

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

namespace {

constexpr int kFrameW = 640;
constexpr int kFrameH = 480;
constexpr int kPositions = 6;
// Short, so that a run sees several set-ups of the camera path; the program's own is 5 s.
constexpr int kStallLimitMs = 1500;

const QString kNoPicture = QStringLiteral("Kamera liefert kein Bild – neuer Versuch läuft");
const QString kConnected = QStringLiteral("Kamera verbunden");
const QString kNotConnected = QStringLiteral("Kamera nicht verbunden");
const QString kStill = QStringLiteral("Bild steht still – Kamera liefert unregelmäßig");
const QString kUnsteady = QStringLiteral("Kamera liefert unregelmäßig");
const QString kAwaited = QStringLiteral("Warte auf das erste Bild der Kamera");
const QString kNoPictureGuidance = QStringLiteral("⚠ Kein Bild von der Kamera");
const QString kMeasureFailed =
    QStringLiteral("Messung abgebrochen: Die Kamera liefert keine Bilder. Bitte erneut messen.");

int startsIn(const QSignalSpy& running)
{
    int n = 0;
    for (const QList<QVariant>& args : running)
        n += args.value(0).toBool() ? 1 : 0;
    return n;
}

} // namespace

class TestSilentCamera : public QObject
{
    Q_OBJECT

private:
    test::MainWindow m_main;
    QQuickWindow* m_window = nullptr;

    CollimationController* collimation() const
    {
        return m_main.context->collimationController();
    }

    CameraController* camera() const
    {
        return collimation()->controller();
    }

    QQuickItem* item(const char* name) const
    {
        return m_window->findChild<QQuickItem*>(QLatin1String(name));
    }

    QString text(const char* name) const
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("(no item %1)").arg(QLatin1String(name));
    }

    bool shown(const char* name) const
    {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }

    void click(const char* name)
    {
        QQuickItem* target = item(name);
        QVERIFY2(target && target->isVisible(), name);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(centre), name);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }

    // The camera of the top bar's start button, giving `framesPerOpening` frames at each opening.
    void startCamera(const QByteArray& framesPerOpening)
    {
        qputenv("KLARVIS_TEST_CAMERA_FRAMES", framesPerOpening);
        click("startStopButton");
        // Otherwise the test camera's plugin did not load, and there is no camera to start.
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(collimation()->running(), test::scaledMs(30000));
    }

    // Generated frames while `done` does not hold, as a camera that delivers again sends them;
    // false after `budgetMs` (by default a few seconds).
    template <typename Done>
    bool pushUntil(const QImage& frame, Done done, int budgetMs = 0)
    {
        QElapsedTimer clock;
        clock.start();
        const int limitMs = budgetMs > 0 ? budgetMs : test::scaledMs(6000);
        while (!done() && clock.elapsed() < limitMs) {
            camera()->onVideoFrame(test::videoFrameFromImage(frame));
            QTest::qWait(10);
        }
        return done();
    }

    // A dark disc where the first position of the run wants it.
    static QImage discInFirstSector()
    {
        test::DiscScene scene;
        scene.size = cv::Size(kFrameW, kFrameH);
        scene.noiseSigma = 2.0;
        const cv::Point2d pivot(kFrameW / 2.0, kFrameH / 2.0);
        const cv::Point2d blob = test::pointOnCircle(pivot, 150.0, test::guideAngle(0, kPositions));
        return test::toQImage(test::drawDiscs(scene, {{blob, 18.0}}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_main.start());
        m_window = m_main.window;
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(m_main.context->startupStatus()->ready(), test::scaledMs(60000));
        KLARVIS_TRY_VERIFY(m_window->isVisible());
        m_window->resize(1600, 1000);
        m_window->setProperty("page", QStringLiteral("collimation"));
        QObject* left = m_window->findChild<QObject*>(QStringLiteral("leftPanel"));
        QVERIFY(left);
        left->setProperty("expanded", true);
        left->setProperty("currentTab", 1);

        CollimationController* c = collimation();
        c->setResolutionX(kFrameW);
        c->setResolutionY(kFrameH);
        c->setCenterX(kFrameW / 2.0);
        c->setCenterY(kFrameH / 2.0);
        c->setOffsetEnabled(false);
        c->setCalibrationPositions(kPositions);
        c->setCalibrationMeasureFrames(3);
        c->resetBlobSettings();
        camera()->setFrameStallLimit(kStallLimitMs);
        KLARVIS_TRY_COMPARE(text("cameraStatus"), kNotConnected);
    }

    void cleanup()
    {
        if (collimation()->calibrationActive())
            collimation()->cancelCalibration();
        collimation()->stopCamera();
        qunsetenv("KLARVIS_TEST_CAMERA_FRAMES");
        qunsetenv("KLARVIS_TEST_CAMERA_FIRST_MS");
    }

    void cleanupTestCase()
    {
        m_main.stop();
    }

    // A running camera that sends nothing, or one frame at each opening, is not called
    // connected: the status says that no picture comes within the stall limit, and keeps saying
    // it while the path is set up again; the single frame of a new opening ends that, but not
    // the word that the camera delivers unsteadily. Once frames come again it calls the camera
    // unsteady, and "connected" only after they have come steadily for a while; a stop reads
    // "not connected".
    void topBarSaysThatNoPictureComes_data()
    {
        QTest::addColumn<QByteArray>("framesPerOpening");
        QTest::newRow("no frame at all") << QByteArray("0");
        QTest::newRow("one frame per opening") << QByteArray("1");
    }

    void topBarSaysThatNoPictureComes()
    {
        QFETCH(QByteArray, framesPerOpening);
        QSignalSpy running(camera(), &CameraController::runningChanged);
        startCamera(framesPerOpening);
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(text("cameraStatus"), kNoPicture, test::scaledMs(20000));
        QCOMPARE(item("cameraStatus")->property("color").value<QColor>(), QColor("#F57F17"));

        // Two set-ups of the path at least: after 2 and 4 times the limit.
        const int starts = startsIn(running);
        QElapsedTimer clock;
        clock.start();
        const QStringList sayable = framesPerOpening == "0" ? QStringList{kNoPicture}
                                                           : QStringList{kNoPicture, kUnsteady, kStill};
        while (clock.elapsed() < 8 * kStallLimitMs || startsIn(running) < starts + 2) {
            QVERIFY2(sayable.contains(text("cameraStatus")),
                     qPrintable(QStringLiteral("after %1 ms: %2").arg(clock.elapsed()).arg(text("cameraStatus"))));
            QVERIFY2(clock.elapsed() < test::scaledMs(60000), "the camera path was not set up again");
            QTest::qWait(20);
        }

        QImage grey(kFrameW, kFrameH, QImage::Format_RGB32);
        grey.fill(qRgb(128, 128, 128));
        QVERIFY(pushUntil(grey, [this] { return text("cameraStatus") == kUnsteady; }));
        QCOMPARE(item("cameraStatus")->property("color").value<QColor>(), QColor("#F57F17"));
        QVERIFY(pushUntil(
            grey, [this] { return text("cameraStatus") == kConnected; }, test::scaledMs(40000)));
        QVERIFY(item("cameraStatus")->property("color").value<QColor>() != QColor("#F57F17"));

        click("startStopButton");
        KLARVIS_TRY_COMPARE(text("cameraStatus"), kNotConnected);
    }

    // A camera that never gives a frame, with the program's own stall limit: from the moment it
    // runs the status says that its picture is awaited (well within 3 s), never that it is
    // connected, until no picture comes for the limit; the calibration tab does not offer a
    // measurement, and the blob pill blames no blob.
    void cameraWithoutFramesIsNotCalledConnected()
    {
        camera()->setFrameStallLimit(5000);
        qputenv("KLARVIS_TEST_CAMERA_FIRST_MS", "-1");
        QElapsedTimer clock;
        clock.start();
        startCamera("");
        click("startButton");
        QVERIFY(collimation()->calibrationActive());
        QString failure;
        bool awaited = false;
        while (failure.isEmpty() && clock.elapsed() < 4500) {
            QTest::qWait(20);
            const QString status = text("cameraStatus");
            awaited = awaited || status == kAwaited;
            if (status == kConnected || (clock.elapsed() >= 3000 && status != kAwaited && status != kNoPicture))
                failure = QStringLiteral("%1 ms after the start: \"%2\"").arg(clock.elapsed()).arg(status);
            else if (text("blobLabel") != QStringLiteral("Kein Bild"))
                failure = QStringLiteral("%1 ms after the start, the pill: \"%2\"").arg(clock.elapsed()).arg(text("blobLabel"));
            else if (text("guidanceLine") != kNoPictureGuidance)
                failure = QStringLiteral("%1 ms after the start, the tab: \"%2\"").arg(clock.elapsed()).arg(text("guidanceLine"));
        }
        qunsetenv("KLARVIS_TEST_CAMERA_FIRST_MS");
        camera()->setFrameStallLimit(kStallLimitMs);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(awaited);
    }

    // A camera that gives a burst of frames per opening, with the program's own stall limit:
    // whenever its picture has stood still for 3 s the top bar says so, and the calibration tab
    // says that no picture comes; once it has stood still, the bursts between are not called
    // "connected" but unsteady.
    void burstingCameraIsNotCalledConnected()
    {
        constexpr qint64 kStillMs = 3000;
        camera()->setFrameStallLimit(5000);
        QElapsedTimer clock;
        clock.start();
        qint64 lastShown = -1;
        QMetaObject::Connection shown =
            connect(camera(), &CameraController::frameReady, this, [&] { lastShown = clock.elapsed(); });
        QSignalSpy running(camera(), &CameraController::runningChanged);
        startCamera("15");
        click("startButton");
        QVERIFY(collimation()->calibrationActive());
        int stillMoments = 0;
        int unsteadyMoments = 0;
        bool wasStill = false;
        QString failure;
        // Two set-ups of the path, and the bursts they bring.
        while (failure.isEmpty() && (startsIn(running) < 3 || clock.elapsed() < 20000)
               && clock.elapsed() < test::scaledMs(60000)) {
            QTest::qWait(20);
            const qint64 sinceShown = lastShown < 0 ? -1 : clock.elapsed() - lastShown;
            const QString status = text("cameraStatus");
            const QString at = QStringLiteral("%1 ms after the last picture: \"%2\", \"%3\"")
                                   .arg(sinceShown)
                                   .arg(status, text("guidanceLine"));
            if (sinceShown >= kStillMs) {
                ++stillMoments;
                if (status != kStill && status != kNoPicture)
                    failure = at;
                else if (text("guidanceLine") != kNoPictureGuidance)
                    failure = at;
            }
            if (wasStill && status == kConnected)
                failure = at;
            unsteadyMoments += status == kUnsteady ? 1 : 0;
            wasStill = wasStill || status == kStill;
        }
        disconnect(shown);
        camera()->setFrameStallLimit(kStallLimitMs);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(stillMoments > 0);
        QVERIFY(unsteadyMoments > 0);
        QCOMPARE(item("cameraStatus")->property("color").value<QColor>(), QColor("#F57F17"));
    }

    // Frames that come late, because the machine holds the program past the stall limit, are
    // pictures: the top bar says that the picture is delayed, while the calibration tab neither
    // says that no picture comes nor blocks measuring, and the pill counts the blobs.
    void lateFramesAreMeasured()
    {
        camera()->setFrameStallLimit(5000);
        startCamera("");
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(text("cameraStatus"), kConnected, test::scaledMs(30000));
        click("startButton");
        QVERIFY(collimation()->calibrationActive());
        QQuickItem* pane = item("calibrationPane");
        QVERIFY(pane);
        // What the window says the moment the delay is noticed.
        QStringList said;
        const QMetaObject::Connection noticed =
            connect(camera(), &CameraController::framesDelayedChanged, this, [&](bool delayed) {
                if (delayed && said.isEmpty())
                    said << text("cameraStatus") << pane->property("pictureMissing").toString() << text("guidanceLine")
                         << text("blobLabel");
            });
        QThread::msleep(6000);
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), test::scaledMs(10000));
        disconnect(noticed);
        camera()->setFrameStallLimit(kStallLimitMs);
        QCOMPARE(said.value(0), QStringLiteral("Bild verzögert – Rechner ausgelastet"));
        QCOMPARE(said.value(1), QStringLiteral("false"));
        QVERIFY2(said.value(2) != kNoPictureGuidance, qPrintable(said.value(2)));
        QVERIFY2(said.value(3) != QStringLiteral("Kein Bild"), qPrintable(said.value(3)));
    }

    // A measurement that ends because no frame comes says so under the measure button, and the
    // set-up of the camera path that follows does not take it away; measuring again, cancelling
    // or stopping the camera does.
    void failedMeasurementIsSaidOnTheTab_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("measure again") << QStringLiteral("measure");
        QTest::newRow("cancel") << QStringLiteral("cancel");
        QTest::newRow("stop") << QStringLiteral("stop");
    }

    void failedMeasurementIsSaidOnTheTab()
    {
        QFETCH(QString, then);
        CollimationController* c = collimation();
        QSignalSpy running(camera(), &CameraController::runningChanged);
        startCamera("0");
        click("startButton");
        QVERIFY(c->calibrationActive());
        const QImage frame = discInFirstSector();
        QVERIFY(pushUntil(frame, [&] { return item("measureButton")->property("canMeasure").toBool(); }));
        QVERIFY(!shown("measureFailureLine"));
        click("measureArea");
        QVERIFY(c->measureInProgress());

        // No frame comes any more.
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(shown("measureFailureLine"), test::scaledMs(20000));
        QCOMPARE(text("measureFailureLine"), kMeasureFailed);
        QCOMPARE(item("measureFailureLine")->property("color").value<QColor>(), QColor("#E53935"));
        const int starts = startsIn(running);
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(startsIn(running) > starts, test::scaledMs(20000));
        QTest::qWait(200);
        QVERIFY(c->running());
        QVERIFY(shown("measureFailureLine"));
        QCOMPARE(text("measureFailureLine"), kMeasureFailed);

        // In the language of the moment.
        c->applyLanguage(QStringLiteral("en"));
        KLARVIS_TRY_COMPARE(text("measureFailureLine"),
                            QStringLiteral(
                                "Measurement stopped: the camera delivers no pictures. Please measure again."));
        c->applyLanguage(QStringLiteral("de"));
        KLARVIS_TRY_COMPARE(text("measureFailureLine"), kMeasureFailed);

        if (then == QLatin1String("measure")) {
            QVERIFY(pushUntil(frame, [&] { return item("measureButton")->property("canMeasure").toBool(); }));
            click("measureArea");
            QVERIFY(c->measureInProgress());
            QVERIFY(pushUntil(frame, [&] { return c->measurements().size() == 1; }));
            QVERIFY(!c->measureInProgress());
        } else if (then == QLatin1String("cancel")) {
            click("cancelButton");
            QVERIFY(!c->calibrationActive());
            click("startButton");
        } else {
            click("startStopButton");
            KLARVIS_TRY_VERIFY(!c->running());
            startCamera("0");
            click("startButton");
        }
        QVERIFY(c->calibrationActive());
        QVERIFY(shown("guidanceLine"));
        QVERIFY(!shown("measureFailureLine"));
        QCOMPARE(c->measureFailure(), QString());
    }
};

int main(int argc, char** argv)
{
    qputenv("GST_PLUGIN_PATH", KLARVIS_TEST_CAMERA_DIR);
    QGuiApplication app(argc, argv);
    TestSilentCamera test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_silent_camera.moc"
