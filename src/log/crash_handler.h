#pragma once

#include <QString>

namespace klarvis {

// Writes "crash.txt" in the data folder when the process dies of a fatal signal (SIGSEGV,
// SIGBUS, SIGILL, SIGFPE, SIGABRT) or an uncaught exception, so the next start can offer it.
// Static. The handlers run on the crashing thread and use only what install() prepared; the
// report functions are for the GUI thread of a later run.
class CrashHandler
{
public:
    // Once per process (later calls do nothing), right after the log, on the main thread.
    static void install();
    // Gives the calling thread its own alternate signal stack, so a stack overflow on that
    // thread is reported too. For long-lived threads (the frame worker); freed at thread exit.
    static void prepareThread();

    static bool hasUnsentCrash();
    // The report with LF line ends; "" when there is none or it cannot be read.
    static QString readCrashReport();
    static void clearCrashReport();
    static QString crashFilePath();
};

} // namespace klarvis
