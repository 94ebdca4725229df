// The derived prices rounded to the standard values, each with the previous price the
// pricing rules give it: table 70 000 starts above the 60 000 cash price, the 50 000
// three-instalment price divides the 30-day price, and the second counter price has the
// 30/60/90 price (50 000) or the first counter price (70 000) as its floor.
//
// Standard values 91, 93, 94, 95, 96, 97, 100, 110, 115, 120; cash 100, so D = 93.

#include <gtest/gtest.h>

#include <cmath>

#include "persist/SaveCalculation.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::test {
namespace {

TEST(SaveStandardValues, DerivedPricesRoundWithTheirOwnPreviousPrices) {
    Workbench wb;
    wb.seedProduct();
    wb.putProductOnForm();
    wb.f().tbPrecosPadrao.assign({91, 93, 94, 95, 96, 97, 100, 110, 115, 120});
    wb.w().modify("chPrecoPadrao", [](Control& c) { c.checked = true; });
    wb.w().dispatch([&] { persist::SaveCalculation(wb.f()); });

    struct Case {
        long long code;
        double price[6];
    };
    const Case cases[] = {
        // 90.21 lies below the list; 93.00; 95.38 -> 95; 93 / 0.95 = 97.89 -> 97;
        // 99.91 -> 100; 97 x 1.08 = 104.76 -> 100 (floor 97).
        {5000001, {90.21, 93, 95, 97, 100, 100}},
        // 92.07 -> 93 (1.07 below, 0.93 above), everywhere.
        {6000001, {93, 93, 93, 93, 93, 93}},
        // 93 equals the 60 000 price: 94; 94.94 -> 95; 95.95 -> 96; 96.96 -> 97;
        // 99.91 -> 100; 104.76 -> 100 equals the first counter price: 110.
        {7000001, {94, 95, 96, 97, 100, 110}},
        // 100; 103 -> 100 equals the cash price: 110; 106 and 109 raised to their floors,
        // each equal to it: 115, 120; the counters stay at the largest value.
        {9000001, {100, 110, 115, 120, 120, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(
                std::llround(
                    wb.value("PRODUTOS", "VARENS" + std::to_string(i + 1), c.code).asDouble() *
                    100),
                std::llround(c.price[i] * 100))
                << "Varens" << i + 1;
    }
}

}  // namespace
}  // namespace valtriq::test
