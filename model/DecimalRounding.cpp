// Rounding a value to a field's decimals. The rule is stated on the value's 15-significant-
// digit decimal form (roundDecimalsOnDigits); the calculation writes fields thousands of
// times a second, so roundDecimals reaches the same double in exact arithmetic and leaves
// to the digits only what that arithmetic cannot decide.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/NumberText.h"

namespace valtriq {

double roundDecimalsOnDigits(double value, int decimals) {
    if (!std::isfinite(value) || value == 0.0) return value == 0.0 ? 0.0 : value;
    // The 15-significant-digit decimal form: d.dddddddddddddd e E.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    digits.reserve(15);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    const int exponent = std::atoi(p + 1);
    const int keep = exponent + 1 + decimals;  // digits that stay
    const bool negative = value < 0;
    if (keep >= static_cast<int>(digits.size())) {
        // Near the largest double the 15-digit form lies beyond it; the value itself is then
        // the nearest there is.
        const double r = std::strtod(buf, nullptr);
        return std::isfinite(r) ? r * (negative ? -1 : 1) : value;
    }
    if (keep < 0) return 0.0;
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    int scale = exponent + 1 - keep;  // the kept digits stand for kept * 10^scale
    if (digits[static_cast<std::size_t>(keep)] >= '5') {
        // Halves and above go away from zero.
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    if (kept.empty()) return 0.0;
    const std::string text = (negative ? "-" : "") + kept + "e" + std::to_string(scale);
    const double r = std::strtod(text.c_str(), nullptr);
    return r == 0.0 ? 0.0 : r;
}

namespace {

constexpr int kMostDecimals = 15;
// 10^0 to 10^15, all exact in a double.
constexpr double kPowerOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Half a unit of the 15th significant digit, for k whole digits of value × 10^decimals:
// 0.5 × 10^(k − 15).
constexpr double kHalfLastDigit[] = {5e-16, 5e-15, 5e-14, 5e-13, 5e-12, 5e-11, 5e-10, 5e-9,
                                     5e-8,  5e-7,  5e-6,  5e-5,  5e-4,  5e-3,  5e-2};

// |v|. Not std::fabs, which the 32-bit build computes in the x87 unit, through memory.
double magnitude(double v) {
    return v < 0 ? -v : v;
}

// A power of ten split into halves of 26 bits (Dekker), for productError.
struct SplitPower {
    double high, low;
};
constexpr double kSplitter = 134217729.0;  // 2^27 + 1
constexpr SplitPower split(double v) {
    const double c = kSplitter * v;
    const double high = c - (c - v);
    return {high, v - high};
}
constexpr SplitPower kSplitPowerOfTen[] = {split(1e0),  split(1e1),  split(1e2),  split(1e3),
                                           split(1e4),  split(1e5),  split(1e6),  split(1e7),
                                           split(1e8),  split(1e9),  split(1e10), split(1e11),
                                           split(1e12), split(1e13), split(1e14), split(1e15)};

// What the product a × 10^decimals lost to rounding: the product is y plus the result,
// exactly. With a fused multiply-add in the processor that is one instruction; without one
// (the 32-bit Windows build, x86-64 without -mfma) the C library's fma is done in software,
// tens of nanoseconds under Wine, so the product is split instead (Dekker): exact as long
// as nothing overflows or falls below the normal range, which the caller's bounds rule out.
double productError(double a, int decimals, double y) {
#ifdef __FMA__
    return std::fma(a, kPowerOfTen[decimals], -y);
#else
    const SplitPower b = kSplitPowerOfTen[decimals];
    const double c = kSplitter * a;
    const double aHigh = c - (c - a), aLow = a - aHigh;
    return ((aHigh * b.high - y) + aHigh * b.low + aLow * b.high) + aLow * b.low;
#endif
}

// The rounding of a value whose kept digits are at most 14: y = |value| × 10^decimals below
// 10^14. The 15-digit form of y rounds up at the decimal point exactly when
// frac(y) > 0.5 − 0.5 × 10^(k − 15), k being the whole digits of y (never equal: the bound
// is no binary fraction). nullopt when y is out of that range or lies too close to the
// bound for the arithmetic below to tell the side.
std::optional<double> roundExactly(double value, int decimals) {
    if (decimals < 0 || decimals > kMostDecimals) return std::nullopt;
    const double scale = kPowerOfTen[decimals];
    const double a = magnitude(value);
    const double y = a * scale;
    if (!(y < 1e14)) return std::nullopt;  // more than 14 kept digits, or not finite
    if (y < 0.4) return 0.0;               // under the half whatever the 15th digit says
    // a × scale = y + low exactly: low is what the product lost to rounding.
    const double low = productError(a, decimals, y);
    const double whole = std::floor(y);
    const double frac = y - whole;  // exact
    int digits = 0;                 // whole digits of y
    while (digits < 14 && y >= kPowerOfTen[digits]) ++digits;
    const double half = kHalfLastDigit[digits];
    const double fromHalf = frac - 0.5;  // exact
    const double past = (fromHalf + low) + half;
    // Three roundings of at most half an ulp each lie well inside this bound.
    const double doubt = 0x1p-50 * (magnitude(fromHalf) + magnitude(low) + half);
    if (magnitude(past) <= doubt) return std::nullopt;
    const double kept = past > 0 ? whole + 1 : whole;  // below 2^53: exact
    const double r = kept / scale;                     // correctly rounded, as strtod's
    return value < 0 && r != 0 ? -r : r;
}

}  // namespace

double roundDecimals(double value, int decimals) {
    if (const auto r = roundExactly(value, decimals)) return *r;
    return roundDecimalsOnDigits(value, decimals);
}

}  // namespace valtriq
