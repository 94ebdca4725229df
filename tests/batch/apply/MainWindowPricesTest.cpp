// A batch row's prices typed into the main window after its product was loaded: what each
// rule puts into each field, the window's own rounding of what was put, the counter
// fallbacks, what the row takes back, the save gate, and the save of what the fields show.
//
// Standard values (BatchWindow): 1, 39, 40, 45, 49, 50, 55, 59, 60, 65, 69, 70, 75, 79, 80,
// 90, 100, 110, 200.

#include <gtest/gtest.h>

#include <string>

#include "batch/apply/MainWindowLoad.h"
#include "batch/apply/MainWindowPrices.h"
#include "batch/list/ColumnLayout.h"
#include "model/NumberText.h"
#include "persist/SaveCalculation.h"
#include "tests/batch/apply/BatchWindow.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

// The six price fields as the window shows them.
std::string priceFields(const Window& w) {
    std::string s;
    for (const id::Number field : kPriceFields) s += (s.empty() ? "" : " ") + w.text(field);
    return s;
}

struct Row {
    int rule = RuleIndividual;
    std::array<double, 6> current{};
    std::array<double, 6> given{};  // the new prices; 0 for none
};

class MainWindowPrices : public ::testing::Test {
  protected:
    // Loads the code as the batch does and puts the row's prices in; returns D.
    double choose(BatchWindow& bw, long long code, const Row& r, const ApplyOptions& options) {
        row = bw.row(code, r.rule, r.current);
        for (int k = 1; k <= 6; ++k)
            if (r.given[static_cast<std::size_t>(k - 1)] != 0)
                bw.setNew(row, k, r.given[static_cast<std::size_t>(k - 1)]);
        LoadProductIntoMainWindow(bw.f(), code);
        return ChoosePricesInMainWindow(bw.f(), bw.list, row, options);
    }
    std::size_t row = 0;
};

TEST_F(MainWindowPrices, EachPriceOfAnIndividualRowIsPutAndThenRoundedByTheWindow) {
    struct Case {
        const char* name;
        Row row;
        bool higher;  // "Considerar o maior valor (P3 / P4)"
        const char* fields;
    };
    const Case cases[] = {
        {"a new price 3 below the current one, with the box",
         {RuleIndividual, {0, 0, 60, 70, 0, 0}, {40, 45, 50, 0, 0, 0}},
         true,
         "40,00 45,00 60,00 70,00 70,00 73,50"},
        {"the same without the box",
         {RuleIndividual, {0, 0, 60, 70, 0, 0}, {40, 45, 50, 0, 0, 0}},
         false,
         "40,00 45,00 50,00 70,00 70,00 73,50"},
        {"a new price 4 below the current one, with the box",
         {RuleIndividual, {0, 0, 0, 80, 0, 0}, {40, 45, 50, 70, 0, 0}},
         true,
         "40,00 45,00 50,00 80,00 80,00 84,00"},
        {"the box does not raise price 2",
         {RuleIndividual, {0, 60, 0, 0, 0, 0}, {40, 45, 50, 70, 0, 0}},
         true,
         "40,00 45,00 50,00 70,00 70,00 73,50"},
        // 46 -> 45, 51 -> 50 and 71 -> 70: each new price ends on a standard value.
        {"new prices between standard values",
         {RuleIndividual, {}, {40, 46, 51, 71, 0, 0}},
         false,
         "40,00 45,00 50,00 70,00 70,00 73,50"},
        // The current price 4 of 71 is rounded to 70 as the focus leaves it; price 5 takes
        // the 70 the field then holds.
        {"no new counter prices",
         {RuleIndividual, {0, 0, 0, 71, 0, 0}, {40, 45, 50, 0, 0, 0}},
         false,
         "40,00 45,00 50,00 70,00 70,00 73,50"},
        // Counter prices are not rounded to standard values.
        {"new counter prices",
         {RuleIndividual, {}, {40, 45, 50, 70, 77.77, 88.88}},
         false,
         "40,00 45,00 50,00 70,00 77,77 88,88"},
        {"a new price 6 only",
         {RuleIndividual, {}, {40, 45, 50, 70, 0, 99.5}},
         false,
         "40,00 45,00 50,00 70,00 70,00 99,50"},
        {"no new cash price: the current one",
         {RuleIndividual, {40, 45, 50, 70, 0, 0}, {}},
         false,
         "40,00 45,00 50,00 70,00 70,00 73,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchWindow bw;
        const double d = choose(bw, 1000001, c.row, {.higherOfNewAndCurrent = c.higher});
        EXPECT_EQ(d, c.row.given[0] > 0 ? c.row.given[0] : c.row.current[0]);
        EXPECT_EQ(priceFields(bw.w()), c.fields);
        EXPECT_EQ(bw.w().focused(), "VlBalcao6");
    }
}

TEST_F(MainWindowPrices, TheSecondCounterPriceFallsBackOnTheFirstTimesTheStoresMarkUp) {
    struct Case {
        const char* store;
        const char* fields;
    };
    const Case cases[] = {
        {"VARENS", "40,00 45,00 50,00 70,00 80,00 84,00"},    // x 1.05
        {"LUNTREVO", "40,00 45,00 50,00 70,00 80,00 88,00"},  // a bicycle store: x 1.1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        BatchWindow bw(c.store);
        choose(bw, 1000001, {RuleIndividual, {}, {40, 45, 50, 70, 80, 0}}, {});
        EXPECT_EQ(priceFields(bw.w()), c.fields);
    }
}

TEST_F(MainWindowPrices, ANegativeNewPriceLeavesWhatTheWindowCalculated) {
    BatchWindow calculated;
    choose(calculated, 1000001, {RuleCalculo, {}, {40, 0, 0, 0, 0, 0}}, {});
    const Window& c = calculated.w();

    BatchWindow bw;
    choose(bw, 1000001, {RuleIndividual, {}, {40, -1, -1, -1, -1, -1}}, {});
    EXPECT_EQ(priceFields(bw.w()), priceFields(c));

    BatchWindow some;
    choose(some, 1000001, {RuleIndividual, {}, {40, -1, 59, -1, 0, 0}}, {});
    EXPECT_EQ(some.w().text("VlCalculado2"), c.text("VlCalculado2"));
    EXPECT_EQ(some.w().text("VlCalculado3"), "59,00");
    // The calculated price 4 stays, unless it lies below the new price 3 before it.
    EXPECT_GE(some.w().number("VlCalculado4"), 59);
}

// Rule "Cálculo" puts in only the cash price; the rest is the window's, exactly as for a
// buyer who types the cash price and leaves it, then walks the other price fields.
TEST_F(MainWindowPrices, ARowOfRuleCalculoGetsTheWindowsOwnPricesFromItsCashPrice) {
    BatchWindow buyer;
    LoadProductIntoMainWindow(buyer.f(), 1000001);
    buyer.w().userText("VlCalculado1", "41,00");
    for (const id::Number field : kPriceFields) buyer.w().userFocus(field);

    BatchWindow bw;
    const double d = choose(bw, 1000001, {RuleCalculo, {}, {41, 99, 98, 97, 96, 95}}, {});
    EXPECT_EQ(d, 41);
    EXPECT_EQ(priceFields(bw.w()), priceFields(buyer.w()));
    // 41 is not a standard value: the window moved it to the nearest one.
    EXPECT_EQ(bw.w().text("VlCalculado1"), "40,00");
    EXPECT_NE(bw.w().text("VlCalculado2"), "99,00");
}

TEST_F(MainWindowPrices, TheRowTakesTheWindowsProfitAndCost) {
    BatchWindow bw;
    choose(bw, 1000001, {RuleIndividual, {}, {40, 45, 50, 70, 0, 0}}, {});
    EXPECT_NE(bw.w().number("eCusto"), 0);
    EXPECT_DOUBLE_EQ(bw.list.number(row, Field::CustoSaida), bw.w().number("eCusto"));
    EXPECT_DOUBLE_EQ(bw.list.number(row, Field::Lucro), bw.w().number("eLucro"));
}

TEST_F(MainWindowPrices, ARowIsSavedOnlyWithAPriceAndAProfitOrALossAllowed) {
    struct Case {
        const char* name;
        double cash;  // D
        bool allowLoss;
        bool profit;  // the window shows a profit above 0
        bool allowed;
    };
    // The product costs more than 1 and less than 40 (BatchWindow's last calculation). A
    // cash price of 0 has a margin of 0.
    const Case cases[] = {
        {"a profit", 40, false, true, true},
        {"a loss", 1, false, false, false},
        {"a loss, allowed", 1, true, false, true},
        {"no price", 0, false, false, false},
        {"no price, a loss allowed", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchWindow bw;
        const double d = choose(bw, 1000001, {RuleCalculo, {}, {c.cash, 0, 0, 0, 0, 0}}, {});
        EXPECT_EQ(bw.w().number("eLucro") > 0, c.profit);
        EXPECT_EQ(SaveAllowed(bw.f(), d, {.allowNegativeProfit = c.allowLoss}), c.allowed);
    }
}

TEST_F(MainWindowPrices, TheSaveWritesThePricesTheFieldsShow) {
    BatchWindow bw;
    bw.wb.state.BatchSaving = true;
    choose(bw, 1000001, {RuleIndividual, {0, 0, 60, 0, 0, 0}, {40, 46, 50, 71, 0, 0}},
           {.higherOfNewAndCurrent = true});
    ASSERT_TRUE(SaveAllowed(bw.f(), 40, {}));
    const std::string shown = priceFields(bw.w());
    EXPECT_EQ(shown, "40,00 45,00 60,00 70,00 70,00 73,50");
    bw.w().setEnabled("btGravar", true);
    persist::SaveCalculation(bw.f());

    std::string saved;
    for (int k = 1; k <= 6; ++k) {
        if (!saved.empty()) saved += ' ';
        saved += formatFixed(
            bw.wb.value("PRODUTOS", "VARENS" + std::to_string(k), 1000001).asDouble(), 2);
    }
    EXPECT_EQ(saved, shown);
    EXPECT_EQ(bw.wb.value("CALCULO", "CALCULO_LOTE", 1000001).asText(), "S");
    EXPECT_DOUBLE_EQ(bw.wb.value("PRODUTOS", "CUSTO_SAIDA", 1000001).asDouble(),
                     bw.list.number(row, Field::CustoSaida));
}

TEST_F(MainWindowPrices, AQuantityPutBeforeThePricesIsSavedWithTheTableCode) {
    BatchWindow bw;
    const std::size_t r = bw.row(7000001, RuleCalculo, {});
    bw.setNew(r, 1, 40);
    LoadProductIntoMainWindow(bw.f(), 7000001);
    PutTableQuantities(bw.f(), 7000001, "12");
    ChoosePricesInMainWindow(bw.f(), bw.list, r, {});
    bw.w().setEnabled("btGravar", true);
    persist::SaveCalculation(bw.f());
    for (const char* q : {"QUANT1", "QUANT2", "QUANT3", "QUANT4"})
        EXPECT_EQ(bw.wb.value("PRODUTOS", q, 7000001).asInteger(), 12) << q;
    EXPECT_EQ(bw.wb.value("PRODUTOS", "VARENS1", 7000001).asDouble(), 40);
}

TEST_F(MainWindowPrices, APriceFieldThatCannotTakeTheFocusStopsTheRow) {
    BatchWindow bw;
    const std::size_t r = bw.row(1000001, RuleIndividual, {});
    bw.setNew(r, 1, 40);
    LoadProductIntoMainWindow(bw.f(), 1000001);
    bw.w().setEnabled("VlCalculado3", false);
    EXPECT_THROW(ChoosePricesInMainWindow(bw.f(), bw.list, r, {}), FieldFocusError);
    EXPECT_TRUE(bw.list.isNull(r, Field::Lucro));
}

}  // namespace
}  // namespace valtriq::test
