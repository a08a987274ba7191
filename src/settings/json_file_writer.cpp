/*
 * Runs queued JSON writes on one worker thread. Each job gets a rising ticket, and as a single
 * thread works from the front of the queue, one number, the last finished ticket, tells waiters
 * whether their job and all earlier ones are done. Results go either into a map for a waiting
 * caller or out through a signal.
 */
#include "settings/json_file_writer.h"

#include "log/crash_handler.h"

namespace klarvis {

JsonFileWriter::JsonFileWriter(QObject* parent)
    : QObject(parent)
{
    // Needed for the result to travel in a queued signal from the writer thread to another one.
    qRegisterMetaType<datafile::WriteResult>();
    m_thread = std::thread([this] {
        CrashHandler::prepareThread();
        run();
    });
}

JsonFileWriter::~JsonFileWriter()
{
    {
        // Set under the lock, so that the worker cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void JsonFileWriter::write(const QString& path, Content content)
{
    enqueue(path, std::move(content), true);
}

datafile::WriteResult JsonFileWriter::writeAndWait(const QString& path, Content content)
{
    const quint64 ticket = enqueue(path, std::move(content), false);
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_doneUpTo >= ticket; });
    const auto found = m_results.find(ticket);
    if (found == m_results.end())
        return {};
    const datafile::WriteResult result = found->second;
    m_results.erase(found);
    return result;
}

void JsonFileWriter::flush()
{
    std::unique_lock lock(m_mutex);
    // With nothing queued yet this is 0, equal to m_doneUpTo, and the wait ends at once.
    const quint64 last = m_nextTicket - 1;
    m_changed.wait(lock, [&] { return m_doneUpTo >= last; });
}

quint64 JsonFileWriter::enqueue(const QString& path, Content content, bool reportBySignal)
{
    quint64 ticket = 0;
    {
        std::lock_guard lock(m_mutex);
        // The newest state of a file makes the waiting older one pointless; a waited-for write
        // keeps its own ticket so that its caller gets its result.
        if (!m_queue.empty() && m_queue.back().path == path && m_queue.back().reportBySignal && reportBySignal) {
            // Only the last job in the queue is compared, so writes to A, B and A stay three jobs
            // in their order. The replaced job keeps its ticket.
            m_queue.back().content = std::move(content);
            return m_queue.back().ticket;
        }
        ticket = m_nextTicket++;
        m_queue.push_back(Job{ticket, path, std::move(content), reportBySignal});
    }
    m_changed.notify_all();
    return ticket;
}

void JsonFileWriter::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            // Queued writes are finished even when stopping: they are the user's data.
            m_changed.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            // Taken out of the queue before writing, so the lock is free during the slow part and
            // a newer state cannot alter a job in progress.
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        datafile::WriteResult result;
        // An exception leaving the thread function would end the program, so one thrown while
        // building the content becomes a failed result.
        try {
            result = datafile::writeObject(job.path, job.content());
        } catch (const std::exception& e) {
            result.status = datafile::WriteStatus::OpenFailed;
            result.error = QString::fromUtf8(e.what());
        }
        {
            std::lock_guard lock(m_mutex);
            // The result is stored under the same lock as the finished ticket, so a woken waiter
            // finds it.
            if (!job.reportBySignal)
                m_results[job.ticket] = result;
            m_doneUpTo = job.ticket;
        }
        m_changed.notify_all();
        // Emitted without the lock and after the waiters are woken, so flush() can return before
        // the signal has been delivered.
        if (job.reportBySignal)
            emit finished(job.path, result);
    }
}

} // namespace klarvis
