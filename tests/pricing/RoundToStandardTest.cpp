// Moving a value to the standard price points 9.90, 10.00, 11.00, 11.90, 12.90, 14.90, 19.90.

#include <gtest/gtest.h>

#include "PricingForm.h"
#include "pricing/RoundToStandard.h"

namespace valtriq::testing {
namespace {

using pricing::RoundToStandard;

StandardValues pricePoints() {
    StandardValues list;
    list.assign({9.90, 10.00, 11.00, 11.90, 12.90, 14.90, 19.90});
    return list;
}

struct Case {
    double value;
    double previous;
    double expected;
};

TEST(RoundToStandard, NearestValueNeverBelowOrEqualToThePreviousTerm) {
    const StandardValues list = pricePoints();
    const Case cases[] = {
        {10.40, 0, 10.00},  // 0.40 below, 0.60 above
        {10.50, 0, 11.00},  // an exact tie goes up
        {9.95, 0, 10.00},   // a decimal tie, although in binary 9.95 lies nearer 9.90
        {11.45, 0, 11.90},  // the same between 11.00 and 11.90
        {13.90, 0, 14.90},  // the same between 12.90 and 14.90
        {13.89, 0, 12.90},
        {9.92, 0, 9.90},
        {19.89, 0, 19.90},
        {12.90, 0, 12.90},      // a standard value stays
        {10.30, 10.00, 11.00},  // nearest equals the previous price: the next one up
        {10.20, 10.00, 11.00},
        {9.92, 9.90, 10.00},
        {10.70, 10.00, 11.00},
        {11.00, 11.00, 11.90},  // equal to previous and itself standard: the next value
        {12.90, 12.90, 14.90},
        {14.90, 12.90, 14.90},
        {11.80, 11.90, 12.90},  // raised to the previous price, then past it
        {9.95, 11.00, 11.90},   // raised to 11.00, a standard value equal to previous
        {19.50, 19.90, 19.90},  // the largest value: nothing follows
        {15.00, 25.00, 25.00},  // raised above the largest value: returned as raised
        {9.50, 0, 9.50},        // below the list
        {9.90, 0, 9.90},        // not greater than the first value
        {19.90, 0, 19.90},      // not less than the last value
        {25, 0, 25},            // above the list
        {9.50, 11.00, 9.50},    // outside the list even with a previous price
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToStandard(list, true, c.value, c.previous), c.expected)
            << c.value << " after " << c.previous;
}

TEST(RoundToStandard, SwitchedOffOrEmptyGivesTheValueBack) {
    const StandardValues list = pricePoints();
    const StandardValues empty;
    for (const Case& c :
         {Case{10.40, 0, 10.40}, Case{9.95, 11.00, 9.95}, Case{11.00, 11.00, 11.00}}) {
        EXPECT_EQ(RoundToStandard(list, false, c.value, c.previous), c.expected) << c.value;
        EXPECT_EQ(RoundToStandard(empty, true, c.value, c.previous), c.expected) << c.value;
    }
}

TEST(RoundToStandard, TheFormRoundsWhilePrecoPadraoIsTicked) {
    PricingForm form;
    form.f.tbPrecosPadrao = pricePoints();
    EXPECT_TRUE(form.w.checked("chPrecoPadrao"));
    EXPECT_EQ(RoundToStandard(form.f, 10.40, 0), 10.00);
    form.w.modify("chPrecoPadrao", [](Control& c) { c.checked = false; });
    EXPECT_EQ(RoundToStandard(form.f, 10.40, 0), 10.40);
}

}  // namespace
}  // namespace valtriq::testing
