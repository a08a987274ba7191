// The termination-signal watcher in a bare event loop, for the signal tests. Prints "ready"
// once the event loop runs (in block-start: once the watcher is installed) and "tearing down"
// when the tear-down after the loop begins.
//   watch           quits on a termination signal, exits 0
//   slow-teardown   as watch, but a handler of the loop's end (connected before the watcher,
//                   as the application context's is) takes 20 s
//   quit-then-hang  the loop ends by itself; the tear-down after it takes 20 s
//   quit-then-slow  the loop ends by itself; the tear-down after it takes 2 s, then exits 0
//   release-then-slow  as quit-then-slow, but the watcher is deleted first (as the application
//                   object deletes it) and the 2 s follow
//   quit-then-nested  the loop ends by itself; the tear-down waits 30 s in a loop of its own
//                   that keeps delivering events (printing "waiting" in it), then takes 11 s
//                   without events, then exits 0
//   block-start     the start takes 20 s before the loop runs (a start that hangs)
//   held-loop       once the loop runs, a handler holds it for 30 s (a call that does not
//                   return) after printing "held"
//   busy-events     once the loop runs, a handler works for 14 s after printing "busy",
//                   delivering many short events without returning to the loop
//   busy-freeing    as busy-events, but the work makes and frees objects of a living parent
//   pairs           signals go to a thread beside the GUI thread; after each quit request the
//                   loop prints "alarm armed" or "alarm clear" a moment later, then takes
//                   signals again with a new watcher and prints "ready" again
// Optional second, third and fourth arguments: the log file and the lock file that an immediate
// end writes to and removes, and a settings file that the orderly end writes (the lock file is
// then removed too).

#include "app/unix_signal_watcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

void say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// Work on the GUI thread for 14 s that never returns to the loop but keeps it moving.
void busy(bool freeing)
{
    say("busy");
    QObject parent;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 14000) {
        if (freeing) {
            for (int i = 0; i < 100; ++i)
                delete new QObject(&parent);
        } else {
            QCoreApplication::postEvent(&parent, new QEvent(QEvent::User));
            QCoreApplication::sendPostedEvents(&parent, QEvent::User);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Rounds of a watcher that takes signals, reports the alarm's state after a quit request, and
// gives way to the next.
void pairs(QCoreApplication& app)
{
    auto watcher = std::make_shared<std::unique_ptr<klarvis::UnixSignalWatcher>>();
    auto round = std::make_shared<std::function<void()>>();
    *round = [&app, watcher, round] {
        *watcher = std::make_unique<klarvis::UnixSignalWatcher>();
        QObject::connect(watcher->get(), &klarvis::UnixSignalWatcher::quitRequested, &app, [watcher, round] {
            // Once: both signals of a pair may be read in one go.
            QObject::disconnect(watcher->get(), &klarvis::UnixSignalWatcher::quitRequested, nullptr, nullptr);
            QTimer::singleShot(100, [watcher, round] {
                say(::alarm(0) != 0 ? "alarm armed" : "alarm clear");
                watcher->reset();
                (*round)();
            });
        });
        QTimer::singleShot(0, [] { say("ready"); });
    };
    (*round)();
}

void hang()
{
    say("tearing down");
    std::this_thread::sleep_for(std::chrono::seconds(20));
}

} // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    std::thread receiver;
    if (std::strcmp(mode, "pairs") == 0) {
        // The handlers run beside the loop, as on the application's other threads.
        receiver = std::thread([] { std::this_thread::sleep_for(std::chrono::hours(1)); });
        receiver.detach();
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGALRM})
            sigaddset(&set, signal);
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
    }
    QCoreApplication app(argc, argv);
    if (std::strcmp(mode, "pairs") == 0) {
        pairs(app);
        return app.exec();
    }
    if (std::strcmp(mode, "slow-teardown") == 0)
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, hang);
    if (std::strcmp(mode, "quit-then-slow") == 0 || std::strcmp(mode, "release-then-slow") == 0) {
        auto watcher = std::make_unique<klarvis::UnixSignalWatcher>();
        QTimer::singleShot(0, &app, [] {
            say("ready");
            QCoreApplication::quit();
        });
        const int code = app.exec();
        if (std::strcmp(mode, "release-then-slow") == 0)
            watcher.reset();
        say("tearing down");
        std::this_thread::sleep_for(std::chrono::seconds(2));
        say("ended");
        return code;
    }

    if (std::strcmp(mode, "quit-then-nested") == 0) {
        klarvis::UnixSignalWatcher watcher;
        QObject::connect(&watcher, &klarvis::UnixSignalWatcher::quitRequested, &app,
                         [] { QCoreApplication::quit(); });
        QTimer::singleShot(0, &app, [] {
            say("ready");
            QCoreApplication::quit();
        });
        const int code = app.exec();
        say("tearing down");
        QEventLoop wait;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &app, [] {});
        tick.start(20);
        QTimer::singleShot(30000, &wait, &QEventLoop::quit);
        QTimer::singleShot(0, &wait, [] { say("waiting"); });
        wait.exec();
        tick.stop();
        std::this_thread::sleep_for(std::chrono::seconds(11));
        say("ended");
        return code;
    }

    klarvis::UnixSignalWatcher watcher;
    if (argc > 3)
        watcher.setImmediateEndFiles(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QObject::connect(&watcher, &klarvis::UnixSignalWatcher::quitRequested, &app, [] { QCoreApplication::quit(); });
    if (std::strcmp(mode, "block-start") == 0) {
        say("ready");
        std::this_thread::sleep_for(std::chrono::seconds(20));
    } else {
        QTimer::singleShot(0, &app, [] { say("ready"); });
    }
    if (std::strcmp(mode, "held-loop") == 0) {
        QTimer::singleShot(0, &app, [] {
            say("held");
            std::this_thread::sleep_for(std::chrono::seconds(30));
        });
    }
    if (std::strncmp(mode, "busy-", 5) == 0) {
        const bool freeing = std::strcmp(mode, "busy-freeing") == 0;
        QTimer::singleShot(0, &app, [freeing] { busy(freeing); });
    }
    if (std::strcmp(mode, "quit-then-hang") == 0) {
        QTimer::singleShot(0, &app, [] { QCoreApplication::quit(); });
        const int code = app.exec();
        hang();
        return code;
    }
    const int code = app.exec();
    if (argc > 4) {
        QSettings settings(QString::fromLocal8Bit(argv[4]), QSettings::IniFormat);
        settings.setValue(QStringLiteral("geordnet"), true);
        settings.sync();
        QFile::remove(QString::fromLocal8Bit(argv[3]));
    }
    say("ended");
    return code;
}
