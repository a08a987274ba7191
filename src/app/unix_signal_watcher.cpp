#include "app/unix_signal_watcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace klarvis {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};
// The actions the signals had before; restored when the watcher lets go of them.
struct sigaction g_previous[std::size(kSignals)];
bool g_taken[std::size(kSignals)] = {};

void onTerminationSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

UnixSignalWatcher::UnixSignalWatcher(QObject* parent)
    : QObject(parent)
{
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "[main] Signal-Pipe konnte nicht angelegt werden";
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        while (::read(g_pipe[0], &byte, 1) == 1) {
            qInfo() << "[main] Signal" << int(byte) << "empfangen — Anwendung wird beendet";
            releaseSignals();
            emit quitRequested(byte);
        }
    });
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &UnixSignalWatcher::releaseSignals);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        g_taken[i] = false;
        if (::sigaction(kSignals[i], nullptr, &g_previous[i]) != 0)
            continue;
        // Whoever started us asked for this signal to be ignored (nohup, a background job).
        if (!(g_previous[i].sa_flags & SA_SIGINFO) && g_previous[i].sa_handler == SIG_IGN)
            continue;
        g_taken[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

UnixSignalWatcher::~UnixSignalWatcher()
{
    releaseSignals();
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void UnixSignalWatcher::releaseSignals()
{
    if (m_released)
        return;
    m_released = true;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (g_taken[i])
            ::sigaction(kSignals[i], &g_previous[i], nullptr);
        g_taken[i] = false;
    }
}

} // namespace klarvis
