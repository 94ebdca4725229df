// The load from given rows, without any database: what the headless calculator runs.

#include <gtest/gtest.h>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "model/NumberText.h"
#include "model/ScriptedInteraction.h"
#include "pricing/CostSteps.h"
#include "product/LoadFromRows.h"
#include "tests/product/ProductFixture.h"
#include "workbench/Stores.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {
namespace {

using hostdb::Field;

// Runs LoadFromRows on a form that never opens a database. The members initialise in declaration
// order and f takes state and io by reference, so both must stay declared before it.
struct Headless : ::testing::Test {
    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal f{state, io};

    Headless() {
        f.FormCreate();
        installBehaviour(f);
        // The result of storeIndex is dereferenced unchecked, so SIRFA has to remain a store name
        // it knows.
        f.w.setItemIndex("eLojas", static_cast<int>(*storeIndex("SIRFA")));
        f.w.setChecked("chCalculado", false);
    }
    // The baseline row: code 6000001 with reference 1000001. It is returned by value, so a test
    // can override single fields with set without touching the next case. Price 49.90 and exit
    // cost 39.92 give a round margin: 9.98 / 49.90 = 20%.
    static hostdb::MapRow product() {
        hostdb::MapRow r;
        r.set("Codigo", Field::integer(6000001));
        r.set("Codigo_Referencia", Field::integer(1000001));
        r.set("Nome", Field::text("CAMARA 18"));
        r.set("Fabricante", Field::text("PIRELLI"));
        r.set("Filo", Field::text("M"));
        r.set("Estoque", Field::integer(7));
        r.set("Varens1", Field::real(49.9));
        r.set("Varens5", Field::real(52));
        r.set("Varens6", Field::real(54.6));
        r.set("custo_Saida", Field::real(39.92));
        r.set("Cat", Field::real(80));
        r.set("Calc_Auto", Field::text("NAO"));
        r.set("flag2", Field::integer(12));
        r.set("cod60", Field::integer(6000001));
        return r;
    }
};

// Passes both a product row and a calculation record, and checks that the fields of each reach
// their controls without a connection or a message.
TEST_F(Headless, FillsFromTheRowAndRestoresTheRecord) {
    hostdb::MapRow calculo;
    calculo.set("Nota_Fiscal", Field::real(123));
    calculo.set("ICM_Entrada", Field::real(4));
    calculo.set("Vlr_Filial", Field::real(0));
    calculo.set("Novo_Calculo", Field::text("S"));
    f.w.setText("eCodigo", "6000001");
    product::LoadFromRows(f, product(), &calculo);

    EXPECT_FALSE(f.AIBQZV.connected());
    EXPECT_TRUE(io.shown.empty());
    // The header shows the reference code, not the 6000001 that was typed, and keeps a trailing
    // space that the comparison needs.
    EXPECT_EQ(f.w.text("lblCodigo"), "1000001 ");
    EXPECT_EQ(f.w.text("lblProduto"), "CAMARA 18 PIRELLI");
    EXPECT_EQ(f.w.text("VlCalculado1"), "49,90");
    EXPECT_EQ(f.w.text("eLucro"), "20,00");
    EXPECT_EQ(f.w.text("eCAT"), "80,00");
    EXPECT_EQ(f.w.text("eAutomatico"), "NAO");
    EXPECT_EQ(f.w.text("eNF"), "123,00");
    EXPECT_EQ(f.w.text("eICMS_Entrada"), "4,00");
    EXPECT_EQ(f.w.text("Label30"), "NOVO CÁLCULO");
    // CAMARA in the product name sets its own flag and the combined IsPneuCamara, while IsPneu
    // stays false.
    EXPECT_TRUE(f.kind.IsCamara);
    EXPECT_TRUE(f.kind.IsPneuCamara);
    EXPECT_FALSE(f.kind.IsPneu);
    EXPECT_EQ(f.loaded.Cod60, "6000001");
    EXPECT_EQ(f.loaded.LoadedPromoNumerica, 12);
    EXPECT_TRUE(f.flags.PromoTablesReady);
    EXPECT_EQ(f.w.focused(), "eData");
}

// The margin the load shows is the one the calculation shows for the same price and cost,
// and the one the save writes: 80 - 32,14 leaves 59,8249999... in double, so 59,82.
TEST_F(Headless, ShownMarginIsTheCalculationsMargin) {
    struct Case {
        double price, cost;
        const char* margin;
    };
    // The margin is a percentage of the price, not of the cost: (300 - 200) / 300 = 33,33. A cost
    // above the price goes negative, (100 - 120) / 100 = -20,00, and a zero price gives 0,00
    // instead of a division by zero.
    const Case cases[] = {{80, 32.14, "59,82"},
                          {49.9, 39.92, "20,00"},
                          {300, 200, "33,33"},
                          {100, 120, "-20,00"},
                          {0, 10, "0,00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " " + std::to_string(c.cost));
        hostdb::MapRow row = product();
        row.set("Varens1", Field::real(c.price));
        row.set("custo_Saida", Field::real(c.cost));
        f.w.setText("eCodigo", "6000001");
        product::LoadFromRows(f, row, nullptr);
        // Checked before StepLucro runs, so this sees the load's own figure; the same check after
        // the step then proves that both agree.
        EXPECT_EQ(f.w.text("eLucro"), c.margin);
        pricing::StepLucro(f);
        EXPECT_EQ(f.w.text("eLucro"), c.margin);
    }
}

// A null record stands for a product never calculated: the entry ICMS falls back to the default
// held in loaded, which must be set before the load, and the entry date becomes today. With a
// record, the test above gets the record's 4,00.
TEST_F(Headless, NeverCalculatedUsesTheDefaultIcms) {
    f.loaded.DefaultIcmsEntrada = 6;
    f.w.setText("eCodigo", "6000001");
    product::LoadFromRows(f, product(), nullptr);
    EXPECT_EQ(f.w.text("eICMS_Entrada"), "6,00");
    EXPECT_EQ(f.w.text("eDataEntrada"), formatDate(today()));
}

TEST_F(Headless, KindFlagsComeFromTheRowBeingLoaded) {
    struct Case {
        const char* nome;
        const char* fabricante;
        long long classeId;
        bool pneu, camara, graxaOleo, bicicleta, eletrica, usada;
    };
    // Name and manufacturer both count: KIT MONTAGEM alone makes SUPORTE a bicycle, and ELETRICA
    // SA makes the ARO 29 electric.
    const Case cases[] = {
        {"PNEU 90/90", "X", 0, true, false, false, false, false, false},
        {"OLEO 2T", "MOBIL", 0, false, false, true, false, false, false},
        {"BICICLETA ARO 29", "ELETRICA SA", 0, false, false, false, true, true, false},
        {"SUPORTE", "KIT MONTAGEM", 0, false, false, false, true, false, false},
        {"BICICLETA USADA", "X", 1016, false, false, false, true, false, true},
    };
    // All cases share one form, so each load must also clear the flags of the one before: IsPneu,
    // set by the first case, has to be false again in the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        hostdb::MapRow row = product();
        row.set("Nome", Field::text(c.nome));
        row.set("Fabricante", Field::text(c.fabricante));
        row.set("classe_id", Field::integer(c.classeId));
        f.w.setText("eCodigo", "6000001");
        product::LoadFromRows(f, row, nullptr);
        EXPECT_EQ(f.kind.IsPneu, c.pneu);
        EXPECT_EQ(f.kind.IsCamara, c.camara);
        EXPECT_EQ(f.kind.IsGraxaOleo, c.graxaOleo);
        EXPECT_EQ(f.kind.IsBicicleta, c.bicicleta);
        EXPECT_EQ(f.kind.IsBicicletaEletrica, c.eletrica);
        EXPECT_EQ(f.kind.IsBikeUsada, c.usada);
        EXPECT_EQ(f.w.text("eBikeUsada"), c.usada ? "- BICICLETA USADA -" : "");
    }
}

// The row passed is complete, so it is the empty code box alone that stops the load.
TEST_F(Headless, NoCodeLoadsNothing) {
    f.w.setText("eCodigo", "");
    product::LoadFromRows(f, product(), nullptr);
    EXPECT_EQ(f.w.text("lblCodigo"), "");
    EXPECT_FALSE(f.flags.PromoTablesReady);
}

// Every property a person could see of every control, one line each.
std::vector<std::string> screenOf(const Window& w) {
    std::vector<std::string> lines;
    // Lines follow the order of controlNames, which lets two windows be compared index by index;
    // the leading name tells which control differs.
    for (const std::string& n : w.controlNames()) {
        const Control& c = w[n];
        lines.push_back(n + " '" + c.text + "' enabled " + std::to_string(c.enabled) + " visible " +
                        std::to_string(c.visible) + " readOnly " + std::to_string(c.readOnly) +
                        " checked " + std::to_string(c.checked) + " tabStop " +
                        std::to_string(c.tabStop) + " colour " + std::to_string(c.colour) + "/" +
                        std::to_string(c.fontColour) + " item " + std::to_string(c.itemIndex) +
                        " at " + std::to_string(c.left) + "," + std::to_string(c.top));
    }
    return lines;
}

// A code the rows do not hold ends as the window's load of a code its store lacks.
class RowsWithoutTheCode : public ProductFixture {};

TEST_F(RowsWithoutTheCode, IsNotFoundAndLeavesTheFormAsTheWindowDoes) {
    insert(store("VARENS"), ProductRow{});
    open("VARENS");
    load("7654321");

    // The same window opened the same way, whose loads read rows that lack the code.
    WorkbenchState rowsState;
    ScriptedInteraction rowsIo;
    TFormPrincipal rows(rowsState, rowsIo);
    rows.FormCreate();
    installBehaviour(rows);
    openWorkbench(rows, {.databaseName = store("VARENS").path()});
    // The only row holds 1000001 while 7654321 is typed below, so the lookup has to fail.
    hostdb::MapRow product;
    product.set("Codigo", Field::integer(1000001));
    product.set("Codigo_Referencia", Field::integer(1000001));
    product.set("Nome", Field::text("PASTILHA FREIO"));
    // Entering the purchase date reads the rows, as it reads the store's database on screen.
    rows.w.on("eData").enter = [&] {
        rows.loaded.DefaultIcmsEntrada = 6;
        product::LoadFromRows(rows, product, nullptr);
    };
    rows.w.userSelectItem("eLojas", 0);
    rows.w.userFocus("eCodigo");
    rows.w.userText("eCodigo", "7654321");
    // Enter moves on from the code to the date, whose enter handler runs the load, so the handler
    // has to be in place by now.
    rows.w.userKey("eCodigo", Key::of(Key::Enter));

    // Stops the test unless exactly one message was shown, which keeps the io.shown[0] below
    // within bounds.
    ASSERT_EQ(io.texts(), std::vector<std::string>{"Código não encontrado"});
    EXPECT_EQ(rowsIo.texts(), io.texts());
    EXPECT_EQ(rowsIo.shown.at(0).message.icon, io.shown[0].message.icon);
    EXPECT_EQ(rowsIo.beeps, io.beeps);
    EXPECT_EQ(rows.w.focused(), form->w.focused());
    EXPECT_EQ(rows.loaded.ReferenceCode, form->loaded.ReferenceCode);
    EXPECT_EQ(rows.flags.PromoTablesReady, form->flags.PromoTablesReady);
    EXPECT_EQ(rows.flags.CalculationReady, form->flags.CalculationReady);
    const std::vector<std::string> seen = screenOf(rows.w), onScreen = screenOf(form->w);
    // Equal sizes are required before the loop indexes both lists; comparing line by line makes a
    // failure print just the differing control.
    ASSERT_EQ(seen.size(), onScreen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], onScreen[i]);
}

}  // namespace
}  // namespace valtriq::test
