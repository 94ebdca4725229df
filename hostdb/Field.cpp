/*
 * Holds one database value under a kind tag and converts it on request to text, a number, a date
 * or a time. The static makers set the tag and the members that kind uses; the reading methods
 * switch on the tag and read those members back. Param wraps a Field, so parameter values and row
 * values share these conversions. A kind with no conversion to the wanted type yields 0 or an
 * empty optional, while nonblank text that does not parse as a number throws ConvertError.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "hostdb/Database.h"
#include "hostdb/LocalTime.h"
#include "model/NumberText.h"

namespace valtriq::hostdb {

namespace {

using namespace std::chrono;

// The host's day numbers count from 30 December 1899.
constexpr sys_days kDayZero = sys_days{year{1899} / December / 30};

// Stays in integers so that scaling is exact; an exponent of 0 gives 1. Callers negate a negative
// scale before passing it.
long long pow10(int n) {
    long long p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// "12,5" for 1250 at scale -2: exact digits, trailing zeros of the fraction dropped.
std::string scaledText(long long v, int scale) {
    if (scale >= 0) return std::to_string(v * pow10(scale));
    const long long unit = pow10(-scale);
    const bool negative = v < 0;
    // Negating in unsigned arithmetic gives the right magnitude even for the lowest long long,
    // whose signed negation would overflow.
    const unsigned long long mag =
        negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    std::string whole = std::to_string(mag / static_cast<unsigned long long>(unit));
    std::string frac = std::to_string(mag % static_cast<unsigned long long>(unit));
    // The remainder comes without its leading zeros, so they are put back: 1205 at scale -2 gives
    // whole 12 and remainder 5, padded to "05", hence "12,05". The remainder is below 10^-scale,
    // so it never has more digits than the padding width.
    frac.insert(0, static_cast<std::size_t>(-scale) - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    std::string text = negative ? "-" + whole : whole;
    if (!frac.empty()) text += "," + frac;
    return text;
}

// Fifteen significant digits hide binary rounding noise, so 0.1 reads "0,1". From 1e15 up, %g
// switches to exponent form: "1e+15".
std::string realText(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    std::string text = buffer;
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

std::string timeText(long long seconds) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buffer;
}

bool blank(const std::string& text) {
    return trim(text).empty();
}

}  // namespace

Field Field::null() {
    return Field();
}

Field Field::integer(long long v, int scale) {
    Field f;
    f.kind_ = Kind::Integer;
    f.null_ = false;
    f.int_ = v;
    f.scale_ = scale;
    return f;
}

Field Field::real(double v) {
    Field f;
    f.kind_ = Kind::Double;
    f.null_ = false;
    f.real_ = v;
    return f;
}

Field Field::text(std::string v) {
    Field f;
    f.kind_ = Kind::Text;
    f.null_ = false;
    f.text_ = std::move(v);
    return f;
}

Field Field::date(Date d) {
    Field f;
    f.kind_ = Kind::DateValue;
    f.null_ = false;
    f.date_ = d;
    return f;
}

Field Field::timestamp(system_clock::time_point t) {
    Field f;
    f.kind_ = Kind::Timestamp;
    f.null_ = false;
    f.ts_ = t;
    return f;
}

// The seconds go into int_, which integers use too, so digits() returns them for a time; the kind
// tag tells the two apart.
Field Field::time(seconds sinceMidnight) {
    Field f;
    f.kind_ = Kind::Time;
    f.null_ = false;
    f.int_ = sinceMidnight.count();
    return f;
}

std::string Field::asText() const {
    switch (kind_) {
        case Kind::Null:
            return "";
        case Kind::Integer:
            return scaledText(int_, scale_);
        case Kind::Double:
            return realText(real_);
        case Kind::Text:
            return text_;
        case Kind::DateValue:
            return formatDate(date_);
        case Kind::Time:
            return timeText(int_);
        case Kind::Timestamp:
            return formatDateTime(ts_);
    }
    return "";
}

double Field::asDouble() const {
    switch (kind_) {
        case Kind::Null:
            return 0;
        case Kind::Integer:
            return scale_ < 0 ? static_cast<double>(int_) / static_cast<double>(pow10(-scale_))
                              : static_cast<double>(int_ * pow10(scale_));
        case Kind::Double:
            return real_;
        case Kind::Text: {
            if (blank(text_)) return 0;
            if (auto v = parseNumber(text_)) return *v;
            throw ConvertError("'" + text_ + "' is not a valid floating point value");
        }
        // Day numbers count from kDayZero: 1 January 1900 gives 2, and earlier dates than day zero
        // are negative.
        case Kind::DateValue:
            return static_cast<double>((sys_days{date_} - kDayZero).count());
        case Kind::Time:
            // A time is a fraction of a day: 43200 seconds, noon, gives 0.5.
            return static_cast<double>(int_) / 86400.0;
        case Kind::Timestamp: {
            // The local wall clock decides the day, not the UTC instant. 1 January 1900 at 18:00
            // local time gives 2 + 0.75.
            const WallClock wall = toLocal(ts_);
            return static_cast<double>((wall.day - kDayZero).count()) +
                   duration<double, days::period>(wall.sinceMidnight).count();
        }
    }
    return 0;
}

long long Field::asInteger() const {
    switch (kind_) {
        case Kind::Integer:
            if (scale_ >= 0) return int_ * pow10(scale_);
            // Rounds halves away from zero: 1250 at scale -2 is 12.5 and gives 13, -1250 gives
            // -13.
            return std::llround(asDouble());
        case Kind::Double:
            return std::llround(real_);
        case Kind::Text: {
            if (blank(text_)) return 0;
            if (auto v = parseInteger(text_)) return *v;
            throw ConvertError("'" + text_ + "' is not a valid integer value");
        }
        case Kind::DateValue:
        case Kind::Timestamp:
            // Floor keeps the calendar day on both sides of day zero: 29 December 1899 at 18:00 is
            // -0.25 and gives -1, as the plain date does, where truncation would give 0.
            return static_cast<long long>(std::floor(asDouble()));
        case Kind::Null:
        case Kind::Time:
            return 0;
    }
    return 0;
}

std::optional<Date> Field::asDate() const {
    switch (kind_) {
        case Kind::DateValue:
            return date_;
        case Kind::Timestamp:
            return Date{toLocal(ts_).day};
        case Kind::Text:
            return parseDate(trim(text_));
        default:
            return std::nullopt;
    }
}

std::optional<system_clock::time_point> Field::asTimestamp() const {
    switch (kind_) {
        case Kind::Timestamp:
            return ts_;
        case Kind::DateValue:
            // A date alone stands for local midnight at its start; text is not parsed here, unlike
            // in asDate().
            return fromLocal({sys_days{date_}, microseconds{0}});
        default:
            return std::nullopt;
    }
}

std::optional<seconds> Field::asTime() const {
    switch (kind_) {
        case Kind::Time:
            return seconds{int_};
        case Kind::Timestamp:
            // Drops the fraction of the second instead of rounding, so 23:59:59.9 stays within its
            // day.
            return floor<seconds>(toLocal(ts_).sinceMidnight);
        default:
            return std::nullopt;
    }
}

// Each setter replaces the whole Field, so no kind or scale of an earlier value lingers; integers
// are bound at scale 0.
void Param::setInteger(long long v) {
    value_ = Field::integer(v);
}
void Param::setDouble(double v) {
    value_ = Field::real(v);
}
void Param::setText(std::string v) {
    value_ = Field::text(std::move(v));
}
void Param::setDate(Date d) {
    value_ = Field::date(d);
}
void Param::setTimestamp(system_clock::time_point t) {
    value_ = Field::timestamp(t);
}
void Param::setTime(seconds sinceMidnight) {
    value_ = Field::time(sinceMidnight);
}
void Param::setNull() {
    value_ = Field::null();
}

}  // namespace valtriq::hostdb
