#pragma once

#include "settings/appsettings.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QVideoFrame>

#include <opencv2/core.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace klarvis {

// Receivers of the pipeline, named after the camera controller's signals that relay them, and
// the readers of the adjusted working copy. All are called on the worker thread; unset members
// are skipped.
struct FramePipelineCallbacks
{
    std::function<void(const QImage& image)> frameReady;
    std::function<void(const QString& info)> frameInfoChanged;
    std::function<void(int width, int height)> actualResolutionChanged;
    // A frame taken during a calibration: its adjusted working copy, to analyse and draw into,
    // with the settings it was taken with. Exceptions drop the frame.
    std::function<void(cv::Mat& bgr, const AppSettings& settings)> analyseFrame;
    // Whether a focus sweep reads the preview's working copy, and its reading of it.
    std::function<bool()> sweepActive;
    std::function<void(const cv::Mat& bgr, std::uint64_t sweepStamp)> measureSharpness;
};

// The frame worker: a one-frame mailbox from the GUI thread, a worker thread that converts,
// adjusts and analyses each frame, and the pool of published pictures that carries one frame's
// buffer to a later one. A frame that comes while the worker is busy is dropped.
// Threads: owned by the camera controller on the GUI thread, where every public operation runs
// except lastFrame (any thread). The worker reads the mailbox and the probe (m_mailboxMutex),
// m_busy, m_publishAllowed and m_generation, writes m_lastFrame (m_lastFrameMutex) and the
// actual size, and alone touches the working copy and the pool. A picture is tested and handed
// to frameReady under m_publishMutex, under which the GUI thread changes m_publishAllowed and
// m_generation; m_lastFrameMutex and the receiver's own locks may be taken inside it.
class FramePipeline
{
public:
    explicit FramePipeline(FramePipelineCallbacks callbacks);
    ~FramePipeline();

    FramePipeline(const FramePipeline&) = delete;
    FramePipeline& operator=(const FramePipeline&) = delete;

    // Publishing starts; frames handed in before are not shown.
    void open();
    // Publishing ends: the frame in the mailbox is dropped, the one being worked on is not
    // shown, and the next frame reports its size again.
    void close();
    // Nothing handed in before is shown or analysed any more (a calibration starts).
    void discardQueued();

    // Claims the idle worker for one frame; false while it works on the previous one, and the
    // frame is dropped. A claimed frame must follow through enqueue().
    bool claim();
    // The frame travels as it came (shared, not copied); the worker converts it. `analysis`:
    // taken while a calibration runs, analysed instead of previewed.
    void enqueue(const QVideoFrame& frame, const AppSettings& settings, bool analysis, std::uint64_t sweepStamp);
    // Asks the worker to get ready for frames of this size before they come.
    void prepare(QSize frameSize);
    // Ends the worker thread; frames handed in afterwards are never worked on.
    void stop();

    // The last published preview.
    QImage lastFrame() const;

    // Test seam: called on the worker with every adjusted working copy before it is published.
    void setFrameProbe(std::function<void(cv::Mat&)> probe);

private:
    struct QueuedFrame
    {
        QVideoFrame frame;
        AppSettings settings;
        quint64 generation = 0;
        bool analysis = false;
        std::uint64_t sweepStamp = 0;
    };

    void dropPending();
    void processingLoop();
    // Worker: starts the parallel loops' threads and touches the pictures the first frames use.
    void prepareForFrames(QSize frameSize);
    void processFrame(QueuedFrame& frame);
    QImage renderPreviewFrame(const QVideoFrame& frame, const AppSettings& settings, std::uint64_t sweepStamp);
    void processAnalysisFrame(QueuedFrame& frame);
    void reportFrameSize(int width, int height);
    void prepareWorkingCopy(const QVideoFrame& frame);
    void publishProcessedFrame(const QImage& image, quint64 generation);
    QImage takeFreePublishedBuffer(QSize size);

    FramePipelineCallbacks m_callbacks;

    std::thread m_workerThread;
    mutable std::mutex m_mailboxMutex;
    std::condition_variable m_mailboxCondition;
    QueuedFrame m_pending;
    bool m_stopRequested = false;
    bool m_hasPendingFrame = false;
    QSize m_pendingPreparation;
    std::function<void(cv::Mat&)> m_frameProbe;
    // Worker only: buffers kept from frame to frame (working copy, published pictures).
    cv::Mat m_workingCopy;
    std::unique_ptr<uchar, decltype(&std::free)> m_workingMemory{nullptr, &std::free};
    QList<QImage> m_publishedPool;

    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_publishAllowed{false};
    std::atomic<quint64> m_generation{0};
    std::atomic<int> m_actualWidth{-1};
    std::atomic<int> m_actualHeight{-1};
    std::mutex m_publishMutex;
    mutable std::mutex m_lastFrameMutex;
    QImage m_lastFrame;
};

} // namespace klarvis
