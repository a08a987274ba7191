#pragma once

#include "core/json_data_file.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace klarvis {

// Writes JSON data files on a thread of its own, in the order they were asked for, through the
// one atomic writer (datafile::writeObject), so that a large file costs the GUI thread only the
// hand-over. A newer state of a file replaces one that still waits. Created and used on the GUI
// thread; the queue and the results are guarded by `m_mutex`; the destructor waits until every
// queued write is done, so nothing is lost when the application quits.
class JsonFileWriter : public QObject
{
    Q_OBJECT

public:
    // Builds the file's content; runs on the writer thread, so it may only use what it holds.
    using Content = std::function<QJsonObject()>;

    explicit JsonFileWriter(QObject* parent = nullptr);
    ~JsonFileWriter() override;

    // Queues a write; its result comes back as `finished` on the GUI thread.
    void write(const QString& path, Content content);
    // Queues a write and waits until it and everything before it is done.
    datafile::WriteResult writeAndWait(const QString& path, Content content);
    // Waits until everything queued so far is done.
    void flush();

signals:
    void finished(const QString& path, const klarvis::datafile::WriteResult& result);

private:
    struct Job
    {
        quint64 ticket = 0;
        QString path;
        Content content;
        bool reportBySignal = true;
    };

    quint64 enqueue(const QString& path, Content content, bool reportBySignal);
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queue;
    // Results of waited-for writes, until their waiter takes them.
    std::map<quint64, datafile::WriteResult> m_results;
    quint64 m_nextTicket = 1;
    quint64 m_doneUpTo = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace klarvis

Q_DECLARE_METATYPE(klarvis::datafile::WriteResult)
