/*
 * Converts between system clock instants and local wall clock values, a day plus the time since
 * its midnight. Both directions go through the C library's whole-second calendar and carry the
 * fraction around it.
 */
#include "hostdb/LocalTime.h"

#include <ctime>

namespace valtriq::hostdb {

using namespace std::chrono;

system_clock::time_point fromLocal(const WallClock& wall) {
    const year_month_day date{wall.day};
    const auto whole = floor<seconds>(wall.sinceMidnight);
    std::tm tm{};
    tm.tm_year = static_cast<int>(date.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    tm.tm_hour = static_cast<int>(whole.count() / 3600);
    tm.tm_min = static_cast<int>(whole.count() / 60 % 60);
    tm.tm_sec = static_cast<int>(whole.count() % 60);
    // Lets mktime work out whether summer time applies on that date; a fixed 0 would shift summer
    // times.
    tm.tm_isdst = -1;
    const std::time_t tt = std::mktime(&tm);
    return system_clock::from_time_t(tt) + (wall.sinceMidnight - whole);
}

WallClock toLocal(system_clock::time_point t) {
    // Floor keeps the fraction nonnegative before 1970 too: -0.25 s splits into -1 and +0.75.
    const auto whole = floor<seconds>(t);
    const std::time_t tt = system_clock::to_time_t(whole);
    std::tm tm{};
    localtime_r(&tt, &tm);
    const sys_days day{year{tm.tm_year + 1900} / month{static_cast<unsigned>(tm.tm_mon + 1)} /
                       static_cast<unsigned>(tm.tm_mday)};
    const auto time = hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
    return {day, duration_cast<microseconds>(time + (t - whole))};
}

}  // namespace valtriq::hostdb
