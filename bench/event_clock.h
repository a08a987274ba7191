#pragma once

// The time the GUI thread spends on events, for the benchmarks that measure how long the window
// is held (while the GUI thread handles one event, the window neither draws nor answers).

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace klarvis::bench {

// Told of each outermost event the GUI thread handles. An event sent while another is handled is
// part of that one's time, and other threads' events are none of the GUI thread's.
class EventClock
{
public:
    virtual ~EventClock() = default;
    virtual void eventStarted() = 0;
    virtual void eventEnded() = 0;
};

// The benchmark's application (QCoreApplication or QGuiApplication), telling its clock of every
// outermost event on the GUI thread. Runs on the GUI thread but for `notify`, which other threads
// pass straight through without touching the depth or the clock.
template <class Base>
class EventClockApplication : public Base
{
public:
    using Base::Base;

    static EventClockApplication* instance()
    {
        return static_cast<EventClockApplication*>(Base::instance());
    }

    // Null: no clock. A clock set or cleared during an event is not told of that event's end.
    void setClock(EventClock* clock)
    {
        m_clock = clock;
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (QThread::currentThread() != this->thread())
            return Base::notify(receiver, event);
        EventClock* clock = m_depth == 0 ? m_clock : nullptr;
        if (clock)
            clock->eventStarted();
        ++m_depth;
        const bool handled = Base::notify(receiver, event);
        --m_depth;
        if (clock && clock == m_clock)
            clock->eventEnded();
        return handled;
    }

private:
    EventClock* m_clock = nullptr;
    int m_depth = 0;
};

// The longest single event the GUI thread handles while recording. GUI thread only.
class HoldClock : public EventClock
{
public:
    void start()
    {
        longestNs = 0;
        m_recording = true;
    }
    void stop()
    {
        m_recording = false;
    }
    // Also for work that holds the GUI thread outside an event (a call made straight from the
    // benchmark), timed by the caller.
    void handled(qint64 ns)
    {
        if (m_recording)
            longestNs = std::max(longestNs, ns);
    }

    void eventStarted() override
    {
        m_event.start();
    }
    void eventEnded() override
    {
        handled(m_event.nsecsElapsed());
    }

    qint64 longestNs = 0;

private:
    QElapsedTimer m_event;
    bool m_recording = false;
};

} // namespace klarvis::bench
