// The termination-signal watcher in a bare event loop, for the signal tests. Prints "ready"
// once the event loop runs (in block-start: once the watcher is installed) and "tearing down"
// when the tear-down after the loop begins.
//   watch           quits on a termination signal, exits 0
//   slow-teardown   as watch, but a handler of the loop's end (connected before the watcher,
//                   as the application context's is) takes 20 s
//   quit-then-hang  the loop ends by itself; the tear-down after it takes 20 s
//   block-start     the start takes 20 s before the loop runs (a start that hangs)
//   held-loop       once the loop runs, a handler holds it for 30 s (a call that does not
//                   return) after printing "held"
// Optional second and third arguments: the log file and the lock file that an immediate end
// writes to and removes.

#include "app/unix_signal_watcher.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

void say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void hang()
{
    say("tearing down");
    std::this_thread::sleep_for(std::chrono::seconds(20));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "slow-teardown") == 0)
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, hang);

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
    if (std::strcmp(mode, "quit-then-hang") == 0) {
        QTimer::singleShot(0, &app, [] { QCoreApplication::quit(); });
        const int code = app.exec();
        hang();
        return code;
    }
    const int code = app.exec();
    say("ended");
    return code;
}
