#include "camera/frame_pipeline.h"

#include "fixtures/test_timeouts.h"
#include "fixtures/video_frames.h"
#include "fixtures/worker_gate.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <opencv2/core.hpp>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace klarvis;
using namespace klarvis::test;

namespace {

// What one published picture showed, read on the worker while the picture was handed out.
struct Seen
{
    QSize size;
    QRgb topLeft = 0;
    QRgb bottomRight = 0;
    const uchar* bits = nullptr;
};

// The pipeline's receivers: records what they were handed, and holds the pictures when asked to,
// as a receiver that has not drawn them yet does.
class Recorder
{
public:
    FramePipelineCallbacks callbacks()
    {
        FramePipelineCallbacks c;
        c.frameReady = [this](const QImage& image) {
            std::lock_guard lock(m_mutex);
            m_seen.append({image.size(), image.pixel(0, 0), image.pixel(image.width() - 1, image.height() - 1),
                           image.constBits()});
            if (m_keepPictures)
                m_kept.append(image);
        };
        c.frameInfoChanged = [this](const QString& info) {
            std::lock_guard lock(m_mutex);
            m_infos.append(info);
        };
        c.actualResolutionChanged = [this](int width, int height) {
            std::lock_guard lock(m_mutex);
            m_sizes.append(QSize(width, height));
        };
        return c;
    }

    void keepPictures(bool on)
    {
        std::lock_guard lock(m_mutex);
        m_keepPictures = on;
    }
    qsizetype frames() const
    {
        std::lock_guard lock(m_mutex);
        return m_seen.size();
    }
    Seen frame(qsizetype i) const
    {
        std::lock_guard lock(m_mutex);
        return m_seen.value(i);
    }
    QStringList infos() const
    {
        std::lock_guard lock(m_mutex);
        return m_infos;
    }
    QList<QSize> sizes() const
    {
        std::lock_guard lock(m_mutex);
        return m_sizes;
    }

private:
    mutable std::mutex m_mutex;
    QList<Seen> m_seen;
    QList<QImage> m_kept;
    QStringList m_infos;
    QList<QSize> m_sizes;
    bool m_keepPictures = false;
};

QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Hands a picture in as the camera controller does; false when the busy worker dropped it.
bool offer(FramePipeline& pipeline, const QImage& picture, bool analysis = false,
           const AppSettings& settings = AppSettings(), std::uint64_t sweepStamp = 0)
{
    if (!pipeline.claim())
        return false;
    pipeline.enqueue(videoFrameFromImage(picture), settings, analysis, sweepStamp);
    return true;
}

// Waits until the worker is idle again and claims it; false when it stays busy for five seconds.
bool claimWhenIdle(FramePipeline& pipeline)
{
    QDeadlineTimer deadline(test::scaledMs(5000));
    while (!pipeline.claim()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

// Waits until the worker has finished its frame (and put the picture back into its pool).
bool waitIdle(FramePipeline& pipeline)
{
    if (!claimWhenIdle(pipeline))
        return false;
    pipeline.discardQueued(); // gives the claim back
    return true;
}

const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);

} // namespace

// The frame worker alone: what it publishes and in which order, the one-frame mailbox, the
// picture buffers it carries from frame to frame, and a failing frame.
class TestFramePipeline : public QObject
{
    Q_OBJECT

private slots:
    void publishesEachFrameInTurn()
    {
        Recorder recorder;
        FramePipeline pipeline(recorder.callbacks());

        // Before the start the worker takes frames but shows none.
        QVERIFY(offer(pipeline, solid(QSize(8, 8), red)));
        QVERIFY(waitIdle(pipeline)); // the frame went through the worker
        QCOMPARE(recorder.frames(), 0);
        QVERIFY(pipeline.lastFrame().isNull());

        pipeline.open();
        const QList<std::pair<QSize, QRgb>> sent{{QSize(64, 48), red}, {QSize(64, 48), green}, {QSize(32, 16), blue}};
        for (qsizetype i = 0; i < sent.size(); ++i) {
            QVERIFY(offer(pipeline, solid(sent[i].first, sent[i].second)));
            KLARVIS_TRY_COMPARE(recorder.frames(), i + 1);
            QCOMPARE(recorder.frame(i).size, sent[i].first);
            QCOMPARE(recorder.frame(i).topLeft, sent[i].second);
            QCOMPARE(recorder.frame(i).bottomRight, sent[i].second);
        }
        QCOMPARE(recorder.infos(), (QStringList{"64 x 48", "64 x 48", "32 x 16"}));
        // The size is news only when it changes.
        QCOMPARE(recorder.sizes(), (QList<QSize>{QSize(64, 48), QSize(32, 16)}));
        QCOMPARE(pipeline.lastFrame(), solid(QSize(32, 16), blue));

        // After a stop and a new start the same size is news again.
        pipeline.close();
        pipeline.open();
        QVERIFY(offer(pipeline, solid(QSize(32, 16), red)));
        KLARVIS_TRY_COMPARE(recorder.frames(), 4);
        QCOMPARE(recorder.sizes().size(), 3);
    }

    void busyWorkerDropsFrames()
    {
        Recorder recorder;
        WorkerGate gate;
        std::atomic<int> processed{0};
        FramePipeline pipeline(recorder.callbacks());
        pipeline.setFrameProbe([&](cv::Mat&) {
            if (processed++ == 0)
                gate.enterAndWait();
        });
        pipeline.open();
        QVERIFY(offer(pipeline, solid(QSize(16, 16), red)));
        QVERIFY(gate.waitEntered());
        QVERIFY(!offer(pipeline, solid(QSize(16, 16), green)));
        gate.open();
        KLARVIS_TRY_COMPARE(recorder.frames(), 1);
        QCOMPARE(recorder.frame(0).topLeft, red);

        // Idle again: the next frame goes through.
        QVERIFY(claimWhenIdle(pipeline));
        pipeline.enqueue(videoFrameFromImage(solid(QSize(16, 16), blue)), AppSettings(), false, 0);
        KLARVIS_TRY_COMPARE(recorder.frames(), 2);
        QCOMPARE(recorder.frame(1).topLeft, blue);
        QCOMPARE(processed.load(), 2);
    }

    // What waits in the mailbox or is being worked on when the GUI thread starts a calibration,
    // stops or starts again is never shown; the newest frame handed in afterwards is.
    void onlyTheNewestFrameIsShown_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("calibration start") << 0;
        QTest::newRow("stop and start") << 1;
        QTest::newRow("start again") << 2;
    }

    void onlyTheNewestFrameIsShown()
    {
        QFETCH(int, action);
        Recorder recorder;
        WorkerGate gate;
        std::mutex seenMutex;
        QList<QRgb> worked;
        FramePipeline pipeline(recorder.callbacks());
        pipeline.setFrameProbe([&](cv::Mat& bgr) {
            const cv::Vec3b p = bgr.at<cv::Vec3b>(0, 0);
            std::lock_guard lock(seenMutex);
            worked.append(qRgb(p[2], p[1], p[0]));
            if (worked.size() == 1)
                gate.enterAndWait();
        });
        const auto discard = [&] {
            if (action == 0) {
                pipeline.discardQueued();
            } else if (action == 1) {
                pipeline.close();
                pipeline.open();
            } else {
                pipeline.open();
            }
        };
        pipeline.open();
        QVERIFY(offer(pipeline, solid(QSize(16, 16), red)));
        QVERIFY(gate.waitEntered());
        discard();
        QVERIFY(offer(pipeline, solid(QSize(16, 16), green))); // waits in the mailbox
        discard();
        QVERIFY(offer(pipeline, solid(QSize(16, 16), blue)));
        gate.open();
        KLARVIS_TRY_COMPARE(recorder.frames(), 1);
        QTest::qWait(50);
        QCOMPARE(recorder.frames(), 1);
        QCOMPARE(recorder.frame(0).topLeft, blue);
        QCOMPARE(pipeline.lastFrame().pixel(0, 0), blue);
        std::lock_guard lock(seenMutex);
        QCOMPARE(worked, (QList<QRgb>{red, blue}));
    }

    void stopDuringWorkShowsNothing()
    {
        Recorder recorder;
        WorkerGate gate;
        FramePipeline pipeline(recorder.callbacks());
        pipeline.setFrameProbe([&](cv::Mat&) { gate.enterAndWait(); });
        pipeline.open();
        QVERIFY(offer(pipeline, solid(QSize(16, 16), red)));
        QVERIFY(gate.waitEntered());
        pipeline.close();
        gate.open();
        QTest::qWait(100);
        QCOMPARE(recorder.frames(), 0);
        QVERIFY(recorder.infos().isEmpty());
        QVERIFY(pipeline.lastFrame().isNull());
    }

    // A picture found current is handed on before close() or discardQueued() returns, never
    // after: a receiver that clears its picture once the call returned (a stop, a calibration
    // start) is not handed an old one behind its back. The worker is held inside the hand-over,
    // after the picture was found current, while the GUI thread's call is made.
    void noOldPictureAfterTheCallReturned_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("close") << true;
        QTest::newRow("discard") << false;
    }

    void noOldPictureAfterTheCallReturned()
    {
        QFETCH(bool, close);
        Recorder recorder;
        WorkerGate gate;
        std::atomic<bool> callReturned{false};
        std::atomic<int> handedAfterReturn{0};
        FramePipelineCallbacks callbacks = recorder.callbacks();
        const auto recordInfo = callbacks.frameInfoChanged;
        callbacks.frameInfoChanged = [&](const QString& info) {
            recordInfo(info);
            gate.enterAndWait();
        };
        const auto recordPicture = callbacks.frameReady;
        callbacks.frameReady = [&](const QImage& image) {
            if (callReturned)
                ++handedAfterReturn;
            recordPicture(image);
        };
        FramePipeline pipeline(callbacks);
        pipeline.open();
        QVERIFY(offer(pipeline, solid(QSize(16, 16), red)));
        QVERIFY(gate.waitEntered());
        std::thread gui([&] {
            if (close)
                pipeline.close();
            else
                pipeline.discardQueued();
            callReturned = true;
        });
        // The call waits for the hand-over it overlaps; given the time, a call that did not
        // would have returned.
        const bool returnedWhileHeld = QTest::qWaitFor([&] { return callReturned.load(); }, test::scaledMs(500));
        gate.open();
        gui.join();
        KLARVIS_TRY_COMPARE(recorder.frames(), 1);
        QCOMPARE(handedAfterReturn.load(), 0);
        QVERIFY(!returnedWhileHeld);
    }

    // A published picture that every receiver let go of carries a later frame; one that is still
    // held, by a receiver or as the last frame, never does.
    void releasedPicturesCarryLaterFrames()
    {
        Recorder recorder;
        FramePipeline pipeline(recorder.callbacks());
        pipeline.open();
        const QList<QRgb> colours{red, green, blue, red, green, blue};
        const auto send = [&](qsizetype i) {
            QVERIFY(offer(pipeline, solid(QSize(48, 32), colours[i])));
            KLARVIS_TRY_COMPARE(recorder.frames(), i + 1);
            QVERIFY(waitIdle(pipeline));
            QCOMPARE(recorder.frame(i).topLeft, colours[i]);
            QCOMPARE(recorder.frame(i).bottomRight, colours[i]);
        };
        for (qsizetype i = 0; i < 3; ++i)
            send(i);
        // The second picture is still the last frame; the first one is free.
        QVERIFY(recorder.frame(1).bits != recorder.frame(0).bits);
        QCOMPARE(recorder.frame(2).bits, recorder.frame(0).bits);

        recorder.keepPictures(true);
        for (qsizetype i = 3; i < 6; ++i)
            send(i);
        for (qsizetype i = 4; i < 6; ++i) {
            for (qsizetype j = 3; j < i; ++j)
                QVERIFY2(recorder.frame(i).bits != recorder.frame(j).bits, "a held picture was written over");
        }
        QCOMPARE(pipeline.lastFrame().pixel(0, 0), blue);
    }

    void analysedFramesAreShownButNeverKept()
    {
        Recorder recorder;
        WorkerGate gate;
        FramePipelineCallbacks callbacks = recorder.callbacks();
        std::atomic<int> analysed{0};
        cv::Vec3b analysedPixel;
        int analysedBrightness = 0;
        AppSettings settings;
        settings.camera.brightness = -55;
        callbacks.analyseFrame = [&](cv::Mat& bgr, const AppSettings& taken) {
            analysedPixel = bgr.at<cv::Vec3b>(0, 0);
            analysedBrightness = taken.camera.brightness;
            if (analysed++ == 0)
                gate.enterAndWait();
            bgr.at<cv::Vec3b>(0, 0) = cv::Vec3b(255, 0, 0); // a mark drawn into the picture
        };
        FramePipeline pipeline(callbacks);
        pipeline.open();
        QVERIFY(offer(pipeline, solid(QSize(16, 8), qRgb(255, 255, 255)), true, settings));
        QVERIFY(gate.waitEntered());
        // The calibration starts again while the frame is analysed: its marks belong to the run
        // before and are not shown; its size is still said.
        pipeline.discardQueued();
        gate.open();
        KLARVIS_TRY_COMPARE(recorder.infos(), QStringList{"16 x 8"});
        QTest::qWait(100);
        QCOMPARE(recorder.frames(), 0);
        // A frame of the new run is shown.
        QVERIFY(offer(pipeline, solid(QSize(16, 8), qRgb(255, 255, 255)), true, settings));
        KLARVIS_TRY_COMPARE(recorder.frames(), 1);
        QCOMPARE(recorder.frame(0).topLeft, blue);
        QCOMPARE(recorder.frame(0).bottomRight, qRgb(200, 200, 200));
        QCOMPARE(recorder.infos(), (QStringList{"16 x 8", "16 x 8"}));
        QVERIFY(pipeline.lastFrame().isNull());
        QCOMPARE(analysed.load(), 2);
        // The analysis saw the adjusted picture and the settings the frame came with.
        QCOMPARE(analysedPixel, cv::Vec3b(200, 200, 200));
        QCOMPARE(analysedBrightness, -55);
    }

    void sweepReadsTheAdjustedPreview_data()
    {
        QTest::addColumn<bool>("sweeping");
        QTest::newRow("sweep running") << true;
        QTest::newRow("no sweep") << false;
    }

    void sweepReadsTheAdjustedPreview()
    {
        QFETCH(bool, sweeping);
        Recorder recorder;
        FramePipelineCallbacks callbacks = recorder.callbacks();
        std::mutex mutex;
        QList<std::pair<cv::Vec3b, std::uint64_t>> measured;
        callbacks.sweepActive = [&] { return sweeping; };
        callbacks.measureSharpness = [&](const cv::Mat& bgr, std::uint64_t stamp) {
            std::lock_guard lock(mutex);
            measured.append({bgr.at<cv::Vec3b>(3, 3), stamp});
        };
        FramePipeline pipeline(callbacks);
        AppSettings settings;
        settings.camera.brightness = -55;
        pipeline.open();
        QVERIFY(offer(pipeline, solid(QSize(8, 8), qRgb(255, 255, 255)), false, settings, 17));
        KLARVIS_TRY_COMPARE(recorder.frames(), 1);
        QCOMPARE(recorder.frame(0).topLeft, qRgb(200, 200, 200));
        std::lock_guard lock(mutex);
        if (!sweeping) {
            QVERIFY(measured.isEmpty());
            return;
        }
        QCOMPARE(measured.size(), 1);
        QCOMPARE(measured[0].first, cv::Vec3b(200, 200, 200));
        QCOMPARE(measured[0].second, std::uint64_t(17));
    }

    void failingFrameIsLoggedAndDropped_data()
    {
        QTest::addColumn<bool>("analysis");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("warning");
        const QString openCv = "^\\[Processing\\] OpenCV-Fehler im Frame-Worker, Frame verworfen: .*broken.*";
        const QString standard = "^\\[Processing\\] Ausnahme im Frame-Worker, Frame verworfen: broken$";
        const QString other = "^\\[Processing\\] Unbekannte Ausnahme im Frame-Worker — Frame verworfen$";
        QTest::newRow("preview, OpenCV") << false << 0 << openCv;
        QTest::newRow("preview, standard") << false << 1 << standard;
        QTest::newRow("preview, other") << false << 2 << other;
        QTest::newRow("analysis, OpenCV") << true << 0 << openCv;
        QTest::newRow("analysis, standard") << true << 1 << standard;
        QTest::newRow("analysis, other") << true << 2 << other;
    }

    void failingFrameIsLoggedAndDropped()
    {
        QFETCH(bool, analysis);
        QFETCH(int, kind);
        QFETCH(QString, warning);
        Recorder recorder;
        std::atomic<int> worked{0};
        const auto fail = [&](cv::Mat&) {
            if (worked++ > 0)
                return;
            if (kind == 0)
                CV_Error(cv::Error::StsError, "broken");
            if (kind == 1)
                throw std::runtime_error("broken");
            throw 42;
        };
        FramePipelineCallbacks callbacks = recorder.callbacks();
        callbacks.analyseFrame = [&](cv::Mat& bgr, const AppSettings&) { fail(bgr); };
        FramePipeline pipeline(callbacks);
        pipeline.setFrameProbe(fail);
        pipeline.open();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(offer(pipeline, solid(QSize(16, 16), red), analysis));
        KLARVIS_TRY_COMPARE(worked.load(), 1);
        // The worker is free again for the next frame, which goes through.
        QVERIFY(claimWhenIdle(pipeline));
        pipeline.enqueue(videoFrameFromImage(solid(QSize(16, 16), green)), AppSettings(), analysis, 0);
        KLARVIS_TRY_COMPARE(recorder.frames(), 1);
        QCOMPARE(recorder.frame(0).topLeft, green);
    }

    void stoppedWorkerTakesNoMoreFrames()
    {
        Recorder recorder;
        std::atomic<int> worked{0};
        FramePipeline pipeline(recorder.callbacks());
        pipeline.setFrameProbe([&](cv::Mat&) { ++worked; });
        pipeline.open();
        pipeline.stop();
        QVERIFY(offer(pipeline, solid(QSize(16, 16), red)));
        QTest::qWait(50);
        QCOMPARE(worked.load(), 0);
        QCOMPARE(recorder.frames(), 0);
    }
};

QTEST_MAIN(TestFramePipeline)
#include "tst_frame_pipeline.moc"
