/*
 * Checks how CameraControlWriter hands settings to a slow device, using a backend whose writes
 * block until the test hands out passes. The test thread submits, the writer's own thread enters
 * apply() and stops there, waitEntered() tells the test so, and letThrough() frees it. That makes
 * the moment when the device is busy exact instead of a matter of timing. The tests then compare
 * the values that were written and count the fallbacks that ran.
 */
#include "camera/camera_control_writer.h"

#include <QTest>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

using namespace klarvis;

namespace {

// Hardware controls that hold every write until the test lets it through.
class GatedBackend : public ICameraBackend
{
public:
    bool apply(const CameraSettings& settings, QString*) override
    {
        stack_t stack = {};
        // With a null first argument sigaltstack() only reports the calling thread's alternate
        // stack. The setting is per thread, so it has to be asked here and not in the test.
        altStack = ::sigaltstack(nullptr, &stack) == 0 && !(stack.ss_flags & SS_DISABLE) && stack.ss_size > 0;
        writerThread = std::this_thread::get_id();
        std::unique_lock lock(mutex);
        ++entered;
        condition.notify_all();
        // Passes are counted, so those handed out beforehand let a later write straight through.
        // The wait gives up the mutex, without which letThrough() could never get in.
        condition.wait(lock, [this] { return passes > 0; });
        --passes;
        applied.append(settings.brightness);
        return result;
    }
    bool queryCapabilities(const CameraSettings&, CameraCapabilities&, QString*) override
    {
        return false;
    }

    void letThrough(int count)
    {
        std::lock_guard lock(mutex);
        passes += count;
        condition.notify_all();
    }
    bool waitEntered(int count)
    {
        std::unique_lock lock(mutex);
        return condition.wait_for(lock, std::chrono::seconds(5), [&] { return entered >= count; });
    }
    QList<int> appliedValues()
    {
        std::lock_guard lock(mutex);
        return applied;
    }

    std::mutex mutex;
    // Serves both apply() and waitEntered(), hence notify_all(): waking a single thread could pick
    // the wrong one.
    std::condition_variable condition;
    int entered = 0;
    int passes = 0;
    QList<int> applied;
    // Has no lock, so a test changes it only before the writer exists or after wait().
    bool result = true;
    std::atomic<bool> altStack{false};
    std::atomic<std::thread::id> writerThread;
};

CameraSettings withBrightness(int brightness)
{
    CameraSettings settings;
    settings.brightness = brightness;
    return settings;
}

} // namespace

class TestCameraControlWriter : public QObject
{
    Q_OBJECT

private slots:
    // A drag hands over while the device is busy; the values that queued up meanwhile collapse
    // into the newest.
    void dragDoesNotWaitForTheDevice()
    {
        GatedBackend backend;
        CameraControlWriter writer(backend);
        writer.submit(withBrightness(1));
        // Without this wait, value 1 could be replaced before its write began, and the list would
        // lack it.
        QVERIFY(backend.waitEntered(1));
        for (int value = 2; value <= 30; ++value)
            writer.submit(withBrightness(value));
        // More passes than values, so a writer that wrote all 30 would show up in the list instead
        // of hanging.
        backend.letThrough(100);
        writer.wait();
        QCOMPARE(backend.appliedValues(), (QList<int>{1, 30}));
        QVERIFY(backend.writerThread.load() != std::this_thread::get_id());
        QVERIFY2(backend.altStack, "the writer thread reports its own stack overflow");
    }

    void refusedRequestRunsItsFallback()
    {
        GatedBackend backend;
        backend.result = false;
        backend.letThrough(10);
        CameraControlWriter writer(backend);
        std::atomic<int> refused{0};
        writer.submit(withBrightness(5), [&] { ++refused; });
        writer.wait();
        QCOMPARE(refused.load(), 1);

        backend.result = true;
        writer.submit(withBrightness(6), [&] { ++refused; });
        writer.wait();
        QCOMPARE(refused.load(), 1);
        // The refused 5 is listed too, because apply() records the value before it returns its
        // result.
        QCOMPARE(backend.appliedValues(), (QList<int>{5, 6}));
    }

    // Ending waits for the write in progress and drops what had not started.
    void endingFinishesTheWriteInProgress()
    {
        GatedBackend backend;
        std::atomic<int> refused{0};
        std::thread release;
        {
            CameraControlWriter writer(backend);
            writer.submit(withBrightness(1));
            QVERIFY(backend.waitEntered(1));
            writer.submit(withBrightness(2), [&] { ++refused; });
            // The end of the block waits in the writer's destructor, so the pass must come from
            // another thread. The 50 ms let the destructor begin before write 1 is freed.
            release = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                backend.letThrough(10);
            });
        }
        release.join();
        // Ten passes would have covered value 2 as well, so its absence shows it was dropped, and
        // without running its fallback.
        QCOMPARE(backend.appliedValues(), QList<int>{1});
        QCOMPARE(refused.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCameraControlWriter)
#include "tst_camera_control_writer.moc"
