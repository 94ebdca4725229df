/*
 * Turns doubles into text with a decimal comma and parses such text back into doubles and 32-bit
 * integers. Both parsers strip blanks, rely on from_chars and insist that it uses up the whole
 * text; failures leave as ConvertError quoting the input, shortened if long.
 */
#include "batch/list/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "model/Errors.h"

namespace valtriq::batch {

namespace {

// A cell's text as a message shows it: a value of thousands of characters is cut, on a
// character boundary, to what a person reads.
std::string shownInMessage(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return std::string(text);
    // text[end] is the first byte dropped; while it is a UTF-8 continuation byte the cut would
    // split a character. A two-byte letter at bytes 39 and 40 moves the end back to 39.
    std::size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "… (" + std::to_string(text.size()) + " caracteres)";
}

// Fifteen digits hide binary rounding noise: the sum 0.1 + 0.2 comes out as "0,3".
constexpr int kSignificantDigits = 15;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view t) {
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    return t;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void notAFloat(std::string_view text) {
    throw ConvertError("'" + shownInMessage(text) + "' is not a valid floating point value");
}

}  // namespace

std::string numberText(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0) return "0";
    char buf[40];
    // Printing in exponent form rounds first, so the exponent already counts a carry:
    // 999999999999999.9 prints as 1.00000000000000e+15 and ends as "1E15". For 1234.5 the digits
    // become "12345" and the exponent 3. Only digits are collected, so the C locale's decimal sign
    // does not matter.
    std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits.push_back(*p);
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    // Exponents from -4 to 14 are written out in full: 0.0001 gives "0,0001", but 0.00001 gives
    // "1E-5".
    if (exponent >= kSignificantDigits || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) out.append(1, ',').append(digits, 1);
        out.append(1, 'E').append(std::to_string(exponent));
        return out;
    }
    if (exponent < 0) {
        // For 0.05 the exponent is -2, so one zero goes between the comma and the digit 5.
        out.append("0,").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        return out;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    // Zeros dropped earlier are put back before the comma: 1200 has digits "12" and four whole
    // places.
    if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0');
    } else {
        out += digits.substr(0, whole) + "," + digits.substr(whole);
    }
    return out;
}

double parseDecimalComma(std::string_view text) {
    const std::string_view t = trimBlanks(text);
    std::string c;  // the same number in the form from_chars reads
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        // A leading plus is dropped because from_chars does not accept one.
        if (t[i] == '-') c.push_back('-');
        ++i;
    }
    std::size_t mantissaDigits = 0;
    for (; i < t.size() && isDigit(t[i]); ++i, ++mantissaDigits) c.push_back(t[i]);
    if (i < t.size() && t[i] == ',') {
        c.push_back('.');
        for (++i; i < t.size() && isDigit(t[i]); ++i, ++mantissaDigits) c.push_back(t[i]);
    }
    // Digits on either side of the comma count together, so ",5" and "5," are read while a lone
    // comma is refused.
    if (mantissaDigits == 0) notAFloat(text);
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        c.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) c.push_back(t[i++]);
        std::size_t exponentDigits = 0;
        for (; i < t.size() && isDigit(t[i]); ++i, ++exponentDigits) c.push_back(t[i]);
        if (exponentDigits == 0) notAFloat(text);
    }
    // Anything left over is an error: "1.234,50" stops at the full stop and throws.
    if (i != t.size()) notAFloat(text);
    double value = 0;
    const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), value);
    // A well-formed number can still fail here, as "1E400" does by overflowing a double.
    if (ec != std::errc() || end != c.data() + c.size() || !std::isfinite(value)) notAFloat(text);
    return value;
}

int parseInteger32(std::string_view text) {
    const std::string_view t = trimBlanks(text);
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // Without this, "+-5" would be read as -5 once the plus is gone.
        if (!digits.empty() && digits.front() == '-') digits = {};
    }
    long long value = 0;
    // Read as a long long so that 2147483648 parses and is then refused by the range test; longer
    // numbers fail through `ec`.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ConvertError("'" + shownInMessage(text) + "' is not a valid integer value");
    return static_cast<int>(value);
}

}  // namespace valtriq::batch
