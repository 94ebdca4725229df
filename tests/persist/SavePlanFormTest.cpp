// What the plan of a save holds, without a database: the refusal, or every write with its
// numbers, in the order they are written.
//
// The form is the golden one (cash 100, cost 70, every promotional code); the prices and
// costs below are worked out in SaveGoldenTest.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "persist/PlanSave.h"
#include "persist/SavePlan.h"
#include "tests/persist/GoldenForm.h"

namespace valtriq::test {
namespace {

using persist::SavePlan;

long long cents(double v) {
    return std::llround(v * 100);
}

TEST(SavePlanOfTheForm, ListsEveryWriteInOrderWithItsNumbers) {
    PlanningForm form;
    const SavePlan plan = persist::PlanSave(form.f);
    ASSERT_FALSE(plan.refusal);

    struct Expected {
        const char* table;
        long long codigo;
        persist::Prices price;  // Tabela keeps the first four
        double cost;
        std::vector<long long> quant;  // empty: the write has none
        double margin;                 // of a calculation record
    };
    const persist::Prices own = {100, 103, 106, 109, 112, 118};
    const persist::Prices p50 = {90.21, 93, 95.38, 97.89, 100.83, 105.73};
    const persist::Prices p60 = {92.07, 92.07, 92.07, 92.07, 92.07, 92.07};
    const persist::Prices p70 = {93, 93.93, 94.87, 95.82, 98.69, 103.48};
    const Expected expected[] = {
        {"Produtos", 1000001, own, 70, {10, 10, 10, 10}, 0},
        {"Calculo", 1000001, own, 70, {}, 30},
        {"Produtos", 5000001, p50, 81.2684, {1, 2, 3, 3}, 0},
        {"Calculo", 5000001, p50, 81.2684, {}, 9.91},
        {"Produtos", 8000001, p50, 83.0726, {9, 9, 9, 9}, 0},
        {"Calculo", 8000001, p50, 83.0726, {}, 7.91},
        {"Produtos", 6000001, p60, 82.9988, {4, 4, 4, 4}, 0},
        {"Calculo", 6000001, p60, 82.9988, {}, 9.85},
        {"Produtos", 7000001, p70, 84.3429, {5, 6, 7, 8}, 0},
        {"Calculo", 7000001, p70, 84.3429, {}, 9.31},
        {"Tabela", 7000001, p70, 0, {5, 6, 7, 8}, 0},
        {"Produtos", 9000001, own, 89.53, {1, 1, 1, 1}, 0},
        {"Calculo", 9000001, own, 89.53, {}, 10.47},
        {"Tabela", 0, {}, 0, {}, 0},  // the removal of the 90 000 rows
    };
    ASSERT_EQ(plan.writes.size(), std::size(expected));
    for (std::size_t i = 0; i < plan.writes.size(); ++i) {
        const Expected& e = expected[i];
        const persist::WriteSummary s = persist::summarize(plan.writes[i]);
        SCOPED_TRACE(persist::describe(plan.writes[i]));
        EXPECT_STREQ(s.table, e.table);
        EXPECT_EQ(s.codigo, e.codigo);
        const bool tableRow = std::holds_alternative<persist::TableRow>(plan.writes[i]);
        if (e.codigo != 0) {
            ASSERT_TRUE(s.price);
            for (std::size_t k = 0; k < (tableRow ? 4u : 6u); ++k)
                EXPECT_EQ(cents((*s.price)[k]), cents(e.price[k])) << "price " << k + 1;
        }
        if (e.cost != 0) {
            EXPECT_NEAR(s.cost.value_or(-1), e.cost, 0.00005);
        }
        if (e.quant.empty()) {
            EXPECT_FALSE(s.quant);
        } else {
            ASSERT_TRUE(s.quant);
            EXPECT_EQ(std::vector<long long>(s.quant->begin(), s.quant->end()), e.quant);
        }
        if (const auto* record = std::get_if<persist::CalculationRecord>(&plan.writes[i])) {
            EXPECT_EQ(cents(record->margin), cents(e.margin));
        }
    }
    // The derived prices are the numbers worked out, not the cents they show as.
    const auto& row50 = std::get<persist::ProductPrices>(plan.writes[2]);
    EXPECT_NEAR(row50.price[2], 93 / 0.975, 1e-9);
    EXPECT_EQ(row50.expenseRate, 13);
    EXPECT_EQ(std::get<persist::TableRow>(plan.writes[10]).codref, 1000001);
    EXPECT_FALSE(std::get<persist::TableRemoval>(plan.writes.back()).keeps90000);
}

TEST(SavePlanOfTheForm, DescribesEachWriteOnALine) {
    PlanningForm form;
    form.f.loaded.LoadedCat = 80;
    const std::string text = persist::describe(persist::PlanSave(form.f));
    for (const char* line :
         {"Produtos family 1000001: cat 100,00\n",
          "Produtos 5000001: 90,21 93,00 95,38 97,89 100,83 105,73; cost 81,2684; quant 1 2 3 3\n",
          "Calculo 8000001: 90,21 93,00 95,38 97,89 100,83 105,73; cost 83,0726; margin 7,91\n",
          "Tabela 7000001 (70000): 93,00 93,93 94,87 95,82; quant 5 6 7 8\n",
          "Tabela: rows of 90000 and NULO removed\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 15);
}

// The checks run in the save's order: the first one that fails is the plan's refusal. The
// form's cash price is 100,00, so a cost of 100,00 leaves a margin of 0.
TEST(SavePlanOfTheForm, ARefusedPlanNamesItsMessageAndFocusAndHasNoWrites) {
    struct Case {
        const char* code;
        bool right50000;
        bool enabled;
        const char* cost;
        const char* zeroPrice;  // a price field left at 0,00, if any
        persist::SaveStop stop;
        const char* text;  // empty: no message
        const char* focus;
    };
    using persist::SaveStop;
    const char* const table = "Usuário não tem permissão para calcular essa tabela";
    const char* const retired =
        "Código de tabela inexistentes....\rTabelas promocionais 70000 e 90000 não existem mais";
    const char* const loss = "Usuário não tem permissão para gravar cálculo com lucro negativo.";
    const Case cases[] = {
        {"5000001", false, false, "100,00", nullptr, SaveStop::NoTableRight, table, "eCodigo"},
        {"5000001", true, false, "100,00", nullptr, SaveStop::SaveDisabled, "", ""},
        {"9000000", true, true, "100,00", nullptr, SaveStop::RetiredTable, retired, "eCodigo"},
        {"7000000", true, true, "70,00", nullptr, SaveStop::RetiredTable, retired, "eCodigo"},
        {"1000001", true, true, "100,00", nullptr, SaveStop::LossWithoutRight, loss,
         "VlCalculado2"},
        {"5000001", false, true, "70,00", "VlCalculado1", SaveStop::NoTableRight, table, "eCodigo"},
        {"9000000", true, true, "70,00", "VlCalculado1", SaveStop::RetiredTable, retired,
         "eCodigo"},
        // A price of 0 is refused before its margin is looked at.
        {"1000001", true, true, "100,00", "VlCalculado2", SaveStop::PriceNotAboveZero,
         "O preço 30 dias deve ser maior que zero.", "VlCalculado2"},
        {"1000001", true, true, "70,00", "VlBalcao6", SaveStop::PriceNotAboveZero,
         "O preço Balcão I I deve ser maior que zero.", "VlBalcao6"},
        {"5000001", true, true, "70,00", "VlCalculado4", SaveStop::PriceNotAboveZero,
         "O preço 30 60 90 dias deve ser maior que zero.", "VlCalculado4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " cost " + c.cost + " " +
                     (c.zeroPrice ? c.zeroPrice : ""));
        PlanningForm form;
        form.state.PermissaoCalculo50000 = c.right50000;
        form.f.w.setText("eCodigo", c.code);
        form.f.w.setText("eCusto", c.cost);
        if (c.zeroPrice) form.f.w.setText(c.zeroPrice, "0,00");
        form.f.w.setEnabled("btGravar", c.enabled);
        const SavePlan plan = persist::PlanSave(form.f);
        ASSERT_TRUE(plan.refusal);
        EXPECT_EQ(plan.refusal->stop, c.stop);
        EXPECT_EQ(plan.refusal->message ? plan.refusal->message->text : "", c.text);
        // Where the focus goes; none: it stays.
        EXPECT_EQ(plan.refusal->focus ? std::string(plan.refusal->focus->name()) : std::string(),
                  c.focus);
        EXPECT_TRUE(plan.writes.empty());
    }
}

}  // namespace
}  // namespace valtriq::test
