// With the whole workbench bound: a product loaded from a typed code and saved with F5, and
// the out-of-state pass of DORVALEX that loads the 50 000 code for a second save.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/persist/PersistFixture.h"

namespace valtriq::test {
namespace {

void seed(Workbench& wb, const char* cstIcms, const char* cstPis) {
    wb.db.exec(
        std::string("INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, FABRICANTE, CLASSE, "
                    "FILO, ORIGEM_PRODUTO, CST_ICMS, CST_PIS, CALC_AUTO, CAT, QUANT1, VARENS1, "
                    "VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, VOLTAMIRE1, VOLTAMIRE2, "
                    "VOLTAMIRE3, VOLTAMIRE4) VALUES (1000001, 1000001, 'FAROL X', 'ACME', "
                    "'ELETRICA', 'N', 0, '") +
        cstIcms + "', '" + cstPis +
        "', 'SIM', 100, 10, 100, 103, 106, 109, 112, 118, 120, 121, 122, 123);"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VARENS3, "
        "VARENS4, VARENS5, VARENS6, VOLTAMIRE1, VOLTAMIRE2, VOLTAMIRE3, VOLTAMIRE4) "
        "VALUES (5000001, 1000001, 90, 91, 92, 93, 94, 95, 0, 0, 0, 0);");
}

// Types a code and presses Enter: the focus enters eData and the product loads.
void load(Workbench& wb, const char* code) {
    wb.w().userText("eCodigo", code);
    wb.w().userKey("eCodigo", Key::of(Key::Enter));
}

class WholeWorkbench : public ::testing::Test {
  protected:
    explicit WholeWorkbench(const char* store = "VARENS") : wb(store, Behaviour::Whole) {
        wb.state.PermissaoCalculoNegativo = true;
        wb.w().setVisible("btGravar", true);
    }
    Workbench wb;
};

class AtDorvalex : public WholeWorkbench {
  protected:
    AtDorvalex() : WholeWorkbench("DORVALEX") {}
};

TEST_F(AtDorvalex, TheFirstSaveEndsOnThe50000CodeWithOutOfStatePricesTheSecondFinishes) {
    seed(wb, "60", "04");
    load(wb, "1000001");
    Window& w = wb.w();
    ASSERT_EQ(w.text("lblCodigo"), "1000001 ");
    w.userFocus("VlCalculado1");
    wb.io.clear();
    w.userKey("VlCalculado1", Key::of(Key::F5));

    EXPECT_EQ(wb.value("PRODUTOS", "VARENS1", 1000001).asDouble(), 100);
    EXPECT_EQ(std::llround(wb.value("PRODUTOS", "VARENS1", 5000001).asDouble() * 100), 9021);
    EXPECT_EQ(w.text("eCodigo"), "5000001");
    // The first save wrote the form's out-of-state prices to every code it wrote, so the
    // 50 000 code loads them back.
    const char* const fora[4] = {"120,00", "121,00", "122,00", "123,00"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.text("VlCalculado" + std::to_string(i + 1)), fora[i]);
    EXPECT_EQ(w.number("eICMS_Saida"), 0);
    EXPECT_EQ(wb.f().calc.IcmsSaidaExit, 0);
    EXPECT_EQ(w.focused(), "VlCalculado1");
    EXPECT_TRUE(w["VlCalculado1"].allSelected);
    EXPECT_TRUE(w["Panel1"].visible);
    EXPECT_EQ(w["Panel1"].text, "Valores para fora do Estado (UF)");
    EXPECT_TRUE(wb.io.beeps.empty());
    EXPECT_TRUE(wb.f().flags.OutOfStateDone);

    w.userKey("VlCalculado1", Key::of(Key::F5));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(wb.value("PRODUTOS", "VARENS" + std::to_string(i + 1), 5000001).asDouble(),
                  120 + i);
    EXPECT_EQ(wb.io.beeps, std::vector<int>{64});
    EXPECT_EQ(w["Panel1"].text, "Final de Gravação");
    EXPECT_FALSE(w["Panel1"].visible);
    EXPECT_EQ(w.focused(), "eCodigo");
}

TEST_F(AtDorvalex, OtherTaxCodesFinishAtOnceAndTheStepIsNotRepeated) {
    seed(wb, "00", "04");
    load(wb, "1000001");
    wb.w().userFocus("VlCalculado1");
    wb.w().userKey("VlCalculado1", Key::of(Key::F5));
    EXPECT_EQ(wb.w().text("eCodigo"), "1000001");
    EXPECT_EQ(wb.w()["Panel1"].text, "Final de Gravação");
    EXPECT_TRUE(wb.f().flags.OutOfStateDone);  // set although the tax codes did not match
}

TEST_F(WholeWorkbench, TypedCodeEnterChangedCashPriceF5WritesTheNewPrices) {
    seed(wb, "60", "04");
    load(wb, "1000001");
    Window& w = wb.w();
    w.userFocus("VlCalculado1");
    w.userText("VlCalculado1", "150,00");
    w.userKey("VlCalculado1", Key::of(Key::F5));
    EXPECT_EQ(wb.value("PRODUTOS", "VARENS1", 1000001).asDouble(), 150);
    EXPECT_EQ(wb.value("CALCULO", "VLR_AVISTA", 1000001).asDouble(), 150);
    EXPECT_EQ(w["Panel1"].text, "Final de Gravação");
    EXPECT_EQ(w.focused(), "eCodigo");
}

TEST_F(WholeWorkbench, EnterInAQuantityFieldFollowsTheStripsOwnOrder) {
    Window& w = wb.w();
    w.setText("Label84", "5000001");  // the quantities leave for the product's 50 000 code
    wb.f().EnablePromoTables();
    w.setEnabled("eQde60", false);
    w.userKey("eQde503", Key::of(Key::Enter));
    EXPECT_EQ(w.focused(), "eQde701");
}

// What the load itself does to the strip and the site flag writes nothing: the boxes it
// ticks for rows that exist, the boxes it clears for the next product, the e-Commerce box.
TEST_F(WholeWorkbench, LoadingProductsWritesNothingWhateverTheBoxesShowed) {
    seed(wb, "00", "04");
    wb.db.exec(
        "UPDATE PRODUTOS SET SITE = 'S' WHERE CODIGO_REFERENCIA = 1000001;"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, FABRICANTE, FILO, SITE, "
        "CALC_AUTO) VALUES (1000002, 1000002, 'BAGAGEIRO', 'ACME', 'N', 'N', 'SIM');"
        "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (5000001, '50000', 1000001);");
    Window& w = wb.w();
    load(wb, "1000001");
    ASSERT_EQ(w.text("lblCodigo"), "1000001 ");
    EXPECT_TRUE(w.checked("eECommerce"));
    EXPECT_TRUE(w.checked("cb50000"));

    w.userClick("eECommerce");  // the user clears it: written for the product and its code
    EXPECT_EQ(wb.count("FROM PRODUTOS WHERE CODIGO_REFERENCIA = 1000001 AND SITE = 'N'"), 2);

    load(wb, "1000002");
    ASSERT_EQ(w.text("lblCodigo"), "1000002 ");
    EXPECT_FALSE(w.checked("cb50000"));
    EXPECT_EQ(wb.count("FROM TABELA WHERE CODIGO = 5000001"), 1);
    EXPECT_EQ(wb.count("FROM PRODUTOS WHERE CODIGO_REFERENCIA = 1000001 AND SITE = 'N'"), 2);
    EXPECT_EQ(wb.value("PRODUTOS", "SITE", 1000002).asText(), "N");

    load(wb, "1000001");
    EXPECT_TRUE(w.checked("cb50000"));
    EXPECT_FALSE(w.checked("eECommerce"));
    EXPECT_EQ(wb.count("FROM TABELA"), 1);
}

}  // namespace
}  // namespace valtriq::test
