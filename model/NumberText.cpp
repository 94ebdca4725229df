#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace valtriq {

namespace {

// std::nearbyint in the processor's default rounding, without the C library: under Wine
// the Windows one saves and restores the floating-point state, some fifty nanoseconds.
// Below 2^52 adding 2^52 leaves no fraction bits, so the sum is rounded to a whole number,
// halves to even; from 2^52 on every double is whole already.
double nearestEven(double value) {
    constexpr double kNoFraction = 0x1p52;
    const double magnitude = std::fabs(value);
    if (!(magnitude < kNoFraction)) return value;  // whole, infinite or not a number
    return std::copysign((magnitude + kNoFraction) - kNoFraction, value);
}

}  // namespace

double roundHalfEven2(double value) {
    return nearestEven(value / 0.01) * 0.01;
}

std::string formatFixed(double value, int decimals) {
    double v = roundDecimals(value, decimals);
    if (v == 0.0) v = 0.0;  // no "-0,00"
    // Sized to the value: the whole part of a large value runs to hundreds of digits.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, v);
    // The length leaves out the terminating null, so the second snprintf is given size() + 1 and
    // writes its null over the string's own.
    std::string s(static_cast<std::size_t>(length), '\0');
    std::snprintf(s.data(), s.size() + 1, "%.*f", decimals, v);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// The characters after the mask's full stop set the decimals, so "#,##0.00" gives two. Beyond
// that, only the presence of a comma and of a 0 counts, not where they stand.
std::string formatMask(double value, std::string_view mask) {
    const auto point = mask.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
    const bool thousands = mask.find(',') != std::string_view::npos;
    const bool mandatoryDigit = mask.find('0') != std::string_view::npos;
    const double v = roundDecimals(value, decimals);
    // Tested after rounding, so with "#,###" a value of 0.2 also shows as an empty text.
    if (v == 0.0 && !mandatoryDigit) return "";
    const std::string fixed = formatFixed(v, decimals);
    std::string_view digits = fixed;
    const bool negative = !digits.empty() && digits[0] == '-';
    // The sign is set aside so that it does not count as a digit; otherwise -123 would come out as
    // "-.123".
    if (negative) digits.remove_prefix(1);
    // Without decimals there is no comma and find gives npos, which min brings down to the whole
    // length.
    const std::size_t wholeDigits = std::min(digits.find(','), digits.size());
    // Written front to back: a full stop before every group of three whole digits but the
    // first, then the decimals as they stand.
    std::string text;
    text.reserve(1 + wholeDigits + wholeDigits / 3 + (digits.size() - wholeDigits));
    if (negative) text.push_back('-');
    for (std::size_t i = 0; i < wholeDigits; ++i) {
        // For 1234567 the digits left are a multiple of three at i = 1 and i = 4, giving
        // "1.234.567".
        if (thousands && i > 0 && (wholeDigits - i) % 3 == 0) text.push_back('.');
        text.push_back(digits[i]);
    }
    text.append(digits.substr(wholeDigits));
    return text;
}

std::string trim(std::string_view text) {
    const auto b = text.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(b, e - b + 1));
}

// Full stops are dropped wherever they stand, so "12.5" reads as 125 here, whereas numberText
// makes it "12,5".
std::optional<double> parseNumber(std::string_view text) {
    std::string t;
    for (char c : trim(text)) {
        if (c == '.') continue;
        t.push_back(c == ',' ? '.' : c);
    }
    if (t.empty()) return std::nullopt;
    // Keeps out forms strtod would otherwise take, such as "inf", "nan" and hexadecimal.
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // Refuses a text strtod read only in part, such as "1-2", and one too large for a double, such
    // as "1e999", which comes back infinite.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> parseInteger(std::string_view text) {
    const std::string t = trim(text);
    if (t.empty()) return std::nullopt;
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return std::nullopt;
    for (std::size_t j = i; j < t.size(); ++j)
        if (t[j] < '0' || t[j] > '9') return std::nullopt;
    // Every whole number a long long holds, nineteen digits and LLONG_MIN too; beyond it
    // the text is refused.
    long long value = 0;
    // from_chars takes a minus but no plus, so a leading plus is stepped over.
    const char* first = t.data() + (t[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, t.data() + t.size(), value);
    if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

// A number too large for a long long gives 0 too, the same as a text that is no number.
long long integerOr0(std::string_view text) {
    return parseInteger(text).value_or(0);
}

// Only an empty text gives "0,00"; a lone "." comes back empty.
std::string StripDots(std::string_view text) {
    if (text.empty()) return "0,00";
    std::string r;
    for (char c : text)
        if (c != '.') r.push_back(c);
    return r;
}

double TextToNumber(std::string_view text) {
    return parseNumber(StripDots(text)).value_or(0.0);
}

// The sign and the comma go as well: "-1.234,56" becomes "123456".
std::string DigitsOnly(std::string_view text) {
    std::string r;
    for (char c : text)
        if (c >= '0' && c <= '9') r.push_back(c);
    return r;
}

namespace {
// localtime_r fills the caller's struct rather than a buffer shared between threads.
std::tm localTm(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return tm;
}
}  // namespace

Date today() {
    const std::tm tm = localTm(std::chrono::system_clock::now());
    // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
    return Date{std::chrono::year{tm.tm_year + 1900},
                std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
}

std::string formatDate(const Date& date) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return buf;
}

namespace {

// Reads the digits at text[i] into value; false unless there are minDigits to maxDigits.
bool readField(std::string_view text, std::size_t& i, std::size_t minDigits, std::size_t maxDigits,
               int& value) {
    const std::size_t start = i;
    value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < maxDigits) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    const std::size_t digits = i - start;
    // A longer run is refused, not cut: with maxDigits 2, "123" stops after "12" and the 3 still
    // waiting makes it false.
    const bool moreDigits = i < text.size() && text[i] >= '0' && text[i] <= '9';
    return digits >= minDigits && !moreDigits;
}

bool expect(std::string_view text, std::size_t& i, char separator) {
    if (i >= text.size() || text[i] != separator) return false;
    ++i;
    return true;
}

}  // namespace

std::optional<Date> parseDate(std::string_view text) {
    // Each field is read as the digits it has, so that an out-of-range day, month or year is
    // refused instead of wrapping round to another date; years run 0001 to 9999, as the
    // database stores them.
    const std::string t = trim(text);
    int d = 0, m = 0, y = 0;
    std::size_t i = 0;
    const bool dayFirst = readField(t, i, 1, 2, d) && expect(t, i, '/') &&
                          readField(t, i, 1, 2, m) && expect(t, i, '/') &&
                          readField(t, i, 4, 4, y) && i == t.size();
    if (!dayFirst) {
        // The failed attempt has moved i: on "2024-05-03" it stops at 2, after reading "20" as a
        // day.
        i = 0;
        const bool yearFirst = readField(t, i, 4, 4, y) && expect(t, i, '-') &&
                               readField(t, i, 1, 2, m) && expect(t, i, '-') &&
                               readField(t, i, 1, 2, d) && i == t.size();
        if (!yearFirst) return std::nullopt;
    }
    // The calendar type counts year 0 as valid, so ok() below would let it pass.
    if (y < 1) return std::nullopt;
    const Date r{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                 std::chrono::day{static_cast<unsigned>(d)}};
    // Catches what the digit counts allow, such as month 13 or 31/02/2024.
    if (!r.ok()) return std::nullopt;
    return r;
}

std::string formatDateTime(std::chrono::system_clock::time_point t) {
    const std::tm tm = localTm(t);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mday, tm.tm_mon + 1,
                  tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

}  // namespace valtriq
