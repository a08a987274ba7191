#pragma once

#include <QString>

#include <cstddef>

namespace klarvis {

// The application's log: every message of the process goes, redacted, to the rotating file
// "logs/klarvis.log" in the data folder, to a ring of the newest 500 lines and on to the
// handler that was installed before. Static; any thread logs. The file, its byte count, the
// rotation and the ring are guarded by one mutex; the crash excerpt is a lock-free copy that
// the crash handler reads from a signal handler.
class LogManager
{
public:
    static constexpr int kRingSize = 500;
    static constexpr qint64 kDefaultMaxFileSize = 1024 * 1024;
    static constexpr int kCrashExcerptLines = 50;
    // Lines of the crash excerpt are cut to this many bytes.
    static constexpr std::size_t kCrashExcerptLineBytes = 1024;
    // A buffer of this size always holds the whole crash excerpt.
    static constexpr std::size_t kCrashExcerptCapacity = kCrashExcerptLines * (kCrashExcerptLineBytes + 1);

    // Once per process (later calls do nothing), before other threads exist.
    static void install();

    // The newest `n` lines of the ring, oldest first, joined with "\n"; all of them for n < 1
    // or n above the count.
    static QString tail(int n);
    // loadFromDisk() reads at most this many bytes, newest first: what the four files hold at
    // their usual size, so a log file grown far past it costs no more than a usual one.
    static constexpr qint64 kMaxDiskTailBytes = 4 * kDefaultMaxFileSize;

    // The newest `n` lines of the log files on disk (all that the byte bound reaches for n < 1),
    // oldest file first, each line trimmed. Reads each file backwards from its end.
    static QString loadFromDisk(int n);
    static QString redact(const QString& text);
    // As redact(), for a text that leaves the machine: the home folder as "~" and the host name as
    // "<host>" too, each masked before the proxy's values (LogText::forSending).
    static QString redactForSending(const QString& text);
    static QString currentLogPath();

    // The size at which the current file is rotated; tests make it small.
    static void setMaxFileSize(qint64 bytes);

    // Async-signal-safe: copies the newest lines (at most 50, joined with "\n") into `buffer`
    // without taking the log lock and returns the byte count. Gives 0 when the ring is empty or
    // a line is being stored at that moment, so a crash inside the log never waits on it.
    static std::size_t copyCrashExcerpt(char* buffer, std::size_t capacity) noexcept;
};

} // namespace klarvis
