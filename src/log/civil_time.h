#pragma once

#include <cstdint>
#include <ctime>

namespace klarvis {

// A UTC time as calendar date and time of day, computed without locale, lock or allocation, so
// that signal handlers may use it.
struct CivilTime
{
    std::int64_t year;
    unsigned month, day, hour, minute, second, millisecond;

    static CivilTime fromTimespec(const timespec& now) noexcept;
    static CivilTime now() noexcept;

    // "yyyy-MM-dd HH:mm:ss.zzz", the time of a log line, with its terminating zero.
    void formatLogTime(char (&out)[24]) const noexcept;
};

} // namespace klarvis
