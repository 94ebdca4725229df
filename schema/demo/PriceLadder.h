#pragma once
// The chain's standard price points, and how the demo puts its own prices on them.

#include <vector>

namespace valtriq::demo {

// Ascending, from 0.99 into the thousands.
const std::vector<double>& priceLadder();

// The nearest price point (a tie goes up), never below `previous` and, where the ladder
// allows, above it. Values outside the ladder come back unchanged.
double onLadder(double value, double previous = 0);

// The six prices of a code from its cash price: three instalment plans and two counter
// prices, each on the ladder and none below the shorter term.
struct SixPrices {
    double p[6];
};
SixPrices termPrices(double cash);

}  // namespace valtriq::demo
