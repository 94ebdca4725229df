// Expense and commission bands, the purchase IPI rule, the margin and its colour, and what a
// calculation does when it cannot run or fails half-way.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PricingForm.h"
#include "controls/Principal.h"
#include "model/Errors.h"
#include "pricing/CostSteps.h"
#include "pricing/ExpenseRates.h"
#include "pricing/Lock.h"
#include "pricing/ProfitMargin.h"
#include "pricing/StoreRoutines.h"

namespace valtriq::testing {
namespace {

using pricing::CommissionRate;
using pricing::ExpenseKind;
using pricing::ExpenseRate;

// An empty rate means that no band covers the code, which is a different outcome from a rate of 0.
struct ExpenseCase {
    long long code;
    ExpenseKind kind;
    std::optional<double> rate;
};

// The three flags stand in the order general, used bike, tube. kOther has none of them set and
// gets the lower rate of a band, such as 15 where kGeneral gets 17.
constexpr ExpenseKind kGeneral{true, false, false};
constexpr ExpenseKind kOther{false, false, false};
constexpr ExpenseKind kUsedBike{false, true, false};
constexpr ExpenseKind kTube{false, false, true};

// For general goods the last code of a million block falls outside the band: 4'999'998 gives 17
// and 4'999'999 gives nothing. Tubes still get their rate on that last code (15 at 4'999'999, 10
// at 5'999'999), except at 9'999'999, where they get none either.
TEST(ExpenseRate, BandsStopOneCodeShortOfEachMillion) {
    const ExpenseCase cases[] = {
        {999'999, kGeneral, std::nullopt},
        {1'000'000, kGeneral, 17},
        {4'999'998, kGeneral, 17},
        {4'999'998, kOther, 15},
        {4'999'999, kGeneral, std::nullopt},
        {4'999'999, kTube, 15},
        {1'000'000, kUsedBike, 10},
        {4'999'998, kUsedBike, 10},
        {6'000'000, kUsedBike, 12},  // the used-bike rate belongs to the first band only
        {5'000'000, kGeneral, 13},
        {5'200'000, kOther, 10},
        {5'999'999, kGeneral, std::nullopt},
        {5'999'999, kTube, 10},
        {6'000'000, kGeneral, 14},
        {6'999'998, kOther, 12},
        {7'000'000, kGeneral, 15},
        {7'999'998, kOther, 13},
        {7'999'999, kTube, 13},
        {8'000'000, kGeneral, 15},
        {8'999'998, kOther, 13},
        {8'999'999, kTube, 13},
        {9'000'000, kGeneral, 17},
        {9'500'000, kTube, 14},
        {9'999'998, kOther, 15},
        {9'999'998, kTube, 14},
        {9'999'999, kGeneral, std::nullopt},
        {9'999'999, kTube, std::nullopt},
    };
    for (const ExpenseCase& c : cases) {
        const auto rate = ExpenseRate(c.code, c.kind);
        EXPECT_EQ(rate.has_value(), c.rate.has_value()) << c.code;
        // The values are compared only when both sides hold one, since reading an empty optional
        // is undefined. A mismatch in presence has already been reported by the check above, which
        // does not stop the loop.
        if (rate && c.rate) {
            EXPECT_EQ(*rate, *c.rate) << c.code;
        }
    }
}

// Unlike the expense bands, these leave no gap at the end of a million: 4'999'999 still gives 5
// and 5'999'999 still gives 1. Tyres and tubes have lower rates of their own in each band.
TEST(CommissionRate, ByBandNameAndClass) {
    struct Case {
        long long code;
        const char* nome;
        const char* classe;
        double rate;
    };
    // For bicycles the class decides, not the name alone: BICICLETA ARO 29 gives 3 in BICICLETAS
    // or KIT MONTAGEM but the ordinary 5 in PECAS. A name with both PNEU and CAMARA takes the tube
    // rate: at 9'999'998 that is 2, where a plain tyre gives 3.
    const Case cases[] = {
        {0, "GUIDAO", "PECAS", 5},
        {4'999'999, "GUIDAO", "PECAS", 5},
        {1'234'567, "PNEU 90/90", "PECAS", 3},
        {1'234'567, "BICICLETA ARO 29", "BICICLETAS", 3},
        {1'234'567, "BICICLETA ARO 29", "KIT MONTAGEM", 3},
        {1'234'567, "BICICLETA ARO 29", "PECAS", 5},
        {5'000'000, "GUIDAO", "PECAS", 1},
        {5'200'000, "PNEU 90/90", "PECAS", 0.5},
        {5'999'999, "GUIDAO", "PECAS", 1},
        {6'000'000, "GUIDAO", "PECAS", 3},
        {7'999'999, "PNEU 90/90", "PECAS", 1},
        {8'000'000, "GUIDAO", "PECAS", 5},
        {9'999'998, "PNEU 90/90", "PECAS", 3},
        {1'234'567, "CAMARA ARO 26", "PECAS", 3},
        {5'100'000, "CAMARA ARO 26", "PECAS", 0.5},
        {6'999'999, "CAMARA ARO 26", "PECAS", 1},
        {7'000'000, "CAMARA ARO 26", "PECAS", 2},
        {9'500'000, "CAMARA ARO 26", "PECAS", 2},
        {9'999'998, "PNEU E CAMARA", "PECAS", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommissionRate(c.code, c.nome, c.classe), c.rate) << c.code << " " << c.nome;
}

// The expense step decides "general" from the kind flags and the description's first words.
TEST(StepDespesas, GeneralExpenseFromDescriptionAndKind) {
    struct Case {
        long long code;
        const char* description;
        bool isPneu;
        bool isCamara;
        const char* rate;
        const char* amount;  // of a cash price of 200
    };
    // The amount is the rate applied to the cash price: 200 * 17 / 100 = 34. OLEO lowers the rate
    // to 15 only when it opens the description; FILTRO DE OLEO keeps the general 17.
    const Case cases[] = {
        {1'234'567, "GUIDAO FABRIKA", false, false, "17,00", "34,0000"},
        {1'234'567, "OLEO 2T FABRIKA", false, false, "15,00", "30,0000"},
        {1'234'567, "FILTRO DE OLEO FABRIKA", false, false, "17,00", "34,0000"},
        {1'234'567, "BICICLETA ARO 29 FABRIKA", false, false, "15,00", "30,0000"},
        {1'234'567, "PNEU 90/90 FABRIKA", true, false, "15,00", "30,0000"},
        {5'200'000, "PNEU 90/90 FABRIKA", true, false, "10,00", "20,0000"},
        {9'500'000, "CAMARA ARO 26 FABRIKA", false, true, "14,00", "28,0000"},
        // No band: the rate loaded with the product (8) stays.
        {4'999'999, "GUIDAO FABRIKA", false, false, "8,00", "16,0000"},
    };
    for (const Case& c : cases) {
        PricingForm form;
        form.selectStore("VARENS");
        form.setCode(c.code);
        form.w.setText("lblProduto", c.description);
        // The kind flags are set by hand beside the description because the step reads both and no
        // product is loaded here to fill them.
        form.f.kind.IsPneu = c.isPneu;
        form.f.kind.IsCamara = c.isCamara;
        form.set({{"VlCalculado1", 200}, {"eDespesas", 8}});
        pricing::StepDespesas(form.f);
        EXPECT_EQ(form.w.text("eDespesas"), c.rate) << c.description << " " << c.code;
        EXPECT_EQ(form.w.text("vDespesas"), c.amount) << c.description << " " << c.code;
        // The rate field ends up locked in every row, even in the one where no band applies and
        // the 8 is kept.
        EXPECT_TRUE(pricing::isLocked(form.w, controls::principal::eDespesas));
    }
}

TEST(StepIpiEntrada, GreaseInSomeStoresAndUsedBikesPayNoIpi) {
    struct Case {
        const char* store;
        bool grease;
        bool usedBike;
        const char* rate;
        const char* amount;  // of an invoice of 250
        bool locked;
    };
    // A taxed row works out 250 * 8 / 100 = 20 and leaves the rate open to typing. An exempt row
    // overwrites the 8 with 0 and locks the field. Grease is exempt by store, so VARENS still pays
    // on it.
    const Case cases[] = {
        {"VARENS", true, false, "8,00", "20,0000", false},
        {"ZOBERANI", true, false, "0,00", "0,0000", true},
        {"DORVALEX", true, false, "0,00", "0,0000", true},
        {"SIRFA", true, false, "0,00", "0,0000", true},
        {"SIRFA", false, false, "8,00", "20,0000", false},
        {"KELDRAIN", false, true, "0,00", "0,0000", true},
    };
    for (const Case& c : cases) {
        PricingForm form;
        form.selectStore(c.store);
        form.f.kind.IsGraxaOleo = c.grease;
        form.f.kind.IsBikeUsada = c.usedBike;
        // Starting from a locked field makes the rows that expect it unlocked prove that the step
        // released it, not merely that it was never locked.
        pricing::LockField(form.w,
                           controls::principal::eIPI_Entrada);  // every run starts by unlocking it
        form.set({{"eNF", 250}, {"eIPI_Entrada", 8}});
        pricing::StepIpiEntrada(form.f);
        EXPECT_EQ(form.w.text("eIPI_Entrada"), c.rate) << c.store;
        EXPECT_EQ(form.w.text("vIPI_Entrada"), c.amount) << c.store;
        EXPECT_EQ(pricing::isLocked(form.w, controls::principal::eIPI_Entrada), c.locked)
            << c.store;
    }
}

TEST(StepIpiEntrada, TypedRateOverridesTheStoreRule) {
    PricingForm form;
    form.selectStore("SIRFA");
    form.f.kind.IsGraxaOleo = true;
    // Different values on entering and leaving the field stand for a user who changed the rate
    // from 0 to 4. Grease in SIRFA would otherwise be forced to 0; here the 4 is kept and gives
    // 250 * 4 / 100 = 10.
    form.f.calc.IpiEntrada = {.EnterValue = 0, .ExitValue = 4};
    form.set({{"eNF", 250}, {"eIPI_Entrada", 4}});
    pricing::StepIpiEntrada(form.f);
    EXPECT_EQ(form.w.text("eIPI_Entrada"), "4,00");
    EXPECT_EQ(form.w.text("vIPI_Entrada"), "10,0000");
}

// 80 and 32,14 leave 59,8249999... in double: to the cent that is 59,82, not the 59,83 of
// its decimal form.
TEST(ProfitMargin, MarginOfThePriceOverTheCostToTheCent) {
    struct Case {
        double price, cost, margin;
    };
    // The margin is a share of the price, not of the cost: 100 against 120 gives -20. A price of 0
    // gives 0 instead of a division by zero.
    const Case cases[] = {{0, 50, 0},        {100, 70, 30}, {100, 100, 0},
                          {100, 120, -20},   {3, 1, 66.67}, {90.21, 81.268413, 9.91},
                          {80, 32.14, 59.82}};
    // The tolerance only absorbs the binary form of the decimals; it is far below a cent, so 59.83
    // in place of 59.82 would still fail.
    for (const Case& c : cases)
        EXPECT_NEAR(pricing::ProfitMargin(c.price, c.cost), c.margin, 1e-9)
            << c.price << " " << c.cost;
}

TEST(StepLucro, MarginAndColourFollowTheRoundedValue) {
    struct Case {
        double cash;
        double cost;
        const char* margin;
        int colour;
    };
    // The colour is chosen after rounding. In the last row the raw margin is about -0.00001, which
    // must show as 0,00 without a minus sign and in black, not red.
    const Case cases[] = {
        {100, 80, "20,00", colour::Blue},
        {100, 100, "0,00", colour::Black},
        {100, 120, "-20,00", colour::Red},
        {300, 200, "33,33", colour::Blue},  // 33.333...
        {300, 400, "-33,33", colour::Red},
        {80, 32.14, "59,82", colour::Blue},         // 59.8249999...
        {100000, 99999.99, "0,00", colour::Black},  // 0.00001 rounds to 0: black
        {100000, 100000.01, "0,00", colour::Black},
    };
    for (const Case& c : cases) {
        PricingForm form;
        form.set({{"VlCalculado1", c.cash}, {"eCusto", c.cost}});
        pricing::StepLucro(form.f);
        EXPECT_EQ(form.w.text("eLucro"), c.margin) << c.cash << " " << c.cost;
        EXPECT_EQ(form.w["eLucro"].fontColour, c.colour) << c.cash << " " << c.cost;
        EXPECT_TRUE(pricing::isLocked(form.w, controls::principal::eLucro));
    }
}

// VARENS, the common purchase of the store table with a cash price of 0: every amount is
// written (credits make the sale taxes negative), and the margin of no price is 0, not the
// one it showed. Cost 122.65 - 3.85 - 1.10 - 2.20 = 115.50; branch 122.65 - 7.15 / 2 =
// 119.075 -> 119.08.
TEST(Recalculate, CashPriceOfZeroHasAMarginOfZero) {
    PricingForm form;
    form.putProduct("VARENS", 1234567, "GUIDAO FABRIKA");
    form.setCommonPurchase(0);
    // A stale margin is planted so that a run that skipped the field would be noticed.
    form.w.setNumber("eLucro", 55.55);
    pricing::Recalculate(form.f);
    EXPECT_EQ(form.w.text("vICMS_Saida"), "-3,8500");
    EXPECT_EQ(form.w.text("vPIS_Saida"), "-1,1000");
    EXPECT_EQ(form.w.text("vDespesas"), "0,0000");
    EXPECT_EQ(form.w.text("eCusto"), "115,50");
    EXPECT_EQ(form.w.text("eFilial"), "119,08");
    EXPECT_EQ(form.w.text("eLucro"), "0,00");
    // A cash price of 0 is calculated like any other, without a message to the user.
    EXPECT_TRUE(form.io.shown.empty());
}

TEST(StepLucro, CashPriceOfZeroGivesZeroInBlack) {
    PricingForm form;
    form.set({{"VlCalculado1", 0}, {"eCusto", 10}, {"eLucro", 55.55}});
    // Blue is what a positive margin leaves behind, so both the old number and its colour have to
    // be replaced.
    form.w.modify("eLucro", [](Control& c) { c.fontColour = colour::Blue; });
    pricing::StepLucro(form.f);
    EXPECT_EQ(form.w.text("eLucro"), "0,00");
    EXPECT_EQ(form.w["eLucro"].fontColour, colour::Black);
}

TEST(Recalculate, NoCodeDoesNothingAtAll) {
    // Empty, zero, non-numeric and negative texts all count as no code.
    for (const char* code : {"", "0", "abc", "-5"}) {
        PricingForm form;
        form.w.setItemIndex("eLojas", -1);  // not even the message of a store without routine
        form.w.setText("eCodigo", code);
        form.set({{"eNF", 100}, {"eIPI_Entrada", 10}, {"VlCalculado1", 200}});
        pricing::Recalculate(form.f);
        // Had the calculation run, the 10 % on the invoice of 100 would have left 10,0000 here.
        EXPECT_EQ(form.w.text("vIPI_Entrada"), "0,0000") << code;
        EXPECT_TRUE(form.io.shown.empty()) << code;
    }
}

TEST(Recalculate, StoreWithoutRoutineGetsTheMessageAndNoCalculation) {
    PricingForm form;
    form.w.setItemIndex("eLojas", -1);
    // With a valid code the run gets past the code check and reaches the missing store, which is
    // what brings up the message.
    form.setCode(1234567);
    form.set({{"eNF", 100}, {"eIPI_Entrada", 10}, {"VlCalculado1", 200}});
    pricing::Recalculate(form.f);
    // This must stop the test on failure, because the lines below read the first message.
    ASSERT_EQ(form.io.shown.size(), 1u);
    // The text is compared byte for byte, including the space and the carriage return before the
    // second sentence.
    EXPECT_EQ(form.io.shown[0].message.text,
              "N\xC3\xA3o foi definido c\xC3\xA1lculos para essa loja.... \r"
              "Favor entrar em contato com TI");
    EXPECT_EQ(form.io.shown[0].message.icon, MessageIcon::None);
    EXPECT_EQ(form.w.text("vIPI_Entrada"), "0,0000");
}

}  // namespace
}  // namespace valtriq::testing
