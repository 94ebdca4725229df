// Prices derived from one given price without the main window: the factors of the normal
// products and of tables 50 000 and 70 000, the one price of table 60 000, the counter bands
// of a bicycle store, the tables that have no factors, and the rounding to cents with halves
// to even.

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "batch/apply/DerivePrices.h"

namespace valtriq::batch {
namespace {

constexpr std::optional<double> none = std::nullopt;
using Expected = std::array<std::optional<double>, 6>;

// A price to the cent: a derived price that is not rounded (101.5228 for 101.52) fails.
void expectPrice(const std::optional<double>& got, const std::optional<double>& want,
                 std::size_t price) {
    ASSERT_EQ(got.has_value(), want.has_value()) << "price " << price;
    if (want) {
        EXPECT_NEAR(*got, *want, 1e-9) << "price " << price;
    }
}

void expectPrices(const DerivedPrices& got, const Expected& want) {
    for (std::size_t i = 0; i < 6; ++i) expectPrice(got.price[i], want[i], i + 1);
}

TEST(DerivePrices, TheFactorsOfEachTableFromTheGivenPrice) {
    struct Case {
        const char* name;
        long long code;
        double x;
        bool bikeStore;
        Expected prices;
    };
    const Case cases[] = {
        {"normal", 1000001, 100, false, {95.50, 100.00, 102.50, 105.00, 105.00, 110.25}},
        {"normal, bicycle store",
         1000001,
         100,
         true,
         {95.50, 100.00, 102.50, 105.00, 100.00, 110.00}},
        // 101.5228... and 103.0688...
        {"table 50 000", 5000001, 100, false, {97.00, 100.00, 101.52, 103.07, 103.07, 108.22}},
        // 102.01 x 1.05 = 107.1105
        {"table 70 000", 7000001, 100, false, {99.00, 100.00, 101.00, 102.01, 102.01, 107.11}},
        // 18 x 1.13 = 20.34; x 1.1 = 22.374
        {"normal, bicycle store, 18",
         1000001,
         18,
         true,
         {17.19, 18.00, 18.45, 18.90, 20.34, 22.37}},
        // One price on every term, as the table sells.
        {"table 60 000", 6000001, 100, false, {100.00, 100.00, 100.00, 100.00, 100.00, 100.00}},
        {"table 80 000", 8000001, 100, false, {none, 100.00, none, none, none, none}},
        {"table 90 000", 9000001, 100, false, {none, 100.00, none, none, none, none}},
        {"table 60 000, bicycle store",
         6000001,
         18,
         true,
         {18.00, 18.00, 18.00, 18.00, 18.00, 18.00}},
        {"table 90 000, bicycle store",
         9000001,
         100,
         true,
         {none, 100.00, none, none, 100.00, 110.00}},
        {"a code below the normal ones",
         999999,
         100,
         false,
         {none, 100.00, none, none, none, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DerivedPrices got = DerivePrices(c.code, c.x, c.bikeStore);
        expectPrices(got, c.prices);
        EXPECT_EQ(got.complete(), c.prices[0].has_value());
    }
}

TEST(DerivePrices, EachCounterBandIncludesItsLowerBoundAndExcludesItsUpper) {
    struct Case {
        double x;
        double counter1;  // x times the band's factor, in cents
    };
    const Case cases[] = {
        {0.99, 1.98},   {1, 1.50},   {4.98, 7.47},   {5, 6.50},   {9.99, 12.99},  {10, 12.00},
        {17.99, 21.59}, {18, 20.34}, {24.99, 28.24}, {25, 27.50}, {34.99, 38.49}, {35, 36.75},
        {54.99, 57.74}, {55, 56.65}, {69.99, 72.09}, {70, 71.40}, {79.99, 81.59}, {80, 80.80},
        {89.99, 90.89}, {90, 90.00}, {250, 250.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        expectPrice(DerivePrices(1000001, c.x, true).price[4], c.counter1, 5);
    }
}

TEST(DerivePrices, HalfACentRoundsToTheEvenCent) {
    struct Case {
        double x;
        double price2;
    };
    // Exact halves in binary: x / 0.01 lands on .5, and the even neighbour wins.
    const Case cases[] = {{0.125, 0.12}, {0.375, 0.38}, {0.625, 0.62}, {0.875, 0.88}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        expectPrice(DerivePrices(6000001, c.x, false).price[1], c.price2, 2);
        EXPECT_NEAR(roundToCents(c.x), c.price2, 1e-9);
    }
}

}  // namespace
}  // namespace valtriq::batch
