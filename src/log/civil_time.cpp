/*
 * Splits a count of seconds since 1970 into UTC date and time fields by integer arithmetic, and
 * writes such fields as fixed-width text into a caller's buffer; no state is kept between calls.
 */
#include "log/civil_time.h"

namespace klarvis {

// Days since 1970-01-01 to a Gregorian date (H. Hinnant's algorithm).
CivilTime CivilTime::fromTimespec(const timespec& now) noexcept
{
    CivilTime t{};
    const std::int64_t seconds = now.tv_sec;
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so times before 1970 need this: -1 s gives day 0, rest -1,
    // corrected to day -1, 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    t.hour = unsigned(rest / 3600);
    t.minute = unsigned(rest % 3600 / 60);
    t.second = unsigned(rest % 60);
    t.millisecond = unsigned(now.tv_nsec / 1000000);

    // Counts days from 0000-03-01, which puts the leap day last in its year.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0: dayOfYear 306 gives mp 10, so 1 January, of the next calendar
    // year.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    t.day = unsigned(dayOfYear - (153 * mp + 2) / 5 + 1);
    t.month = unsigned(mp < 10 ? mp + 3 : mp - 9);
    t.year = yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0);
    return t;
}

CivilTime CivilTime::now() noexcept
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return fromTimespec(now);
}

void CivilTime::formatLogTime(char (&out)[24]) const noexcept
{
    // Fills from the right; digits beyond the width are dropped.
    const auto put = [&out](int at, std::uint64_t value, int digits) {
        for (int i = digits - 1; i >= 0; --i) {
            out[at + i] = char('0' + value % 10);
            value /= 10;
        }
    };
    put(0, std::uint64_t(year < 0 ? 0 : year), 4);
    out[4] = '-';
    put(5, month, 2);
    out[7] = '-';
    put(8, day, 2);
    out[10] = ' ';
    put(11, hour, 2);
    out[13] = ':';
    put(14, minute, 2);
    out[16] = ':';
    put(17, second, 2);
    out[19] = '.';
    put(20, millisecond, 3);
    out[23] = '\0';
}

} // namespace klarvis
