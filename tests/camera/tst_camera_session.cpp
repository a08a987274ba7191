// The camera session on the whole camera path of this machine's multimedia backend, with the
// GStreamer test camera, which this program puts on its plugin path before the backend starts.

#include "camera/camera_backend_factory.h"
#include "camera/camera_controller.h"
#include "camera/camera_enumerator.h"
#include "camera/frame_cadence.h"
#include "fixtures/test_timeouts.h"
#include "fixtures/video_frames.h"

#include <QCamera>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gst/base/gstbasesink.h>
#include <gst/gst.h>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace klarvis;

namespace {

// The pipelines that elements joined while the hook was installed (any thread).
struct SeenPipelines
{
    QMutex mutex;
    QList<GstElement*> pipelines;
};

gboolean rememberPipeline(GSignalInvocationHint*, guint count, const GValue* values, gpointer data)
{
    if (count < 1 || !G_VALUE_HOLDS_OBJECT(&values[0]))
        return TRUE;
    GstObject* top = GST_OBJECT(gst_object_ref(g_value_get_object(&values[0])));
    while (GstObject* parent = gst_object_get_parent(top)) {
        gst_object_unref(top);
        top = parent;
    }
    auto* seen = static_cast<SeenPipelines*>(data);
    QMutexLocker lock(&seen->mutex);
    if (GST_IS_PIPELINE(top) && !seen->pipelines.contains(GST_ELEMENT(top)))
        seen->pipelines.append(GST_ELEMENT(gst_object_ref(top)));
    gst_object_unref(top);
    return TRUE;
}

// The element that feeds `element`'s first sink pad, through the pads of bins; null at a source.
GstElement* upstreamOf(GstElement* element)
{
    GstPad* sinkPad = nullptr;
    GstIterator* pads = gst_element_iterate_sink_pads(element);
    GValue item = G_VALUE_INIT;
    if (gst_iterator_next(pads, &item) == GST_ITERATOR_OK)
        sinkPad = GST_PAD(g_value_dup_object(&item));
    g_value_unset(&item);
    gst_iterator_free(pads);
    if (!sinkPad)
        return nullptr;
    GstPad* pad = gst_pad_get_peer(sinkPad);
    gst_object_unref(sinkPad);
    // A bin's pads stand for pads of elements inside it, and inside it for the pads outside.
    for (int step = 0; pad && step < 8; ++step) {
        GstPad* next = nullptr;
        if (GST_IS_GHOST_PAD(pad)) {
            next = gst_ghost_pad_get_target(GST_GHOST_PAD(pad));
        } else if (GST_IS_PROXY_PAD(pad)) {
            GstProxyPad* ghost = gst_proxy_pad_get_internal(GST_PROXY_PAD(pad));
            if (ghost) {
                next = gst_pad_get_peer(GST_PAD(ghost));
                gst_object_unref(ghost);
            }
        } else {
            break;
        }
        gst_object_unref(pad);
        pad = next;
    }
    if (!pad)
        return nullptr;
    GstElement* owner = gst_pad_get_parent_element(pad);
    gst_object_unref(pad);
    return owner;
}

bool isQueue(GstElement* element)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    return factory && std::strcmp(GST_OBJECT_NAME(factory), "queue") == 0;
}

// The test camera at its smallest size: the sessions here watch the frame flow, not the picture.
AppSettings smallTestCamera()
{
    AppSettings settings;
    settings.camera.cameraName = QStringLiteral("Testkamera");
    settings.camera.cameraResolutionX = 320;
    settings.camera.cameraResolutionY = 240;
    return settings;
}

// The test camera's behaviour for the openings made while it lives (see gst_test_camera.c).
class TestCameraEnvironment
{
public:
    TestCameraEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> values)
    {
        for (const auto& [name, value] : values) {
            m_names.append(name);
            qputenv(name, value);
        }
    }
    ~TestCameraEnvironment()
    {
        for (const char* name : std::as_const(m_names))
            qunsetenv(name);
    }
    TestCameraEnvironment(const TestCameraEnvironment&) = delete;
    TestCameraEnvironment& operator=(const TestCameraEnvironment&) = delete;

private:
    QList<const char*> m_names;
};

// Every word of the camera's state at one moment, for a failure's message.
QString describe(const CameraController& c)
{
    return QStringLiteral("awaited %1, still %2, unsteady %3, missing %4, delayed %5, lost %6, running %7")
        .arg(c.pictureAwaited())
        .arg(c.pictureStill())
        .arg(c.framesUnsteady())
        .arg(c.framesMissing())
        .arg(c.framesDelayed())
        .arg(c.cameraLost())
        .arg(c.isRunning());
}

// Lets the log through except the capability query's lines.
void quietInfo(QtMsgType type, const QMessageLogContext& context, const QString& text);
QtMessageHandler g_previousHandler = nullptr;
void quietInfo(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtInfoMsg)
        g_previousHandler(type, context, text);
}

} // namespace

class TestCameraSession : public QObject
{
    Q_OBJECT

private slots:
    // However often it is probed, the test camera is one device: a program that lists the
    // cameras again and again lists it once.
    void testCameraIsOneDevice()
    {
        GstDeviceProvider* provider = gst_device_provider_factory_get_by_name("klarvistestcamera");
        QVERIFY(provider);
        GList* first = gst_device_provider_get_devices(provider);
        GList* second = gst_device_provider_get_devices(provider);
        QCOMPARE(g_list_length(first), 1u);
        QCOMPARE(g_list_length(second), 1u);
        QCOMPARE(first->data, second->data);
        g_list_free_full(first, gst_object_unref);
        g_list_free_full(second, gst_object_unref);
        gst_object_unref(provider);
    }

    // As the program lists the cameras, at its start and again once the multimedia backend has
    // said its list changed: one "Testkamera", with one id.
    void programListsTheTestCameraOnce()
    {
        QMediaDevices watcher;
        QSignalSpy changed(&watcher, &QMediaDevices::videoInputsChanged);
        const QList<CameraDeviceInfo> first = enumerateCameraDevices();
        changed.wait(test::scaledMs(3000));
        const QList<CameraDeviceInfo> second = enumerateCameraDevices();
        for (const QList<CameraDeviceInfo>* listed : {&first, &second}) {
            QStringList names;
            for (const CameraDeviceInfo& info : *listed)
                names.append(info.description + QLatin1Char('#') + info.id);
            QCOMPARE(names.size(), 1);
            QVERIFY2(names.first().startsWith(QLatin1String("Testkamera#")), qPrintable(names.first()));
        }
        QCOMPARE(second.first().id, first.first().id);
    }

    // Its frames come at the rate its formats name (10 a second), not at the source's own 30:
    // the frames' times, which the camera stamps, lie a tenth of a second apart.
    void testCameraHoldsItsRate()
    {
        GstDeviceProvider* provider = gst_device_provider_factory_get_by_name("klarvistestcamera");
        QVERIFY(provider);
        GList* devices = gst_device_provider_get_devices(provider);
        QCOMPARE(g_list_length(devices), 1u);
        GstElement* pipeline = gst_pipeline_new(nullptr);
        GstElement* camera = gst_device_create_element(GST_DEVICE(devices->data), nullptr);
        GstElement* size = gst_element_factory_make("capsfilter", nullptr);
        GstElement* sink = gst_element_factory_make("fakesink", nullptr);
        g_list_free_full(devices, gst_object_unref);
        gst_object_unref(provider);
        QVERIFY(camera && size && sink);
        GstCaps* caps = gst_caps_from_string("video/x-raw,format=YUY2,width=320,height=240");
        g_object_set(size, "caps", caps, nullptr);
        gst_caps_unref(caps);
        gst_bin_add_many(GST_BIN(pipeline), camera, size, sink, nullptr);
        QVERIFY(gst_element_link_many(camera, size, sink, nullptr));
        struct Times
        {
            QMutex mutex;
            QList<GstClockTime> times;
        } times;
        GstPad* pad = gst_element_get_static_pad(sink, "sink");
        gst_pad_add_probe(
            pad, GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad*, GstPadProbeInfo* info, gpointer data) {
                auto* t = static_cast<Times*>(data);
                QMutexLocker lock(&t->mutex);
                t->times.append(GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info)));
                return GST_PAD_PROBE_OK;
            },
            &times, nullptr);
        gst_object_unref(pad);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        auto count = [&] {
            QMutexLocker lock(&times.mutex);
            return times.times.size();
        };
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(count() >= 8, test::scaledMs(60000));
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        for (qsizetype i = 1; i < times.times.size(); ++i) {
            const qint64 gap = qint64(times.times[i] - times.times[i - 1]);
            // A frame dropped on a busy machine makes a longer gap, never a shorter one.
            QVERIFY2(gap >= 90 * GST_MSECOND, qPrintable(QStringLiteral("frames %1 ms apart").arg(gap / 1000000.0)));
        }
    }

    // Once START has brought a picture, the preview's sink shows each frame as it comes (no
    // waiting for its clock time, no dropping it as late) behind a queue that holds one frame,
    // the newest: what keeps a busy machine's picture live.
    void previewShowsTheNewestFrameUntimed()
    {
        SeenPipelines seen;
        const gulong hook = g_signal_add_emission_hook(g_signal_lookup("element-added", GST_TYPE_BIN), 0,
                                                       rememberPipeline, &seen, nullptr);
        CameraController controller(nullptr, nullptr);
        AppSettings settings = smallTestCamera();
        controller.setSettings(settings);
        QSignalSpy frames(&controller, &CameraController::frameReady);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^\\[CameraCaps\\]"));
        controller.startCamera();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(frames.size() >= 2, test::scaledMs(60000));
        g_signal_remove_emission_hook(g_signal_lookup("element-added", GST_TYPE_BIN), hook);

        int sinks = 0;
        QMutexLocker lock(&seen.mutex);
        for (GstElement* pipeline : std::as_const(seen.pipelines)) {
            GstIterator* it = gst_bin_iterate_recurse(GST_BIN(pipeline));
            GValue item = G_VALUE_INIT;
            while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
                auto* sink = GST_ELEMENT(g_value_get_object(&item));
                g_value_reset(&item);
                if (!GST_IS_BASE_SINK(sink) || GST_STATE(sink) != GST_STATE_PLAYING)
                    continue;
                ++sinks;
                const QByteArray name = G_OBJECT_TYPE_NAME(sink);
                gboolean sync = TRUE;
                gboolean qos = TRUE;
                g_object_get(sink, "sync", &sync, "qos", &qos, nullptr);
                QVERIFY2(!sync && !qos, name.constData());
                GstElement* queue = upstreamOf(sink);
                for (int step = 0; queue && !isQueue(queue) && step < 8; ++step) {
                    GstElement* next = upstreamOf(queue);
                    gst_object_unref(queue);
                    queue = next;
                }
                QVERIFY2(queue, "no queue in front of " + name);
                int leaky = 0;
                guint buffers = 0;
                g_object_get(queue, "leaky", &leaky, "max-size-buffers", &buffers, nullptr);
                gst_object_unref(queue);
                QCOMPARE(leaky, 2); // downstream: the oldest frame goes
                QCOMPARE(buffers, 1u);
            }
            g_value_unset(&item);
            gst_iterator_free(it);
        }
        QVERIFY(sinks > 0);
        lock.unlock();
        controller.stopCamera();
        for (GstElement* pipeline : std::as_const(seen.pipelines))
            gst_object_unref(pipeline);
    }

    // START, a STOP soon after and START again, as a user's quick presses give them, while the
    // GUI thread is busy for a while after each START (as drawing the window on a loaded
    // machine keeps it): every START brings a moving picture within a few seconds, without the
    // stall watchdog's help (its limit lies beyond the wait). The stops fall at random moments
    // of the first START's opening, spread over all of it.
    void quickStopStartGivesAMovingPicture_data()
    {
        QTest::addColumn<bool>("hardwareControls");
        QTest::newRow("qt controls") << false;
        QTest::newRow("hardware controls") << true;
    }

    void quickStopStartGivesAMovingPicture()
    {
        QFETCH(bool, hardwareControls);
        // KLARVIS_QUICK_CYCLES raises the count for a longer run by hand.
        const int cycles = qEnvironmentVariableIsSet("KLARVIS_QUICK_CYCLES")
            ? qEnvironmentVariableIntValue("KLARVIS_QUICK_CYCLES")
            : 10;
        CameraController controller(hardwareControls ? makeCameraBackend() : nullptr, nullptr);
        AppSettings settings = smallTestCamera();
        settings.camera.focusValue = 40;
        controller.setSettings(settings);
        QSignalSpy frames(&controller, &CameraController::frameReady);
        // The multimedia backend's word that its sink's thread did not answer at a START: the
        // START lost its path, whether or not a later frame hides it.
        static QStringList failedStarts;
        failedStarts.clear();
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text.contains(QStringLiteral("Failed to start video surface")))
                failedStarts.append(text);
            if (type != QtInfoMsg)
                previous(type, context, text);
        });
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qDebug() << "seed" << seed;
        QList<qint64> delays;
        int frozen = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            controller.startCamera();
            // Each cycle stops within its own share of the opening's first 800 ms, at a random
            // moment there: every run stops early, late and in between.
            constexpr int kWindowMs = 780;
            const int share = kWindowMs / cycles + 1;
            QTest::qWait(20 + cycle * kWindowMs / cycles + int(random.bounded(share)));
            controller.stopCamera();
            controller.startCamera();
            QElapsedTimer sinceStart;
            sinceStart.start();
            frames.clear();
            // The GUI thread is busy while the camera path starts: the backend's start of its
            // sink waits for the sink's thread, and must not wait for this one.
            constexpr int kBusyMs = 1500;
            QThread::msleep(kBusyMs);
            // Moving: several frames, not the one that a paused path lets through.
            const bool moving =
                QTest::qWaitFor([&] { return frames.size() >= 3; }, test::scaledMs(3000) - kBusyMs);
            delays.append(sinceStart.elapsed());
            if (!moving)
                ++frozen;
        }
        controller.stopCamera();
        qInstallMessageHandler(previous);
        std::sort(delays.begin(), delays.end());
        const QString figures = QStringLiteral("seed %1: %2 of %3 STARTs without a moving picture in 3 s, %6 "
                                               "failed starts of the sink; time to the third frame: median %4 ms, "
                                               "max %5 ms")
                                    .arg(seed)
                                    .arg(frozen)
                                    .arg(cycles)
                                    .arg(delays.value(delays.size() / 2))
                                    .arg(delays.value(delays.size() - 1))
                                    .arg(failedStarts.size());
        qDebug().noquote() << figures;
        QVERIFY2(frozen == 0 && failedStarts.isEmpty(), qPrintable(figures));
    }

    // A START at any moment of a STOP's tear-down opens the camera: before each of the first
    // events this thread handles after the STOP (the old camera's deletion, the backend's queued
    // reports and frames, the capability query's result among them) and at moments up to half a
    // second later. The camera runs at once and its picture moves.
    void startAtAnyMomentOfAStopOpensTheCamera()
    {
        g_previousHandler = qInstallMessageHandler(quietInfo);
        CameraController controller(makeCameraBackend(), nullptr);
        controller.setSettings(smallTestCamera());
        QSignalSpy frames(&controller, &CameraController::frameReady);
        // Presses START before the `before`-th event the GUI thread handles from now on.
        class StartBefore : public QObject
        {
        public:
            StartBefore(int before, std::function<void()> start) : m_left(before), m_start(std::move(start)) {}
            bool started = false;

        protected:
            bool eventFilter(QObject*, QEvent*) override
            {
                if (!started && m_left-- == 0) {
                    started = true;
                    m_start();
                }
                return false;
            }

        private:
            int m_left;
            std::function<void()> m_start;
        };
        QStringList moments;
        for (int events = 0; events < 24; ++events)
            moments.append(QStringLiteral("before event %1").arg(events + 1));
        for (int ms = 25; ms <= 500; ms += 25)
            moments.append(QStringLiteral("%1 ms").arg(ms));
        QStringList lost;
        for (int moment = 0; moment < moments.size(); ++moment) {
            controller.startCamera();
            frames.clear();
            QVERIFY2(QTest::qWaitFor([&] { return frames.size() >= 2; }, test::scaledMs(10000)),
                     qPrintable(moments[moment] + QStringLiteral(": no picture before the STOP")));
            controller.stopCamera();
            if (moment < 24) {
                StartBefore start(moment, [&] { controller.startCamera(); });
                qApp->installEventFilter(&start);
                // A tear-down that gives fewer events meets the START after them.
                (void)QTest::qWaitFor([&] { return start.started; }, 1000);
                qApp->removeEventFilter(&start);
                if (!start.started)
                    controller.startCamera();
            } else {
                QTest::qWait(25 * (moment - 23));
                controller.startCamera();
            }
            const bool running = controller.isRunning();
            frames.clear();
            const bool moving = QTest::qWaitFor([&] { return frames.size() >= 3; }, test::scaledMs(5000));
            if (!running || !moving)
                lost.append(QStringLiteral("%1 (%2)").arg(moments[moment], describe(controller)));
            controller.stopCamera();
        }
        qInstallMessageHandler(g_previousHandler);
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("STARTs without a running camera and a moving picture: ")
                                            + lost.join(QStringLiteral("; "))));
    }

    // Frames that stop while the camera stays open are noticed: the camera path is set up again,
    // with a line in the log, and the frames come back; the first of them ends the report that
    // none come (the camera stays unsteady a while).
    void stalledCameraPathIsSetUpAgain()
    {
        constexpr int kFramesPerOpening = 5;
        qputenv("KLARVIS_TEST_CAMERA_FRAMES", QByteArray::number(kFramesPerOpening));
        CameraController controller(nullptr, nullptr);
        AppSettings settings = smallTestCamera();
        controller.setSettings(settings);
        controller.setFrameStallLimit(1500);
        QSignalSpy frames(&controller, &CameraController::frameReady);
        int framesSaidMissing = 0;
        bool setUp = false;
        connect(&controller, &CameraController::framesMissingChanged, this, [&](bool missing) { setUp |= missing; });
        connect(&controller, &CameraController::frameReady, this, [&] {
            framesSaidMissing += controller.framesMissing() ? 1 : 0;
            QVERIFY(!setUp || controller.framesUnsteady());
        });
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^\\[CameraCaps\\]"));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("^\\[camera\\] Seit \\d+ ms kein Bild, obwohl die Kamera laeuft: Kamerapfad wird neu "
                               "aufgebaut$"));
        controller.startCamera();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(controller.isRunning(), test::scaledMs(30000));
        // More frames than one opening of the camera gives: the path was set up again.
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(frames.size() > kFramesPerOpening + 1, test::scaledMs(60000));
        QVERIFY(controller.isRunning());
        QVERIFY(setUp);
        QCOMPARE(framesSaidMissing, 0);
        controller.stopCamera();
        qunsetenv("KLARVIS_TEST_CAMERA_FRAMES");
    }

    // Frames that reach the preview's sink while the GUI thread cannot take them (held here for
    // longer than the stall limit) wait for that thread, not for the camera: the path is not set
    // up again, which would only cost the picture seconds more; the log says why.
    void framesWaitingForTheWindowKeepThePath()
    {
        constexpr int kLimitMs = 1000;
        CameraController controller(nullptr, nullptr);
        AppSettings settings = smallTestCamera();
        controller.setSettings(settings);
        controller.setFrameStallLimit(kLimitMs);
        QSignalSpy frames(&controller, &CameraController::frameReady);
        static QStringList lines;
        lines.clear();
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text.startsWith(QStringLiteral("[camera] Seit ")))
                lines.append(text);
            else if (type != QtInfoMsg)
                previous(type, context, text);
        });
        controller.startCamera();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3, test::scaledMs(60000));
        lines.clear();
        QThread::msleep(2 * kLimitMs);
        // The watch looks at the flow before the held thread takes a waiting frame.
        QVERIFY(QMetaObject::invokeMethod(&controller, "checkFrameFlow", Qt::DirectConnection));
        const QStringList said = lines;
        // What the window says is what happens: the frames wait for this thread, no new
        // attempt of the camera is made.
        const bool missing = controller.framesMissing();
        const bool delayed = controller.framesDelayed();
        const qsizetype before = frames.size();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(frames.size() >= before + 3, test::scaledMs(10000));
        const bool delayedAfter = controller.framesDelayed();
        qInstallMessageHandler(previous);
        controller.stopCamera();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().endsWith(QStringLiteral("der Kamerapfad bleibt")), qPrintable(said.first()));
        QVERIFY(!missing);
        QVERIFY(delayed);
        QVERIFY(!delayedAfter);
    }

    // A camera that gives one frame at each opening and then none does not count as delivering
    // again: the wait before the next set-up of its path keeps doubling (to four times the
    // limit) instead of starting afresh at every frame, and the controller keeps calling it
    // unsteady (each opening's frame ends the report that none come), with a log line at each
    // set-up.
    void oneFramePerOpeningKeepsTheBackOff()
    {
        constexpr int kLimitMs = 1000;
        qputenv("KLARVIS_TEST_CAMERA_FRAMES", "1");
        CameraController controller(nullptr, nullptr);
        AppSettings settings = smallTestCamera();
        controller.setSettings(settings);
        controller.setFrameStallLimit(kLimitMs);
        QSignalSpy frames(&controller, &CameraController::frameReady);
        QSignalSpy missing(&controller, &CameraController::framesMissingChanged);
        static QElapsedTimer clock;
        static QList<qint64> setUps;
        clock.start();
        setUps.clear();
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text.startsWith(QStringLiteral("[camera] Seit ")) && text.endsWith(QStringLiteral("neu aufgebaut")))
                setUps.append(clock.elapsed());
            if (type != QtInfoMsg)
                previous(type, context, text);
        });
        controller.startCamera();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(controller.isRunning(), test::scaledMs(30000));
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(setUps.size() >= 3, test::scaledMs(60000));
        qInstallMessageHandler(previous);
        // The frame of each opening came and ended the report, but not the unsteadiness.
        QVERIFY(frames.size() >= 2);
        QVERIFY(missing.size() >= 2);
        QCOMPARE(missing[0][0].toBool(), true);
        QVERIFY(controller.framesUnsteady());
        const qint64 thirdWait = setUps[2] - setUps[1];
        QVERIFY2(thirdWait >= 3 * kLimitMs,
                 qPrintable(QStringLiteral("set-ups at %1 ms").arg([] {
                     QStringList times;
                     for (qint64 t : setUps)
                         times.append(QString::number(t));
                     return times.join(QStringLiteral(", "));
                 }())));
        controller.stopCamera();
        QVERIFY(!controller.framesMissing());
        qunsetenv("KLARVIS_TEST_CAMERA_FRAMES");
    }

    // A camera that gives a burst of frames per opening and then none. Whenever its picture has
    // stood still for 3 s, the controller says so (before the stall limit sets the path up
    // again); from its first still picture on it calls the camera unsteady, through the bursts
    // after each set-up; and the bursts do not end the back-off: the silence before the second
    // set-up is twice the limit.
    void burstingCameraIsSaidToStandStill()
    {
        constexpr int kLimitMs = 3000;
        constexpr qint64 kStillMs = 3000;
        qputenv("KLARVIS_TEST_CAMERA_FRAMES", "15");
        CameraController controller(nullptr, nullptr);
        AppSettings settings = smallTestCamera();
        controller.setSettings(settings);
        controller.setFrameStallLimit(kLimitMs);
        static QElapsedTimer clock;
        static QList<int> silences;
        clock.start();
        silences.clear();
        qint64 lastShown = -1;
        connect(&controller, &CameraController::frameReady, this, [&] { lastShown = clock.elapsed(); });
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            static const QRegularExpression setUp(
                QStringLiteral("^\\[camera\\] Seit (\\d+) ms kein Bild, .*neu aufgebaut$"));
            const QRegularExpressionMatch match = setUp.match(text);
            if (match.hasMatch())
                silences.append(match.captured(1).toInt());
            if (type != QtInfoMsg && !match.hasMatch())
                previous(type, context, text);
        });
        controller.startCamera();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(controller.isRunning(), test::scaledMs(30000));
        int stillMoments = 0;
        bool wasStill = false;
        QString failure;
        while (silences.size() < 2 && clock.elapsed() < test::scaledMs(60000) && failure.isEmpty()) {
            QTest::qWait(20);
            const qint64 sinceShown = lastShown < 0 ? -1 : clock.elapsed() - lastShown;
            const QString at =
                QStringLiteral("%1 ms after the last picture, %2 set-ups").arg(sinceShown).arg(silences.size());
            if (sinceShown >= kStillMs) {
                ++stillMoments;
                if (!controller.pictureStill() && !controller.framesMissing())
                    failure = QStringLiteral("not said to stand still ") + at;
            }
            if (wasStill && !controller.framesUnsteady())
                failure = QStringLiteral("called steady again ") + at;
            wasStill = wasStill || controller.pictureStill();
        }
        qInstallMessageHandler(previous);
        controller.stopCamera();
        qunsetenv("KLARVIS_TEST_CAMERA_FRAMES");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(silences.size(), 2);
        QVERIFY(stillMoments > 0);
        QVERIFY2(silences[1] >= 2 * kLimitMs,
                 qPrintable(QStringLiteral("silences %1 and %2 ms").arg(silences[0]).arg(silences[1])));
        QVERIFY(!controller.pictureStill());
        QVERIFY(!controller.framesUnsteady());
    }

    // A camera of one frame in 3 s (as a long exposure gives them) is judged by its own pace:
    // while its frames come, its picture is never said to stand still nor the camera to be
    // unsteady or without pictures; once they stop, the still picture is said before the path
    // is set up again.
    void slowCameraKeepsItsOwnPace()
    {
        // 16 s of the source's frames, one in 3 s let through: six frames, then none.
        const TestCameraEnvironment camera{{"KLARVIS_TEST_CAMERA_EVERY_MS", "3000"},
                                           {"KLARVIS_TEST_CAMERA_FRAMES", "160"}};
        g_previousHandler = qInstallMessageHandler(quietInfo);
        CameraController controller(nullptr, nullptr);
        controller.setSettings(smallTestCamera());
        QElapsedTimer clock;
        clock.start();
        qint64 lastFrame = -1;
        int framesSeen = 0;
        connect(&controller, &CameraController::frameReady, this, [&] {
            lastFrame = clock.elapsed();
            ++framesSeen;
        });
        controller.startCamera();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(framesSeen >= 1, test::scaledMs(30000));
        QString failure;
        while (failure.isEmpty() && clock.elapsed() - lastFrame < 4000 && clock.elapsed() < test::scaledMs(60000)) {
            QTest::qWait(20);
            if (controller.pictureStill() || controller.framesUnsteady() || controller.framesMissing()
                || controller.pictureAwaited())
                failure = QStringLiteral("%1 ms after frame %2: %3")
                              .arg(clock.elapsed() - lastFrame)
                              .arg(framesSeen)
                              .arg(describe(controller));
        }
        const int framesWhileWatched = framesSeen;
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(controller.pictureStill() || !failure.isEmpty(), test::scaledMs(10000));
        const bool missingAtStill = controller.framesMissing();
        controller.stopCamera();
        qInstallMessageHandler(g_previousHandler);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(framesWhileWatched >= 5, qPrintable(QString::number(framesWhileWatched)));
        QVERIFY(!missingAtStill);
    }

    // A camera that slows while it runs, from 10 frames a second to one in 3.3 s (as its own
    // automatic exposure does when the sky darkens): a few slow frames on, its new pace is the
    // one it is judged by; its picture is not said to stand still nor the camera unsteady.
    void cameraThatSlowsTakesItsNewPace()
    {
        const TestCameraEnvironment camera{{"KLARVIS_TEST_CAMERA_EVERY_MS", "3300"},
                                           {"KLARVIS_TEST_CAMERA_SLOW_AFTER_MS", "3000"}};
        g_previousHandler = qInstallMessageHandler(quietInfo);
        CameraController controller(nullptr, nullptr);
        controller.setSettings(smallTestCamera());
        QElapsedTimer clock;
        clock.start();
        qint64 lastFrame = -1;
        int slowFrames = 0;
        connect(&controller, &CameraController::frameReady, this, [&] {
            const qint64 now = clock.elapsed();
            if (lastFrame >= 0 && now - lastFrame >= 2000)
                ++slowFrames;
            lastFrame = now;
        });
        controller.startCamera();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(slowFrames >= FrameCadence::paceChangeGaps, test::scaledMs(60000));
        QString failure;
        while (failure.isEmpty() && slowFrames < FrameCadence::paceChangeGaps + 4
               && clock.elapsed() < test::scaledMs(90000)) {
            QTest::qWait(20);
            if (controller.pictureStill() || controller.framesUnsteady() || controller.framesMissing())
                failure = QStringLiteral("%1 ms after slow frame %2: %3")
                              .arg(clock.elapsed() - lastFrame)
                              .arg(slowFrames)
                              .arg(describe(controller));
        }
        controller.stopCamera();
        qInstallMessageHandler(g_previousHandler);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(slowFrames, FrameCadence::paceChangeGaps + 4);
    }

    // A steady camera whose frames reach this thread late because it is held (as a busy machine
    // holds it), shorter and longer than the stall limit: the picture is said delayed, never
    // still for the camera's sake, the camera is not unsteady, and its path is not set up again.
    void heldThreadIsNoUnsteadyCamera_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::newRow("held 2.5 s") << 2500;
        QTest::newRow("held 6.5 s, past the stall limit") << 6500;
    }

    void heldThreadIsNoUnsteadyCamera()
    {
        QFETCH(int, heldMs);
        static QStringList rebuilds;
        rebuilds.clear();
        g_previousHandler =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (text.contains(QStringLiteral("neu aufgebaut")))
                    rebuilds.append(text);
                else if (type != QtInfoMsg && !text.endsWith(QStringLiteral("der Kamerapfad bleibt")))
                    g_previousHandler(type, context, text);
            });
        CameraController controller(nullptr, nullptr);
        controller.setSettings(smallTestCamera());
        QSignalSpy frames(&controller, &CameraController::frameReady);
        controller.startCamera();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(frames.size() >= 20, test::scaledMs(60000));
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!controller.framesUnsteady() && !controller.framesDelayed(),
                                        test::scaledMs(20000));
        QSignalSpy unsteady(&controller, &CameraController::framesUnsteadyChanged);
        QSignalSpy still(&controller, &CameraController::pictureStillChanged);
        QSignalSpy delayed(&controller, &CameraController::framesDelayedChanged);
        QSignalSpy missing(&controller, &CameraController::framesMissingChanged);
        QThread::msleep(heldMs);
        const qsizetype before = frames.size();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(frames.size() >= before + 10, test::scaledMs(20000));
        const QString after = describe(controller);
        controller.stopCamera();
        qInstallMessageHandler(g_previousHandler);
        QVERIFY2(unsteady.isEmpty() && still.isEmpty() && missing.isEmpty(), qPrintable(after));
        QVERIFY2(rebuilds.isEmpty(), qPrintable(rebuilds.join(QLatin1Char('\n'))));
        QVERIFY(!delayed.isEmpty());
        QCOMPARE(delayed.first().value(0).toBool(), true);
    }

    // A camera slow to give its first frame at a new format (2.5 s after each opening): the
    // change of resolution is a start, not a stall. Its picture is awaited, never said to stand
    // still, the camera neither unsteady nor without pictures; no frame of the old format comes
    // after the change; and measuring would not be blocked for longer than the wait.
    void slowReopenAtANewFormatIsAStart()
    {
        const TestCameraEnvironment camera{{"KLARVIS_TEST_CAMERA_FIRST_MS", "2500"}};
        g_previousHandler = qInstallMessageHandler(quietInfo);
        CameraController controller(nullptr, nullptr);
        AppSettings settings = smallTestCamera();
        controller.setSettings(settings);
        QList<QSize> sizes;
        connect(&controller, &CameraController::frameReady, this,
                [&](const QImage& image) { sizes.append(image.size()); });
        controller.startCamera();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(sizes.size() >= 15, test::scaledMs(60000));
        QVERIFY2(!controller.pictureStill() && !controller.framesUnsteady(), qPrintable(describe(controller)));

        settings.camera.cameraResolutionX = 640;
        settings.camera.cameraResolutionY = 480;
        controller.setSettings(settings);
        sizes.clear();
        QVERIFY(controller.pictureAwaited());
        QElapsedTimer clock;
        clock.start();
        QString failure;
        qint64 awaitedMs = -1;
        while (failure.isEmpty() && clock.elapsed() < 15000) {
            QTest::qWait(20);
            if (awaitedMs < 0 && !controller.pictureAwaited())
                awaitedMs = clock.elapsed();
            if (controller.pictureStill() || controller.framesUnsteady() || controller.framesMissing())
                failure = QStringLiteral("%1 ms after the change: %2").arg(clock.elapsed()).arg(describe(controller));
        }
        controller.stopCamera();
        qInstallMessageHandler(g_previousHandler);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(sizes.size() >= 10);
        QVERIFY2(sizes.count(QSize(640, 480)) == sizes.size(),
                 qPrintable(QStringLiteral("first size after the change %1x%2")
                                .arg(sizes.first().width())
                                .arg(sizes.first().height())));
        QVERIFY2(awaitedMs >= 2000 && awaitedMs < 6000, qPrintable(QString::number(awaitedMs)));
    }

    // A camera that never gives a frame: its picture is awaited from the moment it runs, and
    // after the stall limit its path is set up again; at no moment is it a camera with a picture.
    void cameraWithoutFramesIsAwaited()
    {
        const TestCameraEnvironment camera{{"KLARVIS_TEST_CAMERA_FIRST_MS", "-1"}};
        g_previousHandler = qInstallMessageHandler(quietInfo);
        CameraController controller(nullptr, nullptr);
        controller.setSettings(smallTestCamera());
        controller.setFrameStallLimit(2000);
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("^\\[camera\\] Seit \\d+ ms kein Bild, obwohl die Kamera laeuft: Kamerapfad wird neu "
                               "aufgebaut$"));
        controller.startCamera();
        QVERIFY(controller.pictureAwaited());
        QElapsedTimer clock;
        clock.start();
        QString failure;
        bool wasMissing = false;
        while (failure.isEmpty() && clock.elapsed() < 4000) {
            QTest::qWait(20);
            wasMissing = wasMissing || controller.framesMissing();
            if (!controller.pictureAwaited() || controller.pictureStill())
                failure = QStringLiteral("%1 ms after the start: %2").arg(clock.elapsed()).arg(describe(controller));
        }
        controller.stopCamera();
        qInstallMessageHandler(g_previousHandler);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(wasMissing);
        QVERIFY(!controller.pictureAwaited());
    }

    // A camera that the multimedia backend reports inactive soon after each opening is opened
    // again at once the first time, then after the stall limit, twice and four times it, not
    // several times a second with a line in the log each time. From the third report in a row
    // the user is asked to look at the camera; an opening that holds ends that, and the next
    // report is opened again at once. STOP ends the reopening and the word.
    void cameraLettingGoAgainAndAgainWaitsLonger()
    {
        constexpr int kLimitMs = 1000;
        constexpr int kLetGoAfterMs = 300;
        static QElapsedTimer clock;
        static QList<qint64> reports;
        clock.start();
        reports.clear();
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text.startsWith(QStringLiteral("[camera] Die Kamera meldet sich")))
                reports.append(clock.elapsed());
            else if (type != QtInfoMsg)
                previous(type, context, text);
        });
        const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previous); });
        CameraController controller(nullptr, nullptr);
        controller.setSettings(smallTestCamera());
        controller.setFrameStallLimit(kLimitMs);
        QSignalSpy frames(&controller, &CameraController::frameReady);
        QSignalSpy running(&controller, &CameraController::runningChanged);
        // The camera as the backend has it: each opening is reported inactive a moment after it
        // became active, while `letGo` holds.
        bool letGo = true;
        int openings = 0;
        QTimer backend;
        backend.setInterval(20);
        connect(&backend, &QTimer::timeout, this, [&] {
            for (QCamera* camera : controller.findChildren<QCamera*>()) {
                if (!camera->isActive() || camera->property("letGo").toBool())
                    continue;
                if (!camera->property("activeAt").isValid()) {
                    camera->setProperty("activeAt", clock.elapsed());
                    ++openings;
                } else if (letGo && clock.elapsed() - camera->property("activeAt").toLongLong() >= kLetGoAfterMs) {
                    camera->setProperty("letGo", true);
                    camera->setActive(false);
                }
            }
        });
        // The word as it was after each report, read while the next one is awaited.
        QList<bool> saidAtReport;
        controller.startCamera();
        backend.start();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(reports.size() >= 1, test::scaledMs(30000));
        const qint64 firstReport = reports.first();
        while (reports.size() < 5 && clock.elapsed() - firstReport < test::scaledMs(30000)) {
            const qsizetype before = reports.size();
            saidAtReport.append(controller.cameraLostRepeatedly());
            QVERIFY(QTest::qWaitFor([&] { return reports.size() > before; }, test::scaledMs(30000)));
        }
        const bool saidAfterFifth = controller.cameraLostRepeatedly();
        const QList<qint64> series = reports;
        QStringList times;
        for (qint64 t : series)
            times.append(QString::number(t - firstReport));
        const QByteArray at = QStringLiteral("reports at %1 ms").arg(times.join(QStringLiteral(", "))).toUtf8();
        QCOMPARE(series.size(), 5);
        // Between two reports: the wait before the reopening and the opening's moment of life.
        QVERIFY2(series[1] - series[0] < kLimitMs + kLetGoAfterMs, at.constData());
        QVERIFY2(series[2] - series[1] >= kLimitMs + kLetGoAfterMs, at.constData());
        QVERIFY2(series[3] - series[2] >= 2 * kLimitMs + kLetGoAfterMs, at.constData());
        QVERIFY2(series[4] - series[3] >= 4 * kLimitMs + kLetGoAfterMs, at.constData());
        QCOMPARE(saidAtReport, (QList<bool>{false, false, true, true}));
        QVERIFY(saidAfterFifth);
        QVERIFY2(controller.isRunning(), qPrintable(describe(controller)));
        for (const QList<QVariant>& change : std::as_const(running))
            QVERIFY2(change.value(0).toBool(), "the camera was said to have stopped");

        // The camera holds again: once its picture has shown for the longest wait, it no longer
        // counts as one that keeps letting go, and a new report is opened again at once.
        letGo = false;
        frames.clear();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3, test::scaledMs(30000));
        QVERIFY(controller.cameraLostRepeatedly());
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!controller.cameraLostRepeatedly(), test::scaledMs(30000));
        QVERIFY2(controller.isRunning() && !controller.cameraLost(), qPrintable(describe(controller)));
        letGo = true;
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(reports.size() >= 7, test::scaledMs(10000));
        QVERIFY2(reports[6] - reports[5] < kLimitMs + kLetGoAfterMs, QByteArray::number(reports[6] - reports[5]));
        QVERIFY(!controller.cameraLostRepeatedly());

        // STOP ends it: no opening follows, nothing is said.
        controller.stopCamera();
        QVERIFY(!controller.cameraLost() && !controller.cameraLostRepeatedly() && !controller.isRunning());
        const int openingsAtStop = openings;
        const qsizetype reportsAtStop = reports.size();
        QTest::qWait(3 * kLimitMs);
        backend.stop();
        QCOMPARE(openings, openingsAtStop);
        QCOMPARE(reports.size(), reportsAtStop);
        QVERIFY(controller.findChildren<QCamera*>().isEmpty());
    }

    // A camera that the multimedia backend reports inactive while the user has it running is
    // said to have let go, stays running for the user, and is opened again: frames come back.
    void cameraReportedInactiveIsBroughtBack()
    {
        g_previousHandler = qInstallMessageHandler(quietInfo);
        CameraController controller(nullptr, nullptr);
        controller.setSettings(smallTestCamera());
        QSignalSpy frames(&controller, &CameraController::frameReady);
        QSignalSpy running(&controller, &CameraController::runningChanged);
        controller.startCamera();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3, test::scaledMs(60000));
        QTest::ignoreMessage(QtWarningMsg, "[camera] Die Kamera meldet sich inaktiv, obwohl sie laufen soll: "
                                           "Kamerapfad wird neu aufgebaut");
        running.clear();
        auto* camera = controller.findChild<QCamera*>();
        QVERIFY(camera);
        camera->setActive(false);
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(controller.cameraLost(), test::scaledMs(5000));
        QVERIFY2(controller.isRunning(), qPrintable(describe(controller)));
        frames.clear();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3 && !controller.cameraLost(), test::scaledMs(20000));
        QVERIFY2(controller.isRunning(), qPrintable(describe(controller)));

        // Let go again soon after: the reopening waits. A picture of the opening let go of, on
        // its way when it went, is shown, but the camera stays let go and running for the user.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(
                                 QStringLiteral("^\\[camera\\] Die Kamera meldet sich zum 2\\. Mal in Folge inaktiv")));
        const QList<QCamera*> cameras = controller.findChildren<QCamera*>();
        const auto open = std::find_if(cameras.begin(), cameras.end(), [](QCamera* c) { return c->isActive(); });
        QVERIFY(open != cameras.end());
        camera = *open;
        camera->setActive(false);
        QVERIFY(controller.cameraLost());
        frames.clear();
        const QVideoFrame lateFrame = test::videoFrameFromImage(test::fourColourImage(320, 240));
        QVERIFY(QTest::qWaitFor(
            [&] {
                controller.onVideoFrame(lateFrame);
                return !frames.isEmpty();
            },
            test::scaledMs(5000)));
        QVERIFY2(controller.cameraLost() && controller.isRunning(), qPrintable(describe(controller)));
        frames.clear();
        KLARVIS_TRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3 && !controller.cameraLost(), test::scaledMs(30000));
        QVERIFY2(controller.isRunning(), qPrintable(describe(controller)));
        for (const QList<QVariant>& change : std::as_const(running))
            QVERIFY2(change.value(0).toBool(), "the camera was said to have stopped");
        controller.stopCamera();
        qInstallMessageHandler(g_previousHandler);
    }
};

int main(int argc, char** argv)
{
    qputenv("GST_PLUGIN_PATH", KLARVIS_TEST_CAMERA_DIR);
    QGuiApplication app(argc, argv);
    gst_init(nullptr, nullptr);
    TestCameraSession test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_camera_session.moc"
