#include "pricing/RoundToStandard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "controls/Principal.h"
#include "pricing/Int128.h"

namespace valtriq::pricing {

using namespace controls::principal;

namespace {

// A value in its 15-significant-digit decimal form: mantissa x 10^exponent.
struct Decimal15 {
    Int128 mantissa = 0;
    int exponent = 0;
};

Decimal15 decimal15(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    Decimal15 d;
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.mantissa = d.mantissa.times10() + Int128(*p - '0');
    d.exponent = std::atoi(p + 1) - 14;
    if (negative) d.mantissa = -d.mantissa;
    return d;
}

// The value as the list is searched with: its 15-significant-digit form.
double as15Digits(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    return std::strtod(buf, nullptr);
}

// value - lo < hi - value, decided on the decimal forms so that an exact decimal tie (9.95
// between 9.90 and 10.00) is a tie and not whatever the binary differences make of it.
bool closerToLo(double value, double lo, double hi) {
    const Decimal15 v = decimal15(value), l = decimal15(lo), h = decimal15(hi);
    const int base = std::min({v.exponent, l.exponent, h.exponent});
    const int spread = std::max({v.exponent, l.exponent, h.exponent}) - base;
    if (spread > 20) return value - lo < hi - value;  // too far apart for a decimal tie
    const auto scaled = [base](const Decimal15& d) {
        Int128 m = d.mantissa;
        for (int i = base; i < d.exponent; ++i) m = m.times10();
        return m;
    };
    // value - lo < hi - value  <=>  2 value < lo + hi
    const Int128 sv = scaled(v);
    return sv + sv < scaled(l) + scaled(h);
}

}  // namespace

double RoundToStandard(const StandardValues& list, bool enabled, double value, double previous) {
    if (!enabled || list.empty()) return value;
    const std::vector<double>& values = list.values();
    const double asGiven = as15Digits(value);
    if (!(asGiven > values.front()) || !(asGiven < values.back())) return value;
    if (value < previous) value = previous;
    const double key = value == previous ? as15Digits(value) : asGiven;
    // hi: the smallest value not less than key; lo: the largest value not greater than key.
    const auto hiIt = std::lower_bound(values.begin(), values.end(), key);
    if (hiIt == values.end()) return value;  // raised above the largest value
    const auto loIt = std::upper_bound(values.begin(), values.end(), key);
    if (loIt == values.begin()) return value;
    const double hi = *hiIt;
    const double lo = *(loIt - 1);
    double r = lo != hi && closerToLo(value, lo, hi) ? lo : hi;
    if (previous != 0 && r == previous) {
        if (r != hi)
            r = hi;
        else if (hiIt + 1 != values.end())
            r = *(hiIt + 1);
    }
    return r;
}

double RoundToStandard(const FormContext& f, double value, double previous) {
    return RoundToStandard(f.tbPrecosPadrao, f.w.checked(chPrecoPadrao), value, previous);
}

}  // namespace valtriq::pricing
