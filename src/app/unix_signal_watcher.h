#pragma once

#include <QObject>

class QSocketNotifier;

namespace klarvis {

// Turns SIGTERM, SIGINT and SIGHUP (log-out, kill) into an orderly quit of the event loop, so
// pending settings are written and the lock file is released. GUI thread; the signal handler
// only writes one byte to a pipe.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalWatcher(QObject* parent = nullptr);
    ~UnixSignalWatcher() override;

signals:
    void quitRequested(int signal);

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace klarvis
