// The cost side of a promotional price, worked out by hand from the rates on the form.

#include <gtest/gtest.h>

#include "model/ScriptedInteraction.h"
#include "persist/Costs.h"
#include "persist/TableName.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {
namespace {

// Compares costs, expense rates and table names with figures worked out by hand. The fixture fills
// the form with decimal-comma texts, and the cost tests overwrite only the fields they vary. A
// cost is the factory value, plus expenses as a percentage of the price, plus sale taxes scaled by
// a share k; the entry credits for ICMS, PIS and Cofins come off unscaled.
class CostForm : public ::testing::Test {
  protected:
    CostForm() {
        const std::pair<const char*, const char*> fields[] = {
            {"eValorFabrica", "50,000"}, {"vIPI_Saida", "2,0000"},
            {"eICMS_Saida", "18,00"},    {"vICMS_Entrada", "5,0000"},
            {"ePIS_Saida", "1,65"},      {"vPIS_Entrada", "1,0000"},
            {"eCofins_Saida", "7,60"},   {"vCofins_Entrada", "4,0000"},
            {"eIRPJ", "1,20"},           {"eCSLL", "1,08"},
            {"ePREVIDENCIA", "1,00"},    {"eNF", "40,00"},
            {"ePedido", "45,00"},        {"eCAT", "100,00"}};
        for (const auto& [n, t] : fields) f.w.setText(n, t);
    }
    WorkbenchState state;
    ScriptedInteraction io;
    // Has to stay below state and io, which its constructor takes, since members are built in the
    // order they are declared.
    TFormPrincipal f{state, io};
};

TEST_F(CostForm, TheSaleTaxesCountByTheCatShare) {
    // Price 100 at the 50 000 expense rate (13 %).
    struct Case {
        const char* cat;
        const char* pedido;
        double cost;
    };
    const Case cases[] = {
        // k = 1: 50 + 13 + 1 + 1.2 + 1.08 + 2 + (18 - 5) + (1.65 - 1) + (7.6 - 4)
        {"100,00", "45,00", 85.53},
        // k = 40 x 1.4 / 100 = 0.56 (order differs from invoice):
        // 50 + 13 + 0.56 + 0.672 + 0.6048 + 1.12 + (10.08 - 5) + (0.924 - 1) + (4.256 - 4)
        {"50,00", "45,00", 71.2168},
        // k = 0.5 (order equals invoice):
        // 50 + 13 + 0.5 + 0.6 + 0.54 + 1 + (9 - 5) + (0.825 - 1) + (3.8 - 4)
        {"50,00", "40,00", 69.265},
    };
    // The form is kept between cases, so each sets both fields. A credit larger than its scaled
    // tax lowers the cost instead of stopping at zero: in the second case PIS gives 0.924 - 1 =
    // -0.076.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cat) + " " + c.pedido);
        f.w.setText("eCAT", c.cat);
        f.w.setText("ePedido", c.pedido);
        EXPECT_NEAR(TableCost(f, PriceTable::T50000, 100), c.cost, 1e-9);
    }
}

TEST_F(CostForm, TaxesWithoutARateCountNothing) {
    // The entry credits of 5, 1 and 4 stay on the form. They must drop out together with their
    // rates, or the result would be 68 instead of 50 + 28 = 78.
    for (const char* rate :
         {"eICMS_Saida", "ePIS_Saida", "eCofins_Saida", "eIRPJ", "eCSLL", "ePREVIDENCIA"})
        f.w.setText(rate, "0,00");
    f.w.setText("vIPI_Saida", "-1,0000");  // a negative IPI credit counts nothing either
    // Only the factory value and the 60 000 expenses (14 % of 200) remain.
    EXPECT_NEAR(TableCost(f, PriceTable::T60000, 200), 78, 1e-9);
}

TEST_F(CostForm, ExpenseRateByTableAndKindLocksTheExpenseField) {
    struct Case {
        PriceTable table;
        double standard, usedBike, special;
    };
    const Case cases[] = {{PriceTable::Normal, 17, 10, 15}, {PriceTable::T50000, 13, 10, 10},
                          {PriceTable::T60000, 14, 10, 12}, {PriceTable::T70000, 15, 10, 13},
                          {PriceTable::T80000, 16, 10, 13}, {PriceTable::T90000, 17, 10, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(tableName(c.table));
        // Kinds add up within one pass, so the flags of the previous table have to be cleared
        // first.
        f.kind = ProductKind{};
        EXPECT_EQ(ExpenseRate(f, c.table), c.standard);
        f.kind.IsBikeUsada = true;
        EXPECT_EQ(ExpenseRate(f, c.table), c.usedBike);
        // The T50000 row cannot show which kind wins, as both rates are 10; Normal can, with 15
        // against 10.
        f.kind.IsPneu = true;  // a special kind wins over a used bike
        EXPECT_EQ(ExpenseRate(f, c.table), c.special);
        f.kind = ProductKind{};
        f.kind.IsGraxaOleo = true;
        EXPECT_EQ(ExpenseRate(f, c.table), c.special);
    }
    EXPECT_TRUE(f.w["eDespesas"].readOnly);
    EXPECT_FALSE(f.w["eDespesas"].tabStop);
}

TEST(TableName, CodesSortIntoTablesByRange) {
    // Both ends of each range are listed. 10000000 is NORMAL again, so the tables stop at seven
    // digits.
    const std::pair<long long, const char*> cases[] = {
        {0, "NORMAL"},      {999999, "NORMAL"}, {1000000, "NORMAL"}, {4999999, "NORMAL"},
        {5000000, "50000"}, {5999999, "50000"}, {6000000, "60000"},  {6999999, "60000"},
        {7000000, "70000"}, {7999999, "70000"}, {8000000, "80000"},  {8999999, "80000"},
        {9000000, "90000"}, {9999999, "90000"}, {10000000, "NORMAL"}};
    for (const auto& [code, name] : cases) EXPECT_EQ(TableName(code), name) << code;
}

}  // namespace
}  // namespace valtriq::persist
