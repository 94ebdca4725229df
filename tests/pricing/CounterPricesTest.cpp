// Counter margins, the second counter price on entry, out-of-state prices and the
// automatic/manual switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PricingForm.h"
#include "model/Errors.h"
#include "pricing/CounterPrices.h"
#include "workbench/BatchButton.h"

namespace valtriq::testing {
namespace {

// A margin is 1 - cost / counter price as a percentage with two decimals. It is not cut off at
// zero: a cost of 80 against a price of 64 gives 1 - 1.25 = -25,00.
TEST(CounterMargins, FollowTheCostAndBothCounterPrices) {
    struct Case {
        double cost, counter1, counter2;
        const char* margin1;
        const char* margin2;
    };
    // The margins start at 7,77 so that a margin left alone shows.
    const Case cases[] = {
        {80, 100, 80, "20,00", "0,00"},
        {80, 64, 120, "-25,00", "33,33"},  // 1 - 80/120 = 0.3333
        {10, 30, 0, "66,67", "7,77"},      // no second counter price: its margin stays
        {10, 0, 0, "7,77", "7,77"},
    };
    for (const Case& c : cases) {
        PricingForm form;
        // The values are written in this order. The margins go in first because a later write of
        // the cost can already recompute them, and a zero counter price must leave 7,77 standing
        // through that as well as through the direct call.
        form.set({{"eDifBalcao1", 7.77},
                  {"eDifBalcao2", 7.77},
                  {"eCusto", c.cost},
                  {"VlBalcao5", c.counter1},
                  {"VlBalcao6", c.counter2}});
        pricing::CounterMargins(form.f);
        EXPECT_EQ(form.w.text("eDifBalcao1"), c.margin1) << c.cost << " " << c.counter1;
        EXPECT_EQ(form.w.text("eDifBalcao2"), c.margin2) << c.cost << " " << c.counter2;
        // A zero counter price would be the divisor, so it is passed over, and without a message.
        EXPECT_TRUE(form.io.shown.empty());
    }
}

TEST(CounterMargins, RunOnEveryChangeOfCostOrCounterPrice) {
    PricingForm form;
    // The cost comes last, when both prices are in place: 1 - 80/100 and 1 - 80/200.
    form.set({{"VlBalcao5", 100}, {"VlBalcao6", 200}, {"eCusto", 80}});
    EXPECT_EQ(form.w.text("eDifBalcao1"), "20,00");
    EXPECT_EQ(form.w.text("eDifBalcao2"), "60,00");
    form.w.userText("VlBalcao5", "160,00");  // 1 - 80/160
    EXPECT_EQ(form.w.text("eDifBalcao1"), "50,00");
    // One cost write moves both margins: 1 - 50/160 = 68,75 and 1 - 50/200 = 75,00.
    form.w.setNumber("eCusto", 50);  // as a calculation writes it
    EXPECT_EQ(form.w.text("eDifBalcao1"), "68,75");
    EXPECT_EQ(form.w.text("eDifBalcao2"), "75,00");
}

// A counter price of 0 of the product on the window leaves its margin as it was, and the
// division that fails goes to the window's error handler, once until both margins can be
// worked out again; whatever changed the price or the cost goes on (the other margin still
// follows). Without a product on the window (the fields on their way to a reset) nothing is
// told.
TEST(CounterMargins, ACounterPriceOf0OfTheProductIsReportedOnceAndItsMarginKept) {
    PricingForm form;
    std::vector<std::string> reported;
    form.w.setErrorHandler(
        [&](const std::exception& e) { reported.push_back(errorTypeName(e) + ": " + e.what()); });
    form.set({{"VlBalcao5", 100}, {"VlBalcao6", 200}, {"eCusto", 80}});
    form.w.userText("VlBalcao5", "0,00");  // no product yet
    EXPECT_TRUE(reported.empty());
    form.w.userText("VlBalcao5", "100,00");
    form.w.setText("lblCodigo", "1000001 ");  // as the load shows it
    ASSERT_EQ(form.w.text("eDifBalcao1"), "20,00");

    form.w.userText("VlBalcao5", "0,00");
    const std::vector<std::string> once{"EZeroDivide: Floating point division by zero"};
    EXPECT_EQ(reported, once);
    EXPECT_EQ(form.w.text("eDifBalcao1"), "20,00");
    form.w.setNumber("eCusto", 50);  // a calculation goes on over it
    EXPECT_EQ(reported, once);
    EXPECT_EQ(form.w.text("eDifBalcao1"), "20,00");
    EXPECT_EQ(form.w.text("eDifBalcao2"), "75,00");

    form.w.userText("VlBalcao5", "100,00");  // mended
    EXPECT_EQ(form.w.text("eDifBalcao1"), "50,00");
    form.w.setNumber("VlBalcao6", 0);  // and a new failure is told again
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_EQ(form.w.text("eDifBalcao1"), "50,00");
    EXPECT_EQ(form.w.text("eDifBalcao2"), "75,00");
    EXPECT_TRUE(form.io.shown.empty());  // the handler's to show
}

// Entering either the second counter price or its margin sets that price from the first: 10 %
// above it in a bicycle store (20 -> 22), 5 % elsewhere (20 -> 21).
TEST(VlBalcao6Enter, MarksUpTheFirstCounterPrice) {
    struct Case {
        const char* store;
        const char* field;
        const char* expected;
    };
    const Case cases[] = {
        {"LTM-1", "VlBalcao6", "22,00"},
        {"VARENS", "VlBalcao6", "21,00"},
        {"LUNTREVO", "eDifBalcao2", "22,00"},
        {"LT-DORVALE", "eDifBalcao2", "21,00"},  // not a bicycle store
    };
    for (const Case& c : cases) {
        PricingForm form;
        // The store has to be selected before the focus moves, since it decides the markup.
        form.selectStore(c.store);
        // The 99 shows that entry overwrites a price already there.
        form.set({{"VlBalcao5", 20}, {"VlBalcao6", 99}, {"eCusto", 11}});
        form.w.userFocus(c.field);
        EXPECT_EQ(form.w.text("VlBalcao6"), c.expected) << c.store;
        // 1 - 11/22 or 1 - 11/21 follows the new price at once.
        EXPECT_EQ(form.w.text("eDifBalcao2"),
                  std::string(c.expected) == "22,00" ? "50,00" : "47,62")
            << c.store;
    }
}

// The other three prices are 95.5 %, 102.5 % and 105 % of vlrFora2.
TEST(VlrFora2Exit, DerivesTheOtherOutOfStatePrices) {
    struct Case {
        double typed;
        const char* fora1;
        const char* fora3;
        const char* fora4;
    };
    const Case cases[] = {
        {100, "95,50", "102,50", "105,00"},
        {19.90, "19,00", "20,40", "20,90"},  // 19.0045, 20.3975, 20.895
        {0, "0,00", "0,00", "0,00"},
    };
    for (const Case& c : cases) {
        PricingForm form;
        form.w.modify("vlrFora2", [](Control& ctl) { ctl.readOnly = false; });
        form.w.setNumber("vlrFora2", c.typed);
        form.w.setFocus("vlrFora2");
        // Moving the focus on is what leaves vlrFora2. The field entered here is itself one of the
        // derived ones and must still show the new price.
        form.w.setFocus("vlrFora3");
        EXPECT_EQ(form.w.text("vlrFora1"), c.fora1) << c.typed;
        EXPECT_EQ(form.w.text("vlrFora3"), c.fora3) << c.typed;
        EXPECT_EQ(form.w.text("vlrFora4"), c.fora4) << c.typed;
    }
}

TEST(VlrFora2Exit, LeavingTheOtherOutOfStateFieldsChangesNothing) {
    PricingForm form;
    // These values do not fit the ratios (95.5 % of 2 would be 1,91), so a derivation started by
    // the wrong field would show.
    form.set({{"vlrFora1", 1}, {"vlrFora2", 2}, {"vlrFora3", 3}, {"vlrFora4", 4}});
    for (const char* f : {"vlrFora1", "vlrFora3", "vlrFora4"}) {
        form.w.setFocus(f);
        form.w.setFocus("eNF");
    }
    EXPECT_EQ(form.w.text("vlrFora1"), "1,00");
    EXPECT_EQ(form.w.text("vlrFora2"), "2,00");
    EXPECT_EQ(form.w.text("vlrFora3"), "3,00");
    EXPECT_EQ(form.w.text("vlrFora4"), "4,00");
}

TEST(ChCalculadoClick, SwitchesBetweenAutomaticAndManual) {
    PricingForm form;
    form.w.userClick("chCalculado");  // untick
    EXPECT_FALSE(form.w.checked("chCalculado"));
    EXPECT_TRUE(form.w["btCalcular"].visible);
    for (const char* b : {"Button5", "btRepetir", "btGravar"}) EXPECT_FALSE(form.w[b].enabled) << b;
    EXPECT_EQ(form.w.focused(), "eCodigo");
    form.w.userClick("chCalculado");  // tick again
    EXPECT_FALSE(form.w["btCalcular"].visible);
    for (const char* b : {"btRepetir", "btGravar"}) EXPECT_TRUE(form.w[b].enabled) << b;
    // "Automático" comes back only where the batch is built.
    EXPECT_EQ(form.w["Button5"].enabled, kBatchBuilt);
}

TEST(ChCalculadoClick, PrecoPadraoRunsTheSameHandler) {
    PricingForm form;
    // chCalculado is unticked without a click, leaving the click on chPrecoPadrao as the only one
    // that can bring the buttons into the manual state.
    form.w.modify("chCalculado", [](Control& c) { c.checked = false; });
    form.w.userClick("chPrecoPadrao");
    EXPECT_FALSE(form.w.checked("chPrecoPadrao"));
    EXPECT_TRUE(form.w["btCalcular"].visible);
    EXPECT_FALSE(form.w["Button5"].enabled);
}

TEST(BtCalcularClick, RecalculatesTheSelectedStore) {
    PricingForm form;
    form.selectStore("KELDRAIN");
    form.setCode(1234567);
    // No purchase rates are entered, so the order value alone makes up the factory value.
    form.set({{"ePedido", 100}, {"VlCalculado1", 200}});
    // The button is hidden while chCalculado is ticked, so it is shown by hand before the click.
    form.w.modify("btCalcular", [](Control& c) { c.visible = c.enabled = true; });
    form.w.userClick("btCalcular");
    // Factory value 100; ICMS 9 % = 18; expenses 17 % = 34: cost 152, margin 24.
    EXPECT_EQ(form.w.text("eCusto"), "152,00");
    // 1 - 152/200 = 24 %. The card fee this store shows is not part of the cost; 3 % of 200 would
    // have made it 158.
    EXPECT_EQ(form.w.text("eLucro"), "24,00");
}

}  // namespace
}  // namespace valtriq::testing
