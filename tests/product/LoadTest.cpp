// Loading a product by its code: the form, the loaded values, the last calculation.

#include <gtest/gtest.h>

#include <functional>

#include "model/ForwardingInteraction.h"
#include "model/NumberText.h"
#include "tests/product/ProductFixture.h"

namespace valtriq::test {
namespace {

// These tests put product rows into per-store fixture databases, open the workbench on one store,
// type a code as a buyer does and compare the form's texts with the stored rows. Rows for a store
// go in before the load that reads them, and tests that reuse a database delete or replace its
// rows between cases. Expected texts use a decimal comma and day-first dates, while the values in
// `loaded` and `calc` are checked as plain numbers or strings. The last test repeats whole
// operations under an InteractionOverride and compares what each interaction recorded.
class ProductLoad : public ProductFixture {};

TEST_F(ProductLoad, FillsTheFormFromTheSelectedStore) {
    ProductRow p;
    // Four digits, so the two renderings differ: the lblItens line shows 1234 and Label15 shows
    // 1.234 with the thousands separator.
    p.estoque = 1234;
    p.varens = {100, 105, 110, 115, 120, 126};
    p.custoSaida = 80;
    insert(store("ZOBERANI"), p);
    // Two log rows for the same product make the choice visible: Label57 must name BETO, whose row
    // of 7 March is later than ANA's of 5 January.
    store("ZOBERANI")
        .exec(
            "INSERT INTO N_PROMOCAO (PRODUTO, FLAG1, FLAG2, FLAG_ABC) VALUES (1000001, 3, 7, 'B');"
            "INSERT INTO LOG_CALCULO (CODIGO, USUARIO, DATA_HORA) VALUES "
            "(1000001, 'ANA', TIMESTAMP '2026-01-05 10:00:00');"
            "INSERT INTO LOG_CALCULO (CODIGO, USUARIO, DATA_HORA) VALUES "
            "(1000001, 'BETO', TIMESTAMP '2026-03-07 08:30:00');");
    open("ZOBERANI");
    load("1000001");

    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(io.shown.empty()) << io.texts().front();
    EXPECT_EQ(text("lblCodigo"), "1000001 ");
    EXPECT_EQ(text("lblProduto"), "PASTILHA FREIO COBREQ");
    EXPECT_EQ(text("lblItens"),
              "ESTOQUE: 1234  -  EMBALAGEM:   -  COR:   -  FILO: P  -  TIPO:   -  ORIGEM: 0  -  "
              "CST ICMS:   -  CST PIS/COFINS:   ");
    EXPECT_EQ(text("Label15"), "1.234");
    EXPECT_EQ(text("vlAtual1"), "100,00");
    EXPECT_EQ(text("VlAtual6"), "126,00");
    EXPECT_EQ(text("VlCalculado1"), "100,00");
    EXPECT_EQ(text("VlBalcao6"), "126,00");
    EXPECT_EQ(text("ePromoNumerica"), "7");
    EXPECT_EQ(text("ePromoComissao"), "3");
    EXPECT_EQ(text("eAutomatico"), "SIM");
    EXPECT_EQ(text("Label57"), "Último Cálculo: BETO em 07/03/2026 08:30:00");
    EXPECT_EQ(form->loaded.ReferenceCode, 1000001);
    EXPECT_EQ(form->loaded.LoadedPromoNumerica, 7);
    EXPECT_EQ(form->loaded.FlagAbc, "B");
    EXPECT_EQ(form->loaded.LoadedFilo, "P");
    EXPECT_TRUE(form->flags.PromoTablesReady);
    EXPECT_EQ(form->w.focused(), "eData");
    // The connection stays on the selected store.
    EXPECT_EQ(connectedTo(), store("ZOBERANI").path());
    EXPECT_EQ(state.HomeDatabaseName, store("ZOBERANI").path());
}

// The two rows differ in name, stock and prices, so each check tells which row was read: code,
// name and ReferenceCode come from 1000001, while vlAtual1 shows 15,00 from 5000001 instead of the
// default 20,00.
TEST_F(ProductLoad, PromotionalCodeShowsItsOwnPricesWithItsReferenceData) {
    insert(store("VARENS"), ProductRow{});
    ProductRow promo;
    promo.codigo = 5000001;
    promo.referencia = 1000001;
    promo.nome = "OUTRO NOME";
    promo.estoque = 99;
    promo.varens = {15, 16, 17, 18, 19, 20};
    insert(store("VARENS"), promo);
    open("VARENS");
    load("5000001");

    EXPECT_EQ(text("lblCodigo"), "1000001 ");
    EXPECT_EQ(text("lblProduto"), "PASTILHA FREIO COBREQ");
    EXPECT_EQ(text("vlAtual1"), "15,00");
    EXPECT_EQ(form->loaded.ReferenceCode, 1000001);
    EXPECT_EQ(form->loaded.Cod50, "5000001");
    EXPECT_EQ(form->loaded.Cod60, "");
}

// The product has no CALCULO row at all, which is a different case from a row whose date is null.
TEST_F(ProductLoad, NeverCalculatedProductGetsTheDefaultIcmsAndToday) {
    insert(store("QUILMETA"), ProductRow{});
    open("QUILMETA");
    load("1000001");
    EXPECT_EQ(text("eICMS_Entrada"), "6,00");
    EXPECT_EQ(text("eDataEntrada"), formatDate(today()));
    EXPECT_FALSE(form->w["Label30"].visible);
}

// The entry date belongs to the product on the screen: its last calculation's, today's for
// a product never calculated, never the one of the product loaded before.
TEST_F(ProductLoad, EachProductShowsAndSavesItsOwnEntryDate) {
    // Four products cover the date cases: 1000001 and 1000002 have different dates, 1000003 has a
    // row with a null date, and 1000004 has no row.
    FixtureDatabase& db = store("QUILMETA");
    for (long long code : {1000001LL, 1000002LL, 1000003LL, 1000004LL}) {
        ProductRow p;
        p.codigo = code;
        insert(db, p);
    }
    db.exec(
        "INSERT INTO CALCULO (CODIGO, DT_ENTRADA) VALUES (1000001, DATE '2026-03-10');"
        "INSERT INTO CALCULO (CODIGO, DT_ENTRADA) VALUES (1000002, DATE '2026-01-05');"
        "INSERT INTO CALCULO (CODIGO, DT_ENTRADA) VALUES (1000003, null);");
    state.PermissaoCalculo = true;
    open("QUILMETA");
    // The order matters. 1000003 is loaded once after a dated product and once after today's date
    // was shown, so a date left over from the previous load would appear where an empty text is
    // expected.
    const std::pair<const char*, std::string> loads[] = {
        {"1000001", "10/03/2026"}, {"1000002", "05/01/2026"},        {"1000001", "10/03/2026"},
        {"1000003", ""},           {"1000004", formatDate(today())}, {"1000003", ""}};
    for (const auto& [code, date] : loads) {
        SCOPED_TRACE(code);
        load(code);
        EXPECT_EQ(text("eDataEntrada"), date);
    }

    // The save writes the date of the product it saves.
    load("1000001");
    // Loading 1000001 just before leaves 10/03/2026 as the date a stale field would save, distinct
    // from the 05/01/2026 expected for 1000002.
    load("1000002");
    form->w.setVisible("btGravar", true);
    form->w.userFocus("eNF");
    form->w.userKey("eNF", Key::of(Key::F5));
    // Stops here if the save did not reach its end, and prints the last message shown, since the
    // database check below would then say nothing about the date.
    ASSERT_EQ(text("Panel1"), "Final de Gravação") << (io.shown.empty() ? "" : io.texts().back());
    const auto saved =
        scalar("QUILMETA", "SELECT DT_ENTRADA FROM CALCULO WHERE CODIGO = 1000002").asDate();
    // Must hold before the date is dereferenced on the next line.
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(formatDate(*saved), "05/01/2026");
}

TEST_F(ProductLoad, RestoresTheLastCalculation) {
    struct Case {
        const char* novo;
        const char* lote;
        const char* caption;
    };
    // The four combinations of the two flags. With neither set the caption is empty, yet Label30
    // is still expected to be visible, unlike for a product never calculated.
    const Case cases[] = {{"S", "", "NOVO CÁLCULO"},
                          {"S", "S", "NOVO CÁLCULO - CÁLCULO EM LOTE"},
                          {"N", "S", "CÁLCULO EM LOTE"},
                          {"N", "", ""}};
    insert(store("QUILMETA"), ProductRow{});
    open("QUILMETA");
    withoutCalculation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Leaves one CALCULO row per case; the product row stays, as it is the same for all four.
        store("QUILMETA").exec("DELETE FROM CALCULO");
        store("QUILMETA")
            .exec(std::string("INSERT INTO CALCULO (CODIGO, NOTA_FISCAL, IPI, FRETE, ICM_ENTRADA, "
                              "VALOR_FABRICA, VLR_FILIAL, PIS, COFINS, NOVO_CALCULO, CALCULO_LOTE) "
                              "VALUES (1000001, 55.5, 10, 2, 12, 43.125, 0, 1.65, 7.6, '") +
                  c.novo + "', '" + c.lote + "')");
        load("1000001");
        EXPECT_EQ(text("Label30"), c.caption);
        EXPECT_TRUE(form->w["Label30"].visible);
        EXPECT_EQ(text("eNF"), "55,50");
        EXPECT_EQ(text("eIPI_Entrada"), "10,00");
        EXPECT_EQ(text("eICMS_Entrada"), "12,00");
        // The factory value keeps three decimals, where the invoice field above shows 55.5 as
        // 55,50.
        EXPECT_EQ(text("eValorFabrica"), "43,125");
        EXPECT_EQ(form->calc.CofinsEntradaLoaded, 7.6);
    }
}

// The field and the loaded value are checked apart. A stored 80 is kept as 80 in every store but
// shown as 80,00 only at SIRFA, the others showing 100,00; a stored 0 at SIRFA becomes 100 in
// both.
TEST_F(ProductLoad, CatShowsOnlyAtSirfa) {
    struct Case {
        const char* store;
        double cat;
        const char* eCAT;
        double loadedCat;
    };
    const Case cases[] = {{"SIRFA", 80, "80,00", 80},
                          {"VARENS", 80, "100,00", 80},
                          {"DORVALEX", 80, "100,00", 80},
                          {"SIRFA", 0, "100,00", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.store) + " " + std::to_string(c.cat));
        ProductRow p;
        p.cat = c.cat;
        // SIRFA appears twice in the cases and its database is reused, so the earlier row with the
        // same code has to go first.
        store(c.store).exec("DELETE FROM PRODUTOS");
        insert(store(c.store), p);
        open(c.store);
        withoutCalculation();
        load("1000001");
        EXPECT_EQ(text("eCAT"), c.eCAT);
        EXPECT_EQ(form->loaded.LoadedCat, c.loadedCat);
    }
}

// A product without prices: its counter prices of 0 leave the counter margins undivided, which
// the window's error handler reports once, logged and shown; the load goes on to its end.
TEST_F(ProductLoad, NullColumnsReadAsEmptyOrZero) {
    // Only the two codes are given, so every column without a default in the schema is null.
    store("TESMORA").exec(
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA) VALUES (1000002, 1000002)");
    open("TESMORA");
    // A value no load would produce by chance: finding it afterwards shows that the failed
    // division left the field untouched.
    form->w.setNumber("eDifBalcao1", 7.77);
    load("1000002");
    // Comparing the whole list also proves that no second message was shown.
    EXPECT_EQ(io.texts(), std::vector<std::string>{"Floating point division by zero\r\rPara mais "
                                                   "informações fale com o Administrador do "
                                                   "Sistema"});
    EXPECT_EQ(text("eDifBalcao1"), "7,77");  // kept
    EXPECT_NE(readFile(hostHome.path() / "QZVError.log").find("EZeroDivide"), std::string::npos);
    EXPECT_EQ(form->w.focused(), "eData");  // the load's last step
    EXPECT_EQ(text("lblCodigo"), "1000002 ");
    EXPECT_EQ(text("lblProduto"), " ");
    EXPECT_EQ(text("vlAtual1"), "0,00");
    EXPECT_EQ(text("eAutomatico"), "SIM");  // Calc_Auto null reads as SIM
    EXPECT_EQ(text("LblUltimaChegada"), "");
    EXPECT_FALSE(form->w.checked("cb50000"));
    EXPECT_EQ(form->loaded.LoadedFilo, "");
}

// With origem 1 the dollar fields appear and eCusto is locked and taken out of the tab order.
TEST_F(ProductLoad, ImportedProductShowsTheDollarQuotes) {
    ProductRow p;
    p.origem = 1;
    insert(store("SIRFA"), p);
    store("SIRFA").exec(
        "INSERT INTO CALCULO (CODIGO, DOLA_NEGOCIADO, DOLA_DT_NEGOCIADO) VALUES "
        "(1000001, 5.2, DATE '2026-02-03')");
    open("SIRFA");
    load("1000001");
    EXPECT_TRUE(form->w["eDolar"].visible);
    EXPECT_EQ(text("eDolarNegociado"), "5,20");
    EXPECT_EQ(text("eDtDolarNegociado"), "03/02/2026");
    EXPECT_EQ(form->w["eCusto"].colour, colour::Locked);
    EXPECT_FALSE(form->w["eCusto"].tabStop);
}

// Under an override a load shows, sounds and repaints exactly what it would on the window,
// only there, and the window's own interaction sees none of it.
TEST_F(ProductLoad, UnderAnOverrideTheLoadShowsItsMessagesThereOnly) {
    insert(store("VARENS"), ProductRow{});
    struct Case {
        const char* name;
        std::function<void()> operation;
    };
    // Only 1000001 was inserted, so 1000002 takes the not-found path. The lambdas work on the
    // fixture's current form, so the same operation serves both runs.
    const Case cases[] = {
        {"a product found", [&] { load("1000001"); }},
        {"a code not found", [&] { load("1000002"); }},
        {"the purchases of every store",
         [&] {
             load("1000001");
             form->w.userClick("Button7");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each run starts from a newly opened workbench, and clearing afterwards drops whatever
        // opening it recorded, so only the operation is compared.
        open("VARENS");
        io.clear();
        c.operation();
        // A copy, because io is cleared before the second run.
        const ScriptedInteraction onTheWindow = io;
        // Without at least one message here, the comparison of texts below would pass on two empty
        // lists.
        ASSERT_FALSE(onTheWindow.shown.empty());

        open("VARENS");
        io.clear();
        ScriptedInteraction run;
        {
            // The inner block limits the override to the operation itself.
            InteractionOverride during(form->io, run);
            c.operation();
        }
        EXPECT_TRUE(io.shown.empty()) << io.texts().front();
        EXPECT_TRUE(io.beeps.empty());
        EXPECT_EQ(io.repaints, 0);
        EXPECT_EQ(run.texts(), onTheWindow.texts());
        EXPECT_EQ(run.beeps, onTheWindow.beeps);
        EXPECT_EQ(run.repaints, onTheWindow.repaints);
        // Rules out a match of zero with zero in the line above.
        EXPECT_GT(run.repaints, 0);
    }
}

}  // namespace
}  // namespace valtriq::test
