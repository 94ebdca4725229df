/*
 * Moves a price that lies within the ladder onto one of its points, and builds a code's six prices
 * by raising each term from an earlier one, with the term before it as the floor so that the
 * series climbs.
 */
#include "schema/demo/PriceLadder.h"

#include <algorithm>

namespace valtriq::demo {

// Built once, on first use. The points must stay ascending, because onLadder finds its place by
// binary search.
const std::vector<double>& priceLadder() {
    static const std::vector<double> ladder = [] {
        std::vector<double> v;
        // 0.99, 1.49 ... 9.49 in steps of half a unit, then the points buyers use above.
        for (int cents = 99; cents <= 949; cents += 50) v.push_back(cents / 100.0);
        for (double x :
             {9.90,    10.00,   11.00,   11.90,   12.90,   14.90,   19.90,   22.90,   24.90,
              27.90,   29.90,   32.90,   34.90,   37.90,   39.90,   44.90,   49.90,   54.90,
              59.90,   64.90,   69.90,   74.90,   79.90,   84.90,   89.90,   94.90,   99.90,
              109.90,  119.90,  129.90,  139.90,  149.90,  159.90,  169.90,  179.90,  189.90,
              199.90,  219.90,  229.90,  249.90,  269.90,  279.90,  299.90,  329.90,  349.90,
              379.90,  399.90,  429.90,  449.90,  479.90,  499.90,  549.90,  599.90,  649.90,
              699.90,  749.90,  799.90,  899.90,  999.90,  1099.90, 1199.90, 1299.90, 1499.90,
              1699.90, 1799.90, 1999.90, 2199.90, 2499.90, 2799.90, 2999.90, 3499.90, 3999.90,
              4499.90, 4999.90, 5499.90, 5999.90, 6999.90, 7999.90, 8999.90, 9999.90})
            v.push_back(x);
        return v;
    }();
    return ladder;
}

double onLadder(double value, double previous) {
    const auto& l = priceLadder();
    if (value <= l.front() || value >= l.back()) return value;
    value = std::max(value, previous);
    const auto hiIt = std::lower_bound(l.begin(), l.end(), value);
    if (hiIt == l.end()) return value;
    const double hi = *hiIt;
    const double lo = (hi == value || hiIt == l.begin()) ? hi : *(hiIt - 1);
    double r = (value - lo < hi - value) ? lo : hi;
    // Compares for equality, so `previous` has to be a ladder point itself. 103 after 99.90 rounds
    // down to 99.90 and is then moved up to 109.90; at the top point the price repeats.
    if (previous != 0 && r == previous)
        r = (r != hi) ? hi : (hiIt + 1 != l.end() ? *(hiIt + 1) : hi);
    return r;
}

// A cash price of 100 gives 99.90, 109.90, 119.90, 129.90, 139.90 and 149.90. p[3] starts from the
// same 115.68 as p[2]; only its floor lifts it one step higher.
SixPrices termPrices(double cash) {
    SixPrices s{};
    s.p[0] = onLadder(cash);
    s.p[1] = onLadder(s.p[0] / 0.97, s.p[0]);
    s.p[2] = onLadder(s.p[1] / 0.95, s.p[1]);
    s.p[3] = onLadder(s.p[1] / 0.95, s.p[2]);
    s.p[4] = onLadder(s.p[3] * 1.03, s.p[3]);
    s.p[5] = onLadder(s.p[3] * 1.08, s.p[4]);
    return s;
}

}  // namespace valtriq::demo
