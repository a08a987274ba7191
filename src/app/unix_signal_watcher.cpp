#include "app/unix_signal_watcher.h"

#include "log/civil_time.h"
#include "log/signal_safe_io.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};
// The actions the signals had before; restored when the watcher lets go of them.
struct sigaction g_previous[std::size(kSignals)];
bool g_taken[std::size(kSignals)] = {};
// Whether a signal goes to the event loop; otherwise it ends the process at once.
std::atomic<bool> g_toLoop{false};
// Signals written to the loop that it has not read yet, and the first of them. A loop that makes
// no progress for this long while one waits (a call that waits for good on the GUI thread) would
// never read it: the alarm then ends the process at once, as if no loop ran. A GUI thread that is
// busy but moves (it delivers events) gets the time again, as often as it needs.
std::atomic<int> g_unreadSignals{0};
std::atomic<int> g_firstUnreadSignal{0};
constexpr unsigned kHeldLoopSeconds = 10;
// Advanced by the GUI thread with every event it delivers; the alarm compares it with the value
// it saw when it was armed.
std::atomic<unsigned> g_loopProgress{0};
std::atomic<unsigned> g_progressAtArm{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free,
              "the signal handlers use these");
struct sigaction g_previousAlarm;
std::atomic<bool> g_alarmTaken{false};
// The two paths are read by the handler only while this is set, so it never sees one half
// written (and removes a file of that name).
std::atomic<bool> g_filesReady{false};
char g_logFile[PATH_MAX];
char g_lockFile[PATH_MAX];

void copyPath(char (&target)[PATH_MAX], const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // A path that does not fit is left out rather than cut to another file's name.
    if (native.isEmpty() || std::size_t(native.size()) >= sizeof target) {
        target[0] = '\0';
        return;
    }
    std::memcpy(target, native.constData(), std::size_t(native.size()));
    target[native.size()] = '\0';
}

// Set when the event loop ended by itself (no signal asked for the quit): the process is ending in
// order, and a first signal then waits for that end instead of cutting it short.
std::atomic<bool> g_holdInTearDown{false};
// Set once the event loop has ended: from then on the watcher keeps the signals to the end of the
// process, so no signal meets their default action during the tear-down.
std::atomic<bool> g_loopEnded{false};

constexpr const char* kEndAtOnceText = " ohne laufende Ereignisschleife empfangen — Programm endet sofort\n";
constexpr const char* kHeldText = " waehrend des Beendens empfangen — Programm endet geordnet\n";

// The log's line for a signal, formatted by hand: "<time> [WRN] [main] Signal <n><ending>".
std::size_t formatSignalLine(char* line, std::size_t capacity, int signal, const char* ending)
{
    char time[24];
    CivilTime::now().formatLogTime(time);
    std::size_t size = 0;
    const auto append = [&](const char* text) {
        while (*text && size < capacity)
            line[size++] = *text++;
    };
    append(time);
    append(" [WRN] [main] Signal ");
    appendNumber(line, size, capacity, unsigned(signal), 10, 1);
    append(ending);
    return size;
}

// The end that needs no event loop: the line in the log and on standard error, the lock
// removed, then the signal's default action (its exit status, as the caller expects).
// Appends `line` to the log's own file (not through a link, nor into a file with a name
// elsewhere) and to standard error.
void writeSignalLine(const char* line, std::size_t size)
{
    if (g_filesReady.load() && g_logFile[0]) {
        const int fd = ::open(g_logFile, O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
        if (fd >= 0) {
            struct stat info = {};
            if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1)
                writeAll(fd, line, size);
            ::close(fd);
        }
    }
    writeAll(STDERR_FILENO, line, size);
}

void endAtOnce(int signal)
{
    char line[256];
    writeSignalLine(line, formatSignalLine(line, sizeof line, signal, kEndAtOnceText));
    const bool files = g_filesReady.load();
    if (files && g_lockFile[0])
        ::unlink(g_lockFile);

    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    // Blocked while this handler runs; delivered, with the default action, when it returns.
    ::raise(signal);
}

void onTerminationSignal(int signal)
{
    const int savedErrno = errno;
    if (g_toLoop.load()) {
        // Armed before the write: once the loop can read the byte, it finds the count that
        // covers it, and the alarm it clears is never set again behind its back.
        if (g_unreadSignals.fetch_add(1) == 0) {
            g_firstUnreadSignal = signal;
            if (g_alarmTaken) {
                g_progressAtArm = g_loopProgress.load();
                ::alarm(kHeldLoopSeconds);
            }
        }
        const unsigned char byte = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    } else if (g_holdInTearDown.exchange(false)) {
        // The program is already ending in order: it is given that end, unless it makes no
        // progress for the held loop's time (the alarm) or a further signal insists.
        if (g_unreadSignals.fetch_add(1) == 0) {
            g_firstUnreadSignal = signal;
            if (g_alarmTaken) {
                g_progressAtArm = g_loopProgress.load();
                ::alarm(kHeldLoopSeconds);
            }
        }
        char line[256];
        writeSignalLine(line, formatSignalLine(line, sizeof line, signal, kHeldText));
        // A loop that the tear-down waits in reads it as the main loop would: the quit it asks
        // for ends that wait, and the signal, read, no longer counts the rest of the end.
        if (g_pipe[1] >= 0) {
            const unsigned char byte = static_cast<unsigned char>(signal);
            [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
        }
    } else {
        endAtOnce(signal);
    }
    errno = savedErrno;
}

void onHeldLoopAlarm(int)
{
    const int savedErrno = errno;
    if (g_unreadSignals.load() > 0) {
        const unsigned progress = g_loopProgress.load();
        if (progress == g_progressAtArm.exchange(progress))
            endAtOnce(g_firstUnreadSignal.load());
        else
            ::alarm(kHeldLoopSeconds);
    }
    errno = savedErrno;
}

} // namespace

UnixSignalWatcher::UnixSignalWatcher(QObject* parent)
    : QObject(parent)
{
    g_toLoop = false;
    g_holdInTearDown = false;
    g_loopEnded = false;
    g_filesReady = false;
    g_unreadSignals = 0;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "[main] Signal-Pipe konnte nicht angelegt werden";
        g_pipe[0] = g_pipe[1] = -1;
    } else {
        m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            unsigned char byte = 0;
            while (::read(g_pipe[0], &byte, 1) == 1) {
                g_unreadSignals.fetch_sub(1);
                qInfo() << "[main] Signal" << int(byte) << "empfangen — Anwendung wird beendet";
                // A further signal must not wait for a quit that may hang.
                g_toLoop = false;
                m_quitAsked = true;
                emit quitRequested(byte);
                // Once the main loop has ended a quit no longer reaches the loops of the
                // tear-down; ending them is what the signal asks for there.
                if (g_loopEnded)
                    QCoreApplication::exit(0);
            }
            // Cleared after the read; a signal whose handler armed meanwhile keeps an alarm.
            ::alarm(0);
            if (g_unreadSignals.load() > 0) {
                g_progressAtArm = g_loopProgress.load();
                ::alarm(kHeldLoopSeconds);
            }
        });
        if (QCoreApplication::instance()) {
            // Every event the GUI thread delivers is progress: a loop that turns delivers them,
            // and so does long work that sends or flushes events without returning to it.
            QCoreApplication::instance()->installEventFilter(this);
            // The tear-down after the loop has no loop to read the pipe.
            connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
                g_toLoop = false;
                g_holdInTearDown = !m_quitAsked;
                g_loopEnded = true;
            });
            QTimer::singleShot(0, this, &UnixSignalWatcher::takeSignalsInLoop);
        }
    }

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
    struct sigaction alarmAction = {};
    alarmAction.sa_handler = onHeldLoopAlarm;
    sigemptyset(&alarmAction.sa_mask);
    alarmAction.sa_flags = SA_RESTART;
    g_alarmTaken = ::sigaction(SIGALRM, &alarmAction, &g_previousAlarm) == 0;
}

UnixSignalWatcher::~UnixSignalWatcher()
{
    releaseSignals();
    g_toLoop = false;
    g_filesReady = false;
    delete m_notifier;
    // Once the loop has ended, a held signal is still written to the pipe until the process has
    // gone: closed, it would raise SIGPIPE, and its number, reused, would take the byte.
    if (g_loopEnded)
        return;
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
    }
    g_pipe[0] = g_pipe[1] = -1;
}

void UnixSignalWatcher::setImmediateEndFiles(const QString& logFile, const QString& lockFile)
{
    g_filesReady = false;
    copyPath(g_logFile, logFile);
    copyPath(g_lockFile, lockFile);
    g_filesReady = true;
}

bool UnixSignalWatcher::eventFilter(QObject* watched, QEvent* event)
{
    g_loopProgress.fetch_add(1, std::memory_order_relaxed);
    return QObject::eventFilter(watched, event);
}

void UnixSignalWatcher::takeSignalsInLoop()
{
    // Events handled before the loop runs (a processEvents during the start) do not count:
    // a quit asked for then would be lost when the loop starts.
    if (QThread::currentThread()->loopLevel() < 1) {
        QTimer::singleShot(0, this, &UnixSignalWatcher::takeSignalsInLoop);
        return;
    }
    if (m_released || !QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    g_toLoop = true;
    // Marks the end of the start in the log: a log without it tells of a start that hung.
    qInfo() << "[main] Ereignisschleife laeuft — Signale beenden die Anwendung geordnet";
}

void UnixSignalWatcher::releaseSignals()
{
    if (m_released)
        return;
    m_released = true;
    // Once the loop has ended the process is on its way out: the signals stay here until it has
    // gone, so that a signal during the rest of the tear-down meets the rules above and not its
    // default action (an end with the signal's status in the middle of an orderly one).
    if (g_loopEnded)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (g_taken[i])
            ::sigaction(kSignals[i], &g_previous[i], nullptr);
        g_taken[i] = false;
    }
    if (g_alarmTaken) {
        ::alarm(0);
        g_unreadSignals = 0;
        ::sigaction(SIGALRM, &g_previousAlarm, nullptr);
    }
    g_alarmTaken = false;
}

} // namespace klarvis
