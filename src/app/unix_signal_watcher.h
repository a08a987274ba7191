#pragma once

#include <QObject>

class QSocketNotifier;

namespace klarvis {

// Turns SIGTERM, SIGINT and SIGHUP (log-out, kill) into an orderly quit of the event loop, so
// pending settings are written and the lock file is released. A signal that was ignored at
// start (nohup, a shell's background job) stays ignored. Once a signal has asked for the quit,
// or the event loop has ended, the signals get their former actions back: a second one ends a
// hung tear-down at once. GUI thread; the signal handler only writes one byte to a pipe.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalWatcher(QObject* parent = nullptr);
    ~UnixSignalWatcher() override;

signals:
    void quitRequested(int signal);

private:
    void releaseSignals();

    QSocketNotifier* m_notifier = nullptr;
    bool m_released = false;
};

} // namespace klarvis
