#pragma once

#include "core/data_notice.h"

#include <QList>
#include <QString>

namespace klarvis {

// Writes "crash.txt" in the data folder when the process dies of a fatal signal (SIGSEGV,
// SIGBUS, SIGILL, SIGFPE, SIGABRT) or an uncaught exception, so the next start can offer it.
// The report takes the name only once it is whole; one that a full disk cut short takes it only
// where no earlier report lies, so an unsent report is never replaced by an empty or a cut one.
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

    // A report is read up to this size; a larger one is cut, with a mark at the end. The
    // handler's own reports stay far below it.
    static constexpr qint64 kMaxReportBytes = 256 * 1024;

    // A regular file with this one name in the report's place whose first line is the report's
    // header, ended by a line end; anything else (a link of either kind, an empty file, another
    // text, a note that merely begins with the header) was never written by the handler, and the
    // start sets it aside.
    static bool hasUnsentCrash();
    // The report with LF line ends; "" when there is none, it cannot be read or it is no report of
    // the handler's (see hasUnsentCrash).
    static QString readCrashReport();
    static void clearCrashReport();
    // What install() set aside in the report's place (anything that is no report of the handler's
    // own, see hasUnsentCrash), for the window to say once.
    static QList<DataNotice> startNotices();
    static QString crashFilePath();
};

} // namespace klarvis
