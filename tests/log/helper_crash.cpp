// Installs the log and the crash handler, logs a few lines and then dies the way its one
// argument asks, for the crash-report tests; any other argument ends it normally with 3. "later"
// crashes only once a line arrives on its standard input.

#include "fixtures/test_app.h"
#include "log/crash_handler.h"
#include "log/log_manager.h"

#include <QDebug>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <csignal>
#include <pthread.h>
#include <sys/resource.h>

namespace {

volatile bool g_stop = false;

[[gnu::noinline]] int recurse(int depth)
{
    volatile char pad[4096];
    pad[0] = char(depth);
    if (g_stop)
        return 0;
    return recurse(depth + 1) + pad[0];
}

// The undefined-behaviour sanitizer would stop these before the fault they are here for.
[[gnu::noinline, gnu::no_sanitize_undefined]] void nullDereference()
{
    volatile int* volatile pointer = nullptr;
    *pointer = 42;
}

[[gnu::noinline, gnu::no_sanitize_undefined]] int divideByZero()
{
    volatile int one = 1;
    volatile int zero = 0;
    return one / zero;
}

[[gnu::noinline]] void throwUncaught()
{
    throw std::runtime_error("nicht gefangen");
}

void limitResources()
{
    // No core files from deliberate crashes, and a bounded stack so the overflow comes quickly.
    rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
    rlimit stack = {};
    constexpr rlim_t kStack = 8 * 1024 * 1024;
    if (getrlimit(RLIMIT_STACK, &stack) == 0 && (stack.rlim_cur == RLIM_INFINITY || stack.rlim_cur > kStack)) {
        stack.rlim_cur = kStack;
        setrlimit(RLIMIT_STACK, &stack);
    }
}

} // namespace

int main(int argc, char** argv)
{
    limitResources();
    const char* mode = argc > 1 ? argv[1] : "";
    klarvis::test::setApplicationNames();
    if (std::strcmp(mode, "nolog") != 0)
        klarvis::LogManager::install();
    klarvis::CrashHandler::install();
    for (int i = 0; i < 60; ++i)
        qInfo() << "[Helper] Zeile" << i;
    qInfo().noquote() << "[Helper] Proxy nicht gefunden (Unsupported proxy syntax in"
                      << "'http://alice:Pr0x#yS3cret@10.20.30.40:3128')";
    qInfo() << "[Helper] Kontakt max.mustermann@example.org";

    if (std::strcmp(mode, "segv") == 0 || std::strcmp(mode, "nolog") == 0) {
        nullDereference();
    } else if (std::strcmp(mode, "fpe") == 0) {
        std::printf("%d\n", divideByZero());
    } else if (std::strcmp(mode, "stack") == 0) {
        std::printf("%d\n", recurse(0));
    } else if (std::strcmp(mode, "abort") == 0) {
        std::abort();
    } else if (std::strcmp(mode, "exception") == 0) {
        throwUncaught();
    } else if (std::strcmp(mode, "threadstack") == 0) {
        std::thread worker([] {
            klarvis::CrashHandler::prepareThread();
            std::printf("%d\n", recurse(0));
        });
        worker.join();
    } else if (std::strcmp(mode, "twice") == 0) {
        // Two fatal signals wait blocked on this thread and come at once: the kernel hands over
        // the SIGSEGV first, and the SIGABRT arrives while its report is being written.
        sigset_t both;
        sigemptyset(&both);
        sigaddset(&both, SIGSEGV);
        sigaddset(&both, SIGABRT);
        pthread_sigmask(SIG_BLOCK, &both, nullptr);
        pthread_kill(pthread_self(), SIGSEGV);
        pthread_kill(pthread_self(), SIGABRT);
        pthread_sigmask(SIG_UNBLOCK, &both, nullptr);
    } else if (std::strcmp(mode, "later") == 0) {
        // Installed; the test changes what lies in the report's place, then lets it crash.
        std::printf("installed\n");
        std::fflush(stdout);
        char line[16];
        if (std::fgets(line, sizeof line, stdin))
            nullDereference();
    } else if (std::strcmp(mode, "threadlog") == 0) {
        // The crash comes once the other thread is well into its logging, whenever the machine
        // lets it start.
        static std::atomic<long> logged{0};
        std::thread logger([] {
            for (long i = 0;; ++i) {
                qInfo() << "[Helper] Dauerlauf" << i;
                logged.store(i + 1, std::memory_order_release);
            }
        });
        logger.detach();
        while (logged.load(std::memory_order_acquire) < 200)
            std::this_thread::yield();
        std::printf("crashing\n");
        std::fflush(stdout);
        nullDereference();
    }
    return 3;
}
