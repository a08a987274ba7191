#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace klarvis {

// Turns SIGTERM, SIGINT and SIGHUP (log-out, kill) into an orderly quit of the event loop, so
// pending settings are written and the lock file is released. A signal that was ignored at
// start (nohup, a shell's background job) stays ignored. Only a running event loop can quit in
// order: a signal that arrives before it runs (a start that hangs), or after a first signal
// asked for the quit, ends the process at once, after the steps that need no event loop (see
// setImmediateEndFiles). So does a signal the loop has not read while the GUI thread made no
// progress for 10 s (held in a call that does not return); a GUI thread that is busy but
// delivers events is given the time. A first signal once the loop has ended by itself waits
// for the tear-down that is under way, by the same 10 s rule, and a loop the tear-down waits in
// reads it as the main loop would (the quit it asks for ends that wait; read, it leaves the
// rest of the end to run its course); a second one ends the process at once. Once the loop has ended, the watcher keeps the signals until the process has gone, even
// past its own deletion. It owns SIGALRM for that. GUI thread; the signal handlers use only
// what the watcher prepared, and only async-signal-safe calls.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalWatcher(QObject* parent = nullptr);
    ~UnixSignalWatcher() override;

    // A signal that ends the process at once first appends a line to `logFile` (when not
    // empty) and removes `lockFile`, the single-instance lock this process holds (when not
    // empty), so the next start finds neither a silent end nor a lock in its way.
    void setImmediateEndFiles(const QString& logFile, const QString& lockFile);

signals:
    void quitRequested(int signal);

protected:
    // Counts the events the GUI thread delivers, as progress of its loop.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Called once the event loop runs; from then on signals go to the loop.
    void takeSignalsInLoop();
    void releaseSignals();

    QSocketNotifier* m_notifier = nullptr;
    bool m_released = false;
    // A signal read by the loop asked for the quit (the end that follows is no orderly one of its own).
    bool m_quitAsked = false;
};

} // namespace klarvis
