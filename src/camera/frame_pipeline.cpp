#include "camera/frame_pipeline.h"

#include "camera/frame_conversion.h"
#include "camera/picture_adjustments.h"
#include "log/crash_handler.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace klarvis {

namespace {

template <typename F, typename... Args>
void call(const F& callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace

FramePipeline::FramePipeline(FramePipelineCallbacks callbacks)
    : m_callbacks(std::move(callbacks))
{
    m_workerThread = std::thread([this] {
        CrashHandler::prepareThread();
        processingLoop();
    });
}

FramePipeline::~FramePipeline()
{
    stop();
}

void FramePipeline::open()
{
    {
        std::lock_guard lock(m_publishMutex);
        ++m_generation;
        m_publishAllowed = true;
    }
    m_busy = false;
}

void FramePipeline::close()
{
    {
        std::lock_guard lock(m_publishMutex);
        m_publishAllowed = false;
        ++m_generation;
    }
    dropPending();
    m_busy = false;
    m_actualWidth = -1;
    m_actualHeight = -1;
}

void FramePipeline::discardQueued()
{
    {
        std::lock_guard lock(m_publishMutex);
        ++m_generation;
    }
    dropPending();
    m_busy = false;
}

void FramePipeline::dropPending()
{
    std::lock_guard lock(m_mailboxMutex);
    m_hasPendingFrame = false;
    m_pending.frame = QVideoFrame();
}

bool FramePipeline::claim()
{
    bool idle = false;
    return m_busy.compare_exchange_strong(idle, true);
}

void FramePipeline::enqueue(const QVideoFrame& frame, const AppSettings& settings, bool analysis,
                            std::uint64_t sweepStamp)
{
    {
        std::lock_guard lock(m_mailboxMutex);
        m_pending.frame = frame;
        m_pending.settings = settings;
        m_pending.generation = m_generation;
        m_pending.analysis = analysis;
        m_pending.sweepStamp = sweepStamp;
        m_hasPendingFrame = true;
    }
    m_mailboxCondition.notify_one();
}

void FramePipeline::prepare(QSize frameSize)
{
    if (frameSize.isEmpty())
        return;
    {
        std::lock_guard lock(m_mailboxMutex);
        m_pendingPreparation = frameSize;
    }
    m_mailboxCondition.notify_one();
}

void FramePipeline::stop()
{
    {
        std::lock_guard lock(m_mailboxMutex);
        m_stopRequested = true;
        m_hasPendingFrame = false;
        m_pending.frame = QVideoFrame();
    }
    m_mailboxCondition.notify_one();
    if (m_workerThread.joinable())
        m_workerThread.join();
}

void FramePipeline::processingLoop()
{
    for (;;) {
        QueuedFrame frame;
        QSize preparation;
        {
            std::unique_lock lock(m_mailboxMutex);
            m_mailboxCondition.wait(lock, [this] {
                return m_stopRequested || m_hasPendingFrame || m_pendingPreparation.isValid();
            });
            if (m_stopRequested)
                return;
            preparation = std::exchange(m_pendingPreparation, QSize());
            if (!preparation.isValid()) {
                frame = std::move(m_pending);
                m_pending = QueuedFrame();
                m_hasPendingFrame = false;
            }
        }
        if (preparation.isValid())
            prepareForFrames(preparation);
        else
            processFrame(frame);
    }
}

void FramePipeline::prepareForFrames(QSize frameSize)
{
    // Otherwise the first frames after a start pay for it and miss their time: OpenCV starts
    // its threads on the first parallel loop, and a fresh picture faults its pages in on first
    // touch, which at 8 MP takes longer than a frame interval.
    constexpr int kPreparedPictures = 3;
    try {
        cv::parallel_for_(cv::Range(0, std::max(1, cv::getNumThreads())), [](const cv::Range&) {});
        m_publishedPool.removeIf([&](const QImage& p) { return p.size() != frameSize && p.isDetached(); });
        auto ready = std::count_if(m_publishedPool.cbegin(), m_publishedPool.cend(),
                                   [&](const QImage& p) { return p.size() == frameSize; });
        for (; ready < kPreparedPictures; ++ready) {
            // A frame that came early goes first; it makes its own pictures as it needs them.
            {
                std::lock_guard lock(m_mailboxMutex);
                if (m_hasPendingFrame || m_stopRequested)
                    break;
            }
            const QImage picture = touchedScenePicture(frameSize);
            if (picture.isNull())
                break;
            m_publishedPool.append(picture);
        }
    } catch (const std::exception& e) {
        // The frames allocate what they need themselves.
        qWarning().noquote() << "[Processing] Vorbereitung auf die Bilder fehlgeschlagen:" << e.what();
    }
}

void FramePipeline::processFrame(QueuedFrame& frame)
{
    try {
        if (frame.analysis) {
            processAnalysisFrame(frame);
        } else {
            const QImage out = renderPreviewFrame(frame.frame, frame.settings, frame.sweepStamp);
            // Hand the camera its buffer back before publishing.
            frame.frame = QVideoFrame();
            if (!out.isNull())
                publishProcessedFrame(out, frame.generation);
            if (!out.isNull())
                m_publishedPool.append(out);
        }
    } catch (const cv::Exception& e) {
        qWarning().noquote() << "[Processing] OpenCV-Fehler im Frame-Worker, Frame verworfen:" << e.what();
    } catch (const std::exception& e) {
        qWarning().noquote() << "[Processing] Ausnahme im Frame-Worker, Frame verworfen:" << e.what();
    } catch (...) {
        qWarning().noquote() << "[Processing] Unbekannte Ausnahme im Frame-Worker — Frame verworfen";
    }
    m_busy = false;
}

void FramePipeline::processAnalysisFrame(QueuedFrame& frame)
{
    prepareWorkingCopy(frame.frame);
    cv::Mat& bgr = m_workingCopy;
    toBgrWorkingCopy(frame.frame, bgr);
    frame.frame = QVideoFrame();
    if (bgr.empty())
        return;
    applyColorAdjustments(bgr, frame.settings.camera);
    call(m_callbacks.analyseFrame, bgr, frame.settings);

    // An analysed frame never becomes the screenshot, and one taken before a calibration's
    // (re)start, a stop or a start is not shown after it: its marks belong to the run before.
    reportFrameSize(bgr.cols, bgr.rows);
    if (m_publishAllowed && frame.generation == m_generation) {
        // Same buffer pool as the preview: a fresh 8 MP picture per frame would cost the frame rate.
        const QImage out = toSceneImage(bgr, takeFreePublishedBuffer(QSize(bgr.cols, bgr.rows)));
        {
            std::lock_guard lock(m_publishMutex);
            if (m_publishAllowed && frame.generation == m_generation)
                call(m_callbacks.frameReady, out);
        }
        m_publishedPool.append(out);
    }
}

void FramePipeline::reportFrameSize(int width, int height)
{
    const int oldW = m_actualWidth.exchange(width);
    const int oldH = m_actualHeight.exchange(height);
    if (oldW != width || oldH != height)
        call(m_callbacks.actualResolutionChanged, width, height);
    call(m_callbacks.frameInfoChanged, QStringLiteral("%1 x %2").arg(width).arg(height));
}

QImage FramePipeline::renderPreviewFrame(const QVideoFrame& frame, const AppSettings& settings,
                                         std::uint64_t sweepStamp)
{
    std::function<void(cv::Mat&)> probe;
    {
        std::lock_guard lock(m_mailboxMutex);
        probe = m_frameProbe;
    }
    // Converted, adjusted and made ready for publishing in one pass; the working copy is
    // written only when something reads it afterwards.
    const bool sweeping = m_callbacks.sweepActive && m_callbacks.sweepActive();
    const bool readsWorkingCopy = sweeping || probe;
    prepareWorkingCopy(frame);
    cv::Mat& bgr = m_workingCopy;
    QImage out = toAdjustedSceneImage(frame, ColorAdjustment(settings.camera), bgr, readsWorkingCopy,
                                      takeFreePublishedBuffer(frame.size()));
    if (out.isNull())
        return out;
    if (sweeping)
        call(m_callbacks.measureSharpness, bgr, sweepStamp);
    // Every per-frame analysis reads the adjusted working copy from here on.
    if (probe)
        probe(bgr);
    return out;
}

void FramePipeline::prepareWorkingCopy(const QVideoFrame& frame)
{
    if (m_workingCopy.cols == frame.width() && m_workingCopy.rows == frame.height() && m_workingCopy.type() == CV_8UC3)
        return;
    // The matrix lets go of the old memory before it is freed.
    decltype(m_workingMemory) memory(allocatePictureMemory(size_t(frame.width()) * size_t(frame.height()) * 3),
                                     &std::free);
    m_workingCopy = memory ? cv::Mat(frame.height(), frame.width(), CV_8UC3, memory.get()) : cv::Mat();
    m_workingMemory = std::move(memory);
}

QImage FramePipeline::takeFreePublishedBuffer(QSize size)
{
    // The scene item and lastFrame hold the pictures of the last frames; a picture only they
    // released can carry the next one.
    constexpr int kPoolSize = 4;
    for (qsizetype i = 0; i < m_publishedPool.size(); ++i) {
        if (m_publishedPool[i].isDetached() && m_publishedPool[i].size() == size)
            return m_publishedPool.takeAt(i);
    }
    if (m_publishedPool.size() >= kPoolSize)
        m_publishedPool.removeFirst();
    return {};
}

void FramePipeline::publishProcessedFrame(const QImage& image, quint64 generation)
{
    // Tested and handed on under the lock the GUI thread raises the generation under: once
    // close() or discardQueued() has returned, no picture of an older generation is handed on,
    // and one handed on before can be taken back by the receiver.
    std::lock_guard publishing(m_publishMutex);
    if (!m_publishAllowed || generation != m_generation)
        return;
    reportFrameSize(image.width(), image.height());
    {
        std::lock_guard lock(m_lastFrameMutex);
        m_lastFrame = image;
    }
    call(m_callbacks.frameReady, image);
}

QImage FramePipeline::lastFrame() const
{
    std::lock_guard lock(m_lastFrameMutex);
    return m_lastFrame;
}

void FramePipeline::setFrameProbe(std::function<void(cv::Mat&)> probe)
{
    std::lock_guard lock(m_mailboxMutex);
    m_frameProbe = std::move(probe);
}

} // namespace klarvis
