/*
 * Applies camera settings on its own thread, so submit() does not wait for the device. One slot
 * holds the next request; a newer one replaces it, and the replaced one's `refused` is never
 * called.
 */
#include "camera/camera_control_writer.h"

#include "log/crash_handler.h"

namespace klarvis {

CameraControlWriter::CameraControlWriter(ICameraBackend& backend)
    : m_backend(backend)
{
    m_thread = std::thread([this] {
        CrashHandler::prepareThread();
        run();
    });
}

CameraControlWriter::~CameraControlWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        // A request not yet begun is dropped; join() still waits for one being written.
        m_next.reset();
    }
    m_condition.notify_all();
    m_thread.join();
}

void CameraControlWriter::submit(const CameraSettings& settings, std::function<void()> refused)
{
    {
        std::lock_guard lock(m_mutex);
        m_next = Request{settings, std::move(refused)};
    }
    m_condition.notify_all();
}

void CameraControlWriter::wait()
{
    std::unique_lock lock(m_mutex);
    m_condition.wait(lock, [this] { return !m_next && !m_writing; });
}

void CameraControlWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_condition.wait(lock, [this] { return m_stop || m_next; });
        if (m_stop)
            return;
        Request request = std::move(*m_next);
        m_next.reset();
        m_writing = true;
        // Unlocked for the write, so `refused` may call submit(); wait() there would hang,
        // m_writing being still set.
        lock.unlock();
        if (!m_backend.apply(request.settings, nullptr) && request.refused)
            request.refused();
        lock.lock();
        m_writing = false;
        m_condition.notify_all();
    }
}

} // namespace klarvis
