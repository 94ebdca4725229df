// The instalment and counter prices derived from the cash price, per code band and kind.

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "PricingForm.h"
#include "pricing/TermPrices.h"

namespace valtriq::testing {
namespace {

// Standard values every 0.10 from 5.00 to 100.00: the rounding is then "nearest ten cents"
// within that range, easy to follow by hand.
std::vector<double> tenCentSteps() {
    std::vector<double> v;
    for (int i = 50; i <= 1000; ++i) v.push_back(i / 10.0);
    return v;
}

struct LadderCase {
    const char* name;
    long long code;
    bool special;
    const char* store;
    double cash;
    // VlCalculado1..4, VlBalcao5, VlBalcao6 after the ladder
    std::vector<const char*> prices;
};

// Test names show the case by its name, not its bytes.
void PrintTo(const LadderCase& c, std::ostream* os) {
    *os << c.name;
}

// Regular divisors 0.97, 0.95, 0.95 (bands 1-4, 7, 9 million):
//   cash 20.04 -> c 20.00; 20/0.97 = 20.62 -> 20.60; 20.60/0.95 = 21.684 -> 21.70;
//   20.60/0.95 again, raised to 21.70 which equals the previous: 21.80;
//   21.80 x 1.03 = 22.454 -> 22.50; 21.80 x 1.08 = 23.544 -> 23.50.
// Special divisors 0.97, 0.975, 0.95 (and regular of bands 5 and 8 million):
//   20.60; 20.60/0.975 = 21.128 -> 21.10; 20.60/0.95 = 21.684 -> 21.70;
//   21.70 x 1.03 = 22.351 -> 22.40; 21.70 x 1.08 = 23.436 -> 23.40.
// Special of bands 5 and 8 million, 0.99, 0.985, 0.98:
//   20/0.99 = 20.202 -> 20.20; 20.20/0.985 = 20.508 -> 20.50; 20.20/0.98 = 20.612 -> 20.60;
//   20.60 x 1.03 = 21.218 -> 21.20; 20.60 x 1.08 = 22.248 -> 22.20.
const std::vector<const char*> kRegular{"20,00", "20,60", "21,70", "21,80", "22,50", "23,50"};
const std::vector<const char*> kSpecial{"20,00", "20,60", "21,10", "21,70", "22,40", "23,40"};
const std::vector<const char*> kPromoSpecial{"20,00", "20,20", "20,50", "20,60", "21,20", "22,20"};

const std::vector<LadderCase>& ladderCases() {
    static const std::vector<LadderCase> all = {
        {"Band1FirstCodeRegular", 1'000'000, false, "VARENS", 20.04, kRegular},
        {"Band1LastCodeSpecial", 4'999'999, true, "VARENS", 20.04, kSpecial},
        {"Table50kFirstCodeSpecial", 5'000'000, true, "VARENS", 20.04, kPromoSpecial},
        {"Table50kLastCodeRegular", 5'999'999, false, "VARENS", 20.04, kSpecial},
        {"Table70kFirstCodeRegular", 7'000'000, false, "VARENS", 20.04, kRegular},
        {"Table70kLastCodeSpecial", 7'999'999, true, "VARENS", 20.04, kSpecial},
        {"Table80kFirstCodeSpecial", 8'000'000, true, "VARENS", 20.04, kPromoSpecial},
        {"Table80kLastCodeRegular", 8'999'999, false, "VARENS", 20.04, kSpecial},
        {"Table90kFirstCodeRegular", 9'000'000, false, "VARENS", 20.04, kRegular},
        {"Table90kLastCodeSpecial", 9'999'999, true, "VARENS", 20.04, kSpecial},
        // Table 60 000: one price everywhere, no counter rule even in a bicycle store.
        {"Table60kFirstCode",
         6'000'000,
         false,
         "VARENS",
         20.04,
         {"20,00", "20,00", "20,00", "20,00", "20,00", "20,00"}},
        {"Table60kLastCodeBicycleStore",
         6'999'999,
         true,
         "LTM-1",
         20.04,
         {"20,00", "20,00", "20,00", "20,00", "20,00", "20,00"}},
        // Below the bands the cash and instalment prices stay (preset 1, 2, 30); the counter
        // prices still follow 30: 30.90 -> 30.90, 32.40 -> 32.40.
        {"BelowTheBands",
         999'999,
         false,
         "VARENS",
         20.04,
         {"20,04", "1,00", "2,00", "30,00", "30,90", "32,40"}},
        // Bicycle store, regular: counter 1 from c x 1.13 = 22.60 with no floor, counter 2
        // from 22.60 x 1.13 = 25.538 -> 25.50.
        {"BicycleStoreRegular",
         1'234'567,
         false,
         "LTM-1",
         20.04,
         {"20,00", "20,60", "21,70", "21,80", "22,60", "25,50"}},
        // Bicycle store, special: counter 1 from 22.60 above 21.70; counter 2 from
        // 21.70 x 1.13 = 24.521 -> 24.50.
        {"BicycleStoreSpecial",
         1'234'567,
         true,
         "LUNTREVO",
         20.04,
         {"20,00", "20,60", "21,10", "21,70", "22,60", "24,50"}},
        // Bicycle store, cash 50 (factor 1.05): 50/0.97 = 51.546 -> 51.50; 51.50/0.95 =
        // 54.21 -> 54.20; again 54.21, nearest 54.20 equals the previous: 54.30; counter 1
        // 52.50; counter 2 52.50 x 1.13 = 59.325 -> 59.30.
        {"BicycleStoreFactor105",
         1'234'567,
         false,
         "LT-GIRVA",
         50,
         {"50,00", "51,50", "54,20", "54,30", "52,50", "59,30"}},
        // Below the list (cash 4): 4/0.97 = 4.124 -> 4.12; 4.12/0.975 = 4.2256 -> 4.23;
        // 4.12/0.95 = 4.3368 -> 4.34; counters 4.34 x 1.03 = 4.4702 and x 1.08 = 4.6872.
        {"OutsideTheList",
         1'234'567,
         true,
         "VARENS",
         4,
         {"4,00", "4,12", "4,23", "4,34", "4,47", "4,69"}},
        // The same in a bicycle store: factor 1.5 gives 6.00 (inside the list); 4.34 x 1.13
        // = 4.9042 lies below the list, so it is returned before any floor applies: 4.90.
        {"OutsideTheListBicycleStore",
         1'234'567,
         true,
         "LTM-1",
         4,
         {"4,00", "4,12", "4,23", "4,34", "6,00", "4,90"}},
    };
    return all;
}

const char* const kPriceFields[] = {"VlCalculado1", "VlCalculado2", "VlCalculado3",
                                    "VlCalculado4", "VlBalcao5",    "VlBalcao6"};

class TermLadder : public ::testing::TestWithParam<LadderCase> {};

TEST_P(TermLadder, DerivesEveryPrice) {
    const LadderCase& c = GetParam();
    PricingForm form;
    form.setStandardValues(tenCentSteps());
    form.selectStore(c.store);
    form.setCode(c.code);
    form.f.kind.IsPneu = c.special;
    form.set(
        {{"VlCalculado1", c.cash}, {"VlCalculado2", 1}, {"VlCalculado3", 2}, {"VlCalculado4", 30}});
    pricing::DeriveTermPrices(form.f);
    for (std::size_t i = 0; i < c.prices.size(); ++i)
        EXPECT_EQ(form.w.text(kPriceFields[i]), c.prices[i]) << kPriceFields[i];
}

INSTANTIATE_TEST_SUITE_P(Bands, TermLadder, ::testing::ValuesIn(ladderCases()),
                         [](const auto& p) { return std::string(p.param.name); });

// The worked example over the points 9.90 ... 19.90: 10.00 gives 11.00 (from 10.31), 11.90
// (from 11.58), 12.90 (from 11.58 raised to 11.90), 14.90 (from 13.29, whose nearest 12.90
// equals the floor) and 19.90 (from 13.93 raised to 14.90).
TEST(DeriveTermPrices, RegularProductOverTheSparsePricePoints) {
    PricingForm form;
    form.setStandardValues({9.90, 10.00, 11.00, 11.90, 12.90, 14.90, 19.90});
    form.selectStore("VARENS");
    form.setCode(1234567);
    form.set({{"VlCalculado1", 10}});
    pricing::DeriveTermPrices(form.f);
    const char* const expected[] = {"10,00", "11,00", "11,90", "12,90", "14,90", "19,90"};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(form.w.text(kPriceFields[i]), expected[i]) << kPriceFields[i];
}

// Unticked: 20.04/0.97 = 20.6598 -> 20.66; 20.66/0.95 = 21.7474 -> 21.75 (twice);
// 21.75 x 1.03 = 22.4025 -> 22.40; 21.75 x 1.08 = 23.49.
TEST(DeriveTermPrices, WithoutStandardPricesOnlyTheFieldsRound) {
    PricingForm form;
    form.setStandardValues(tenCentSteps());
    form.w.modify("chPrecoPadrao", [](Control& c) { c.checked = false; });
    form.selectStore("VARENS");
    form.setCode(1234567);
    form.set({{"VlCalculado1", 20.04}});
    pricing::DeriveTermPrices(form.f);
    const char* const expected[] = {"20,04", "20,66", "21,75", "21,75", "22,40", "23,49"};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(form.w.text(kPriceFields[i]), expected[i]) << kPriceFields[i];
}

TEST(TermDivisors, SpecialKindFromAnyOfItsFlags) {
    for (int flag = 0; flag < 4; ++flag) {
        PricingForm form;
        form.setStandardValues(tenCentSteps());
        form.selectStore("VARENS");
        form.setCode(5'000'000);
        ProductKind& k = form.f.kind;
        (flag == 0   ? k.IsPneu
         : flag == 1 ? k.IsCamara
         : flag == 2 ? k.IsGraxaOleo
                     : k.IsBicicleta) = true;
        form.set({{"VlCalculado1", 20}});
        pricing::DeriveTermPrices(form.f);
        EXPECT_EQ(form.w.text("VlCalculado2"), "20,20") << flag;  // 0.99, the special divisor
    }
}

TEST(CounterFactor, BandsIncludeTheirLowerBound) {
    const std::pair<double, double> cases[] = {
        {-0.01, 0},    {0, 2},     {0.99, 2},     {1, 1.5},   {4.99, 1.5},   {5, 1.3},
        {9.99, 1.3},   {10, 1.2},  {17.99, 1.2},  {18, 1.13}, {24.99, 1.13}, {25, 1.1},
        {34.99, 1.1},  {35, 1.05}, {54.99, 1.05}, {55, 1.03}, {69.99, 1.03}, {70, 1.02},
        {79.99, 1.02}, {80, 1.01}, {89.99, 1.01}, {90, 1},    {1000, 1},
    };
    for (const auto& [c, factor] : cases) EXPECT_EQ(pricing::CounterFactor(c), factor) << c;
}

}  // namespace
}  // namespace valtriq::testing
