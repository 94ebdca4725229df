// A save planned before it writes: the plan of a loaded form holds the refusal or every
// write with its numbers, building it writes nothing, and writing it writes what "Gravar
// (F5)" writes. A unit of work held around the save decides whether any of it stays.
//
// The form is the golden one (cash 100, cost 70, every promotional code); the prices and
// costs below are worked out in SaveGoldenTest.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "persist/PlanSave.h"
#include "persist/SaveCalculation.h"
#include "persist/WritePlan.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::test {
namespace {

using persist::PlannedWrite;
using persist::SavePlan;

long long cents(double v) {
    return std::llround(v * 100);
}

void prepare(Workbench& wb) {
    wb.seedProduct();
    wb.db.exec(
        "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (9000777, '90000', 1000777);"
        "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (123, 'NULO', 1000777);");
    wb.putProductOnForm();
}

TEST(SavePlanOfTheForm, ListsEveryWriteInOrderWithItsNumbers) {
    Workbench wb;
    prepare(wb);
    const std::string before = everyRow(wb.db);
    const SavePlan plan = persist::PlanSave(wb.f());
    EXPECT_EQ(everyRow(wb.db), before);  // planning writes nothing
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
    Workbench wb;
    prepare(wb);
    wb.f().loaded.LoadedCat = 80;
    const std::string text = persist::describe(persist::PlanSave(wb.f()));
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
TEST(SavePlanOfTheForm, ARefusedPlanNamesItsMessageAndFocusAndWritesNothing) {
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
        Workbench wb;
        prepare(wb);
        wb.state.PermissaoCalculo50000 = c.right50000;
        wb.w().setText("eCodigo", c.code);
        wb.w().setText("eCusto", c.cost);
        if (c.zeroPrice) wb.w().setText(c.zeroPrice, "0,00");
        wb.w().setEnabled("btGravar", c.enabled);
        const SavePlan plan = persist::PlanSave(wb.f());
        ASSERT_TRUE(plan.refusal);
        EXPECT_EQ(plan.refusal->stop, c.stop);
        EXPECT_EQ(plan.refusal->message ? plan.refusal->message->text : "", c.text);
        EXPECT_EQ(plan.refusal->focus, c.focus);
        EXPECT_TRUE(plan.writes.empty());

        const std::string before = everyRow(wb.db);
        persist::WritePlan(wb.f(), plan);
        EXPECT_EQ(everyRow(wb.db), before);
    }
}

// The same form in two stores' databases: one saved with F5, one through its plan.
TEST(WritePlan, WritesExactlyWhatTheSaveWrites) {
    struct Case {
        const char* name;
        const char* store;
        void (*adjust)(Workbench&);
    };
    const Case cases[] = {
        {"normal product", "VARENS", [](Workbench&) {}},
        {"changed CAT at LTM-1", "LTM-1", [](Workbench& wb) { wb.f().loaded.LoadedCat = 80; }},
        {"batch row", "SIRFA",
         [](Workbench& wb) {
             wb.state.BatchRunning = wb.state.BatchSaving = wb.state.BatchAutomatico = true;
             wb.state.BatchFile = "c:\\ListaCalculo\\lista.xml";
             wb.w().setItemIndex("eAutomatico", 1);
         }},
        {"50 000 code as itself", "VARENS",
         [](Workbench& wb) { wb.w().setText("eCodigo", "5000001"); }},
        {"refused", "VARENS", [](Workbench& wb) { wb.w().setText("eCusto", "100,00"); }},
        {"refused for its price", "VARENS",
         [](Workbench& wb) { wb.w().setText("VlCalculado3", "0,00"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workbench saved(c.store), planned(c.store);
        for (Workbench* wb : {&saved, &planned}) {
            prepare(*wb);
            c.adjust(*wb);
        }
        saved.w().dispatch([&] { persist::SaveCalculation(saved.f()); });
        planned.w().dispatch(
            [&] { persist::WritePlan(planned.f(), persist::PlanSave(planned.f())); });
        EXPECT_TRUE(planned.io.shown.empty());
        EXPECT_EQ(everyRow(planned.db), everyRow(saved.db));
    }
}

// A batch row holds a unit of work around the save (and its own writes): the save's commit
// only hands its writes to the row, and the row's end decides.
TEST(SaveInsideAUnit, TheUnitAroundTheSaveDecidesWhatStays) {
    struct Case {
        const char* name;
        bool saveFails;
        bool rowCommits;
        long long records;  // Calculo rows afterwards
        long long rowWrites;
    };
    const Case cases[] = {{"save and row committed", false, true, 6, 1},
                          {"row rolled back after the save", false, false, 0, 0},
                          {"save failed, row committed", true, true, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workbench wb;
        prepare(wb);
        if (c.saveFails) {
            wb.db.exec(
                "CREATE EXCEPTION E_RECUSADO 'codigo recusado pela loja';"
                "SET TERM ^ ;"
                "CREATE TRIGGER T_RECUSA FOR PRODUTOS BEFORE UPDATE AS BEGIN "
                "IF (NEW.CODIGO = 7000001) THEN EXCEPTION E_RECUSADO; END^"
                "SET TERM ; ^");
        }
        TFormPrincipal& f = wb.f();
        {
            hostdb::Connection::UnitOfWork row(f.AIBQZV);
            f.traGeral.start();
            f.qryGeral.setSql("Update or Insert into n_compras (produto) Values (:produto)");
            f.qryGeral.param("produto").setInteger(1000001);
            f.qryGeral.execute();
            f.traGeral.commit();

            wb.w().dispatch([&] { persist::SaveCalculation(f); });
            EXPECT_EQ(wb.io.shown.size(), c.saveFails ? 1u : 0u);
            EXPECT_EQ(wb.count("FROM CALCULO"), 0);  // nothing is in the database yet
            if (c.rowCommits) row.commit();
        }
        EXPECT_EQ(wb.count("FROM CALCULO"), c.records);
        EXPECT_EQ(wb.count("FROM N_COMPRAS WHERE PRODUTO = 1000001"), c.rowWrites);
        EXPECT_EQ(wb.count("FROM TABELA WHERE PROMOCAO = '90000'"), c.records ? 0 : 1);
    }
}

// A direct update of the six prices: a plan built without the form, written as it stands.
TEST(WritePlan, SixPricesChangeNothingElseOfTheRow) {
    Workbench wb;
    prepare(wb);
    wb.db.exec("UPDATE PRODUTOS SET CUSTO_SAIDA = 61.5, QUANT1 = 7 WHERE CODIGO = 5000001");
    SavePlan plan;
    plan.writes.push_back(persist::SixPrices{5000001, {97, 100, 101.52, 103.07, 103.07, 108.22}});
    EXPECT_EQ(persist::describe(plan),
              "Produtos 5000001: 97,00 100,00 101,52 103,07 103,07 108,22; prices only\n");
    persist::WritePlan(wb.f(), plan);

    const double price[6] = {97, 100, 101.52, 103.07, 103.07, 108.22};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(wb.value("PRODUTOS", "VARENS" + std::to_string(i + 1), 5000001).asDouble(),
                  price[i]);
    EXPECT_EQ(wb.value("PRODUTOS", "CUSTO_SAIDA", 5000001).asDouble(), 61.5);
    EXPECT_EQ(wb.value("PRODUTOS", "QUANT1", 5000001).asInteger(), 7);
    EXPECT_EQ(wb.value("PRODUTOS", "OBS", 5000001).asText(), "obs 50");
    EXPECT_EQ(wb.count("FROM CALCULO"), 0);
    EXPECT_EQ(wb.count("FROM TABELA"), 2);  // no removal in this plan
}

}  // namespace
}  // namespace valtriq::test
