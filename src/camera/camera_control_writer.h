#pragma once

#include "camera/i_camera_backend.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace klarvis {

// Writes the hardware controls on a thread of its own. A USB camera answers every control write
// with a transfer that takes milliseconds and may block far longer, and a slider drag sends a
// write per step: the GUI thread only hands the newest values over. A request that has not
// started yet is replaced by a newer one, whose values include everything it would have set.
//
// Threads: submit() and wait() on any thread; the backend and a request's `refused` run on the
// writer thread. The request slot is guarded by `m_mutex`.
class CameraControlWriter
{
public:
    explicit CameraControlWriter(ICameraBackend& backend);
    // Finishes the write in progress; requests not started are dropped.
    ~CameraControlWriter();

    // `refused` runs on the writer thread when the backend applied none of the values.
    void submit(const CameraSettings& settings, std::function<void()> refused = {});
    // Returns once every request submitted so far has been written or dropped.
    void wait();

private:
    struct Request
    {
        CameraSettings settings;
        std::function<void()> refused;
    };

    void run();

    ICameraBackend& m_backend;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::optional<Request> m_next;
    bool m_writing = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace klarvis
