// A save planned before it writes, on the store's database: building the plan writes
// nothing, and writing it writes what "Gravar (F5)" writes. A unit of work held around the
// save decides whether any of it stays. (What a plan holds is SavePlanFormTest.cpp's.)
//
// The form is the golden one (cash 100, cost 70, every promotional code).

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

using persist::SavePlan;

void prepare(Workbench& wb) {
    wb.seedProduct();
    wb.db.exec(
        "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (9000777, '90000', 1000777);"
        "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (123, 'NULO', 1000777);");
    wb.putProductOnForm();
}

// Planning reads the form only: neither a plan nor a refused plan written changes a row.
TEST(SavePlanOfTheForm, PlanningAndARefusedPlanWriteNothing) {
    Workbench wb;
    prepare(wb);
    const std::string before = everyRow(wb.db);
    const SavePlan plan = persist::PlanSave(wb.f());
    ASSERT_FALSE(plan.refusal);
    EXPECT_EQ(everyRow(wb.db), before);

    wb.w().setText("eCusto", "100,00");  // a margin of 0 the user may not save
    wb.state.PermissaoCalculoNegativo = false;
    const SavePlan refused = persist::PlanSave(wb.f());
    ASSERT_TRUE(refused.refusal);
    persist::WritePlan(wb.f(), refused);
    EXPECT_EQ(everyRow(wb.db), before);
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
