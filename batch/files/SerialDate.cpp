#include "batch/files/SerialDate.h"

#include <charconv>
#include <chrono>

namespace valtriq::batch {

namespace {

bool number(std::string_view s, std::size_t at, std::size_t n, int& out) {
    if (at + n > s.size()) return false;
    const auto [e, ec] = std::from_chars(s.data() + at, s.data() + at + n, out);
    return ec == std::errc() && e == s.data() + at + n;
}

}  // namespace

std::optional<double> isoDateSerial(std::string_view s) {
    using namespace std::chrono;
    int y = 0, m = 0, d = 0, h = 0, mi = 0;
    double sec = 0;
    if (s.size() < 10 || !number(s, 0, 4, y) || s[4] != '-' || !number(s, 5, 2, m) || s[7] != '-' ||
        !number(s, 8, 2, d))
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    if (s.size() > 10) {
        if (s[10] != 'T' || s.size() < 16 || !number(s, 11, 2, h) || s[13] != ':' ||
            !number(s, 14, 2, mi))
            return std::nullopt;
        if (s.size() > 16 && s[16] == ':') {
            std::size_t e = 17;
            while (e < s.size() && ((s[e] >= '0' && s[e] <= '9') || s[e] == '.')) ++e;
            std::from_chars(s.data() + 17, s.data() + e, sec);
        }
    }
    auto days = static_cast<double>((sys_days{date} - sys_days{1899y / 12 / 30}).count());
    if (sys_days{date} < sys_days{1900y / 3 / 1} && days > 1) days -= 1;
    return days + (h * 3600 + mi * 60 + sec) / 86400.0;
}

std::optional<double> isoDurationDays(std::string_view s) {
    if (s.substr(0, 2) != "PT") return std::nullopt;
    double seconds = 0;
    double part = 0;
    for (std::size_t i = 2; i < s.size();) {
        const auto [e, ec] = std::from_chars(s.data() + i, s.data() + s.size(), part);
        if (ec != std::errc() || e == s.data() + s.size()) return std::nullopt;
        const char unit = *e;
        seconds += part * (unit == 'H' ? 3600 : unit == 'M' ? 60 : unit == 'S' ? 1 : 0);
        if (unit != 'H' && unit != 'M' && unit != 'S') return std::nullopt;
        i = static_cast<std::size_t>(e - s.data()) + 1;
    }
    return seconds / 86400.0;
}

}  // namespace valtriq::batch
