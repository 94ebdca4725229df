#pragma once
// The six prices of a code derived from one given price, without the main window's
// calculation: the direct update of a batch row whose rule gives only one price.

#include <array>
#include <optional>

namespace valtriq::batch {

// Prices 1 to 6 (cash, 30, 30/60, 30/60/90, counter 1, counter 2), each rounded to cents.
// A price the code's table has no factor for is absent: it is left as the product row
// holds it, never written as 0.
struct DerivedPrices {
    std::array<std::optional<double>, 6> price;

    bool complete() const;
    bool operator==(const DerivedPrices&) const = default;
};

// Cents with halves to the even cent, on value / 0.01, as every batch price is written.
double roundToCents(double value);

// The given price x becomes price 2. Normal codes and tables 50 000 and 70 000 derive prices
// 1, 3 and 4 from it, and the counter prices from price 4; a bicycle store prices its
// counters by x's band instead. A code of table 60 000, which sells at one price, gets x for
// all six. Any other code (tables 80 000, 90 000, codes outside the tables) gets price 2
// and, at a bicycle store, the counters.
DerivedPrices DerivePrices(long long code, double x, bool bikeStore);

}  // namespace valtriq::batch
