// What the save refuses, what it skips, what it keeps, and that one save is all or nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/ForwardingInteraction.h"
#include "persist/SaveCalculation.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::test {
namespace {

void save(Workbench& wb) {
    wb.w().dispatch([&] { persist::SaveCalculation(wb.f()); });
}

// A snapshot of everything a save may change, to see that nothing did.
std::string tables(Workbench& wb) {
    std::string s;
    for (const hostdb::MapRow& r :
         wb.db.rows("SELECT CODIGO, VARENS1, VARENS6, CUSTO_SAIDA, QUANT1, CAT FROM PRODUTOS "
                    "ORDER BY CODIGO"))
        s += r["CODIGO"].asText() + ":" + r["VARENS1"].asText() + "/" + r["VARENS6"].asText() +
             "/" + r["CUSTO_SAIDA"].asText() + "/" + r["QUANT1"].asText() + "/" +
             r["CAT"].asText() + ";";
    for (const hostdb::MapRow& r :
         wb.db.rows("SELECT CODIGO, PROMOCAO FROM TABELA ORDER BY CODIGO")) {
        s += 'T';
        s += r["CODIGO"].asText() + ":" + r["PROMOCAO"].asText() + ";";
    }
    return s + "C" + std::to_string(wb.count("FROM CALCULO"));
}

TEST(SaveRefusal, RefusedSavesShowTheirTextMoveTheFocusAndWriteNothing) {
    struct Case {
        const char* name;
        const char* code;
        const char* cost;  // of a cash price of 100,00: 100,00 leaves no margin
        bool right50000;
        bool rightNegative;
        const char* text;  // empty: the save goes through
        const char* focus;
    };
    const char* const table = "Usuário não tem permissão para calcular essa tabela";
    const char* const retired =
        "Código de tabela inexistentes....\rTabelas promocionais 70000 e 90000 não existem mais";
    const char* const loss = "Usuário não tem permissão para gravar cálculo com lucro negativo.";
    const Case cases[] = {
        {"50 000 code without the right", "5000001", "70,00", false, false, table, "eCodigo"},
        {"50 000 code with the right", "5000001", "70,00", true, false, "", "eCodigo"},
        {"60 000 code needs no right", "6000001", "70,00", false, false, "", "eCodigo"},
        {"retired 70 000 table", "7000000", "70,00", true, true, retired, "eCodigo"},
        {"retired 90 000 table", "9000000", "70,00", true, true, retired, "eCodigo"},
        {"70 000 code", "7000001", "70,00", true, false, "", "eCodigo"},
        {"zero margin", "1000001", "100,00", true, false, loss, "VlCalculado2"},
        {"negative margin", "1000001", "105,00", true, false, loss, "VlCalculado2"},
        {"negative margin with the right", "1000001", "105,00", true, true, "", "eCodigo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workbench wb;
        wb.seedProduct();
        wb.db.exec("INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (9000777, '90000')");
        wb.putProductOnForm();
        wb.w().setText("eCodigo", c.code);
        wb.w().setText("eCusto", c.cost);
        wb.state.PermissaoCalculo50000 = c.right50000;
        wb.state.PermissaoCalculoNegativo = c.rightNegative;
        const std::string before = tables(wb);
        wb.w().setFocus("eNF");
        save(wb);
        EXPECT_FALSE(wb.io.waitCursor);
        EXPECT_EQ(wb.w().focused(), c.focus);
        if (*c.text == '\0') {
            EXPECT_TRUE(wb.io.texts().empty());
            EXPECT_NE(tables(wb), before);
            continue;
        }
        ASSERT_EQ(wb.io.texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(wb.io.shown[0].message.buttons, MessageButtons::Ok);
        if (std::string(c.text) == retired) {
            EXPECT_EQ(wb.io.shown[0].message.caption, "Erro...... ");
        }
        EXPECT_EQ(tables(wb), before);
    }
}

// A price of 0 is never a sale price, whatever the user's rights: the save names the first
// price of the grid that is not above 0 and goes there.
TEST(SavePrices, EachOfTheSixPricesMustBeAboveZeroForEveryUser) {
    struct Case {
        const char* code;
        std::vector<std::pair<const char*, const char*>> typed;  // price field, text
        bool rightNegative;
        const char* price;  // caption named in the message
        const char* focus;
    };
    const Case cases[] = {
        {"1000001", {{"VlCalculado1", "0,00"}}, false, "A Vista", "VlCalculado1"},
        {"1000001", {{"VlCalculado1", "0,00"}}, true, "A Vista", "VlCalculado1"},
        {"1000001", {{"VlCalculado2", "-0,01"}}, true, "30 dias", "VlCalculado2"},
        {"1000001", {{"VlCalculado3", "0,00"}}, false, "30 60 dias", "VlCalculado3"},
        {"1000001", {{"VlCalculado4", "abc"}}, true, "30 60 90 dias", "VlCalculado4"},
        {"1000001", {{"VlBalcao5", "0,00"}}, true, "Balcão I", "VlBalcao5"},
        {"1000001", {{"VlBalcao6", "-3,00"}}, true, "Balcão I I", "VlBalcao6"},
        {"1000001",
         {{"VlBalcao6", "0,00"}, {"VlCalculado4", "0,00"}},
         true,
         "30 60 90 dias",
         "VlCalculado4"},
        // A promotional code saved as itself is held to its own six prices.
        {"5000001", {{"VlBalcao5", "0,00"}}, true, "Balcão I", "VlBalcao5"},
        {"7000001", {{"VlCalculado1", "0,00"}}, false, "A Vista", "VlCalculado1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.typed.front().first + " " +
                     c.typed.front().second + (c.rightNegative ? " with" : " without") +
                     " the right to a loss");
        Workbench wb;
        wb.seedProduct();
        wb.putProductOnForm();
        wb.w().setText("eCodigo", c.code);
        for (const auto& [field, text] : c.typed) wb.w().setText(field, text);
        wb.state.PermissaoCalculoNegativo = c.rightNegative;
        const std::string before = everyRow(wb.db);
        wb.w().setFocus("eNF");
        save(wb);
        ASSERT_EQ(wb.io.texts(), std::vector<std::string>{std::string("O preço ") + c.price +
                                                          " deve ser maior que zero."});
        EXPECT_EQ(wb.io.shown[0].message.buttons, MessageButtons::Ok);
        EXPECT_EQ(wb.w().focused(), c.focus);
        EXPECT_FALSE(wb.io.waitCursor);
        EXPECT_TRUE(wb.io.beeps.empty());
        EXPECT_EQ(everyRow(wb.db), before);
    }
}

// The buyer's typo: a cash price that is no price, typed and left with Enter, then F5. The
// calculation gives no price a margin of 0; the save writes nothing, for a user who may
// save a loss too.
TEST(SavePrices, ACashPriceTypedAsNoPriceIsRefusedAfterTheCalculation) {
    const char* const typed[] = {"0", "-0", "abc", "'", "0,00", " "};
    for (const char* text : typed) {
        for (const bool rightNegative : {false, true}) {
            SCOPED_TRACE(std::string("'") + text + "'" + (rightNegative ? " with" : " without") +
                         " the right to a loss");
            Workbench wb("VARENS", Behaviour::Whole);
            wb.seedProduct();
            wb.db.exec(
                "UPDATE PRODUTOS SET VARENS1 = 100, VARENS2 = 103, VARENS3 = 106, VARENS4 = 109, "
                "VARENS5 = 112, VARENS6 = 118, CALC_AUTO = 'SIM' WHERE CODIGO = 1000001");
            wb.state.PermissaoCalculoNegativo = rightNegative;
            Window& w = wb.w();
            w.setVisible("btGravar", true);
            w.userText("eCodigo", "1000001");
            w.userKey("eCodigo", Key::of(Key::Enter));
            ASSERT_EQ(w.text("lblCodigo"), "1000001 ");
            ASSERT_GT(w.number("eLucro"), 0);
            const std::string before = everyRow(wb.db);

            w.userFocus("VlCalculado1");
            w.userText("VlCalculado1", text);
            // The field refuses a text that is no number from a person ("abc", "-0"); put
            // there another way, the save must still refuse it.
            if (w.text("VlCalculado1") != text) w.setText("VlCalculado1", text);
            w.userKey("VlCalculado1", Key::of(Key::Enter));
            EXPECT_EQ(w.number("eLucro"), 0);  // not the margin of the price before
            wb.io.clear();
            w.userKey(w.focused(), Key::of(Key::F5));

            EXPECT_EQ(wb.io.texts(),
                      std::vector<std::string>{"O preço A Vista deve ser maior que zero."});
            EXPECT_EQ(w.focused(), "VlCalculado1");
            EXPECT_FALSE(wb.io.waitCursor);
            EXPECT_TRUE(wb.io.beeps.empty());
            EXPECT_EQ(everyRow(wb.db), before);
        }
    }
}

// The profit check looks at the margin of the cash price and cost being written, not at
// the margin field, which a stopped calculation may have left behind.
TEST(SaveProfitCheck, TheMarginIsThatOfThePricesBeingSaved) {
    struct Case {
        const char* shownMargin;  // eLucro
        const char* cost;         // of a cash price of 100,00
        bool rightNegative;
        bool saved;
        double lucro;  // of the record written
    };
    const Case cases[] = {
        {"30,00", "100,00", false, false, 0}, {"30,00", "120,00", false, false, 0},
        {"-5,00", "70,00", false, true, 30},  {"0,00", "99,99", false, true, 0.01},
        {"30,00", "120,00", true, true, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("shown ") + c.shownMargin + ", cost " + c.cost);
        Workbench wb;
        wb.seedProduct();
        wb.putProductOnForm();
        wb.w().setText("eLucro", c.shownMargin);
        wb.w().setText("eCusto", c.cost);
        wb.state.PermissaoCalculoNegativo = c.rightNegative;
        const std::string before = everyRow(wb.db);
        save(wb);
        if (!c.saved) {
            EXPECT_EQ(wb.io.texts(),
                      std::vector<std::string>{
                          "Usuário não tem permissão para gravar cálculo com lucro negativo."});
            EXPECT_EQ(wb.w().focused(), "VlCalculado2");
            EXPECT_EQ(everyRow(wb.db), before);
            continue;
        }
        EXPECT_TRUE(wb.io.texts().empty());
        EXPECT_EQ(std::llround(wb.value("CALCULO", "LUCRO", 1000001).asDouble() * 100),
                  std::llround(c.lucro * 100));
    }
}

// Everything a message box shows, in order.
std::vector<std::string> boxes(const ScriptedInteraction& io) {
    std::vector<std::string> r;
    for (const ScriptedInteraction::Shown& s : io.shown)
        r.push_back(s.message.caption + "|" + s.message.text + "|" +
                    std::to_string(static_cast<int>(s.message.buttons)) + "|" +
                    std::to_string(static_cast<int>(s.message.icon)));
    return r;
}

// Under an override a save shows and sounds what it would on the window, only there, and
// writes what it would.
TEST(SaveUnderOverride, TheSaveShowsItsBoxesAndSoundThereOnly) {
    struct Case {
        const char* name;
        const char* code;
        const char* cost;
        const char* cash;
    };
    const Case cases[] = {
        {"saved", "1000001", "70,00", "100,00"},
        {"refused for its margin", "1000001", "100,00", "100,00"},
        {"refused for its price", "1000001", "70,00", "0,00"},
        {"refused for a retired table", "9000000", "70,00", "100,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = [&](Workbench& wb, Interaction* replacement) {
            wb.seedProduct();
            wb.putProductOnForm();
            wb.w().setText("eCodigo", c.code);
            wb.w().setText("eCusto", c.cost);
            wb.w().setText("VlCalculado1", c.cash);
            wb.io.clear();
            if (!replacement) return save(wb);
            InteractionOverride during(wb.f().io, *replacement);
            save(wb);
        };
        Workbench onTheWindow;
        run(onTheWindow, nullptr);
        ASSERT_FALSE(onTheWindow.io.shown.empty() && onTheWindow.io.beeps.empty());

        Workbench wb;
        ScriptedInteraction collected;
        run(wb, &collected);
        EXPECT_TRUE(wb.io.shown.empty()) << wb.io.texts().front();
        EXPECT_TRUE(wb.io.beeps.empty());
        EXPECT_EQ(boxes(collected), boxes(onTheWindow.io));
        EXPECT_EQ(collected.beeps, onTheWindow.io.beeps);
        EXPECT_FALSE(collected.waitCursor);
        EXPECT_EQ(tables(wb), tables(onTheWindow));
    }
}

TEST(SaveRefusal, ADisabledSaveButtonEndsTheSaveSilently) {
    Workbench wb;
    wb.seedProduct();
    wb.putProductOnForm();
    wb.w().setEnabled("btGravar", false);
    const std::string before = tables(wb);
    save(wb);
    EXPECT_TRUE(wb.io.texts().empty());
    EXPECT_EQ(tables(wb), before);
}

// A code text that is not seven characters skips its table and shows "0" in its label;
// a seven-character text that is no number writes nothing at all (no row of code 0).
TEST(SaveMissingCodes, MissingOrBrokenCodesWriteNoPromotionalRow) {
    Workbench wb;
    wb.seedProduct();
    wb.db.exec("INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1) VALUES (0, 0, 1)");
    wb.putProductOnForm();
    LoadedProduct& l = wb.f().loaded;
    l.Cod50 = "500001";   // six characters: skipped, and with it the 80 000 code
    l.Cod60 = "";         // none
    l.Cod70 = "70000AB";  // seven characters, no number
    l.Cod90 = "9000001";
    save(wb);

    EXPECT_EQ(wb.w().text("Label84"), "0");
    EXPECT_EQ(wb.w().text("Label90"), "0");
    EXPECT_EQ(wb.w().text("Label106"), "0000000");  // seven characters: left alone
    EXPECT_EQ(wb.w().text("Label121"), "0000000");
    for (long long untouched : {5000001LL, 6000001LL, 7000001LL, 8000001LL})
        EXPECT_TRUE(wb.value("PRODUTOS", "VARENS1", untouched).isNull()) << untouched;
    EXPECT_EQ(wb.value("PRODUTOS", "VARENS1", 0).asDouble(), 1);
    EXPECT_EQ(wb.count("FROM CALCULO WHERE CODIGO IN (0, 5000001, 6000001, 7000001, 8000001)"), 0);
    EXPECT_EQ(wb.count("FROM TABELA"), 0);
    EXPECT_EQ(wb.value("PRODUTOS", "VARENS1", 9000001).asDouble(), 100);
    EXPECT_EQ(wb.value("PRODUTOS", "VARENS1", 1000001).asDouble(), 100);
}

TEST(SaveMissingCodes, A50000CodeWithoutAn80000CodeWritesOnlyThe50000Rows) {
    Workbench wb;
    wb.seedProduct();
    wb.db.exec("INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1) VALUES (0, 0, 1)");
    wb.putProductOnForm();
    wb.f().loaded.Cod80 = "";
    save(wb);
    EXPECT_EQ(wb.value("PRODUTOS", "VARENS1", 5000001).asDouble(), 90.21);
    EXPECT_TRUE(wb.value("PRODUTOS", "VARENS1", 8000001).isNull());
    EXPECT_EQ(wb.value("PRODUTOS", "VARENS1", 0).asDouble(), 1);
    EXPECT_EQ(wb.count("FROM CALCULO WHERE CODIGO IN (0, 8000001)"), 0);
}

TEST(SaveTable90000, LTM1KeepsIts90000RowsEveryOtherStoreLosesThem) {
    struct Case {
        const char* store;
        long long rows90000;
    };
    for (const Case& c : {Case{"LTM-1", 2}, Case{"VARENS", 0}, Case{"SIRFA", 0}}) {
        SCOPED_TRACE(c.store);
        Workbench wb(c.store);
        wb.seedProduct();
        wb.db.exec(
            "INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (9000777, '90000');"
            "INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (9000778, '90000');"
            "INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (123, 'NULO');");
        wb.putProductOnForm();
        save(wb);
        EXPECT_EQ(wb.count("FROM TABELA WHERE PROMOCAO = '90000'"), c.rows90000);
        EXPECT_EQ(wb.count("FROM TABELA WHERE PROMOCAO = 'NULO'"), 0);
    }
}

// 6000001 is not written by this save (no 60 000 code on the form), so its CAT shows what
// UpdateCat did for the whole reference code.
TEST(SaveCat, AChangedCatIsWrittenForTheReferenceCodeAndZeroBecomes100) {
    struct Case {
        const char* eCAT;
        double loadedCat;
        double catOfOtherCode;
    };
    const Case cases[] = {{"90,00", 100, 90}, {"0,00", 80, 100}, {"80,00", 80, 55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eCAT);
        Workbench wb;
        wb.seedProduct();
        wb.db.exec("UPDATE PRODUTOS SET CAT = 55 WHERE CODIGO = 6000001");
        wb.putProductOnForm();
        wb.f().loaded.Cod60 = "";
        wb.f().loaded.LoadedCat = c.loadedCat;
        wb.w().setText("eCAT", c.eCAT);
        save(wb);
        EXPECT_EQ(wb.value("PRODUTOS", "CAT", 6000001).asDouble(), c.catOfOtherCode);
    }
}

// A trigger refuses the 70 000 code, after the product, its 50 000, 80 000 and 60 000
// codes were written: the whole save is undone and the window is usable again.
TEST(SaveAllOrNothing, ADatabaseErrorHalfWayLeavesEveryRowAsItWas) {
    Workbench wb;
    wb.seedProduct();
    wb.db.exec(
        "UPDATE PRODUTOS SET CAT = 80;"
        "CREATE EXCEPTION E_RECUSADO 'codigo recusado pela loja';"
        // As the store's schema grants its objects to every login, the buyer's among them.
        "GRANT USAGE ON EXCEPTION E_RECUSADO TO PUBLIC;"
        "SET TERM ^ ;"
        "CREATE TRIGGER T_RECUSA FOR PRODUTOS BEFORE UPDATE AS BEGIN "
        "IF (NEW.CODIGO = 7000001 AND NEW.VARENS1 IS DISTINCT FROM OLD.VARENS1 AND EXISTS (SELECT "
        "1 FROM N_COMPRAS WHERE PRODUTO = -1)) "
        "THEN EXCEPTION E_RECUSADO; END^"
        "SET TERM ; ^"
        "INSERT INTO N_COMPRAS (PRODUTO) VALUES (-1);"
        "INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (9000777, '90000');");
    wb.putProductOnForm();
    wb.f().loaded.LoadedCat = 80;  // UpdateCat runs first
    const std::string before = tables(wb);
    wb.w().setFocus("VlCalculado1");
    wb.w().userKey("VlCalculado1", Key::of(Key::F5));

    EXPECT_EQ(tables(wb), before);
    EXPECT_EQ(wb.count("FROM CALCULO"), 0);
    ASSERT_EQ(wb.io.shown.size(), 1u);
    EXPECT_NE(wb.io.shown[0].message.text.find("codigo recusado pela loja"), std::string::npos);
    EXPECT_NE(wb.io.shown[0].message.text.find("Para mais informações"), std::string::npos);
    EXPECT_FALSE(wb.io.waitCursor);
    EXPECT_FALSE(wb.w()["Panel1"].visible);
    EXPECT_TRUE(wb.io.beeps.empty());

    // The connection is usable: once the store accepts the code, the next save goes through.
    wb.db.exec("DELETE FROM N_COMPRAS");
    wb.io.clear();
    wb.w().userKey("VlCalculado1", Key::of(Key::F5));
    EXPECT_TRUE(wb.io.texts().empty());
    EXPECT_EQ(wb.value("PRODUTOS", "VARENS1", 7000001).asDouble(), 93);
}

// Another buyer is changing an observation while the save runs: the save does not write
// over it; it gives up as a whole, and once the change is in, the next save keeps it.
TEST(SaveObservation, AnObservationBeingChangedElsewhereIsNeverWrittenOver) {
    Workbench wb;
    wb.seedProduct();
    wb.putProductOnForm();
    hostdb::Connection other;
    other.setDatabaseName(wb.db.path());
    other.open();
    hostdb::Transaction tr(other);
    hostdb::Query q(other, tr);
    tr.start();
    q.setSql("UPDATE PRODUTOS SET OBS = 'pedido especial' WHERE CODIGO = 6000001");
    q.execute();

    const std::string before = tables(wb);
    save(wb);
    EXPECT_EQ(tables(wb), before);
    ASSERT_EQ(wb.io.shown.size(), 1u);  // the error handler's box
    EXPECT_FALSE(wb.io.waitCursor);

    tr.commit();
    wb.io.clear();
    wb.putProductOnForm();
    save(wb);
    EXPECT_TRUE(wb.io.texts().empty());
    EXPECT_EQ(wb.value("PRODUTOS", "OBS", 6000001).asText(), "pedido especial");
    EXPECT_EQ(wb.value("PRODUTOS", "VARENS1", 6000001).asDouble(), 92.07);
}

TEST(SaveKeys, F5SavesOnlyWithTheRightAReadyCalculationAndAVisibleButton) {
    struct Case {
        const char* name;
        bool right, ready, visible;
        bool saves;
    };
    const Case cases[] = {{"all set", true, true, true, true},
                          {"no right", false, true, true, false},
                          {"not ready", true, false, true, false},
                          {"button hidden", true, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workbench wb;
        wb.seedProduct();
        wb.putProductOnForm();
        wb.state.PermissaoCalculo = c.right;
        wb.state.BatchSaving = true;
        wb.f().flags.CalculationReady = c.ready;
        wb.w().setVisible("btGravar", c.visible);
        wb.w().userKey("eNF", Key::of(Key::F5));
        EXPECT_FALSE(wb.state.BatchSaving);
        EXPECT_EQ(wb.count("FROM CALCULO"), c.saves ? 6 : 0);
    }
}

TEST(SaveKeys, TheSaveButtonClearsTheBatchFileAndSaves) {
    Workbench wb;
    wb.seedProduct();
    wb.putProductOnForm();
    wb.state.BatchSaving = true;
    wb.state.BatchFile = "lista.xml";
    wb.w().userClick("btGravar");
    EXPECT_EQ(wb.value("CALCULO", "CALCULO_LOTE", 1000001).asText(), "");
    EXPECT_EQ(wb.value("CALCULO", "ARQUIVO", 1000001).asText(), "");
    EXPECT_TRUE(wb.state.BatchFile.empty());
}

TEST(SaveKeys, BackspaceStepsBackOnceAndEscReturnsToTheCode) {
    Workbench wb;
    Window& w = wb.w();
    w.setFocus("ePedido");
    w.userKey("ePedido", Key::of(Key::Backspace));
    EXPECT_EQ(w.focused(), "eNF");
    EXPECT_EQ(w.text("ePedido"), "0,00");  // the key moved the focus, it edited nothing
    w.userKey("eNF", Key::of(Key::Esc));
    EXPECT_EQ(w.focused(), "eCodigo");
    w.userKey("ePromoComissao", Key::of(Key::Enter));
    EXPECT_EQ(w.focused(), "eQuantMaxima");
    w.userKey("eQuantMaxima", Key::of(Key::F6));  // "Repetir (F6)" has no action
    EXPECT_EQ(w.focused(), "eQuantMaxima");
    EXPECT_TRUE(wb.io.shown.empty());
}

TEST(SaveBatch, ABatchSaveMarksTheRecordAndWritesThe50000Row) {
    Workbench wb;
    wb.seedProduct();
    wb.putProductOnForm();
    wb.state.BatchRunning = true;
    wb.state.BatchSaving = true;
    wb.state.BatchAutomatico = true;
    wb.state.BatchFile = "c:\\ListaCalculo\\lista.xml";
    wb.w().setItemIndex("eAutomatico", 1);  // NAO: the batch's flag still writes 70 000
    save(wb);
    EXPECT_EQ(wb.value("CALCULO", "CALCULO_LOTE", 5000001).asText(), "S");
    EXPECT_EQ(wb.value("CALCULO", "ARQUIVO", 5000001).asText(), "c:\\ListaCalculo\\lista.xml");
    EXPECT_EQ(wb.value("TABELA", "PROMOCAO", 5000001).asText(), "50000");
    EXPECT_EQ(wb.value("TABELA", "QUANT4", 5000001).asInteger(), 3);
    EXPECT_EQ(wb.value("TABELA", "PROMOCAO", 7000001).asText(), "70000");
    EXPECT_TRUE(wb.io.beeps.empty());  // no sound while a batch runs
}

TEST(SaveCofins, TheOutputCofinsIsRoundedOnItsSizeKeepingTheSign) {
    struct Case {
        const char* field;
        double stored;
    };
    const Case cases[] = {
        {"-3,0000", -3.0}, {"-0,0001", -0.0001}, {"1,2345", 1.2345}, {"0,0000", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Workbench wb;
        wb.seedProduct();
        wb.putProductOnForm();
        wb.w().setText("vCofins_Saida", c.field);
        save(wb);
        EXPECT_EQ(std::llround(wb.value("CALCULO", "COFINS_SAIDA", 1000001).asDouble() * 10000),
                  std::llround(c.stored * 10000));
    }
}

TEST(SaveStore, AnEmptyStoreTextSavesThenMovesTheConnectionToVarens) {
    Workbench wb("");
    FixtureDatabase elsewhere(Schema::Store);
    elsewhere.exec("INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA) VALUES (1000001, 1000001)");
    wb.seedProduct();
    wb.putProductOnForm();
    wb.f().Repoint(elsewhere.path());
    save(wb);
    // The writes went to the database the connection pointed at ...
    EXPECT_EQ(elsewhere.scalar("SELECT VARENS1 FROM PRODUTOS WHERE CODIGO = 1000001").asDouble(),
              100);
    EXPECT_EQ(wb.value("PRODUTOS", "VARENS1", 1000001).asDouble(), 90);
    // ... and afterwards the connection is on the main store's database.
    EXPECT_EQ(wb.f().AIBQZV.databaseName(), wb.db.path());
    EXPECT_TRUE(wb.f().AIBQZV.connected());
    EXPECT_EQ(wb.w()["Panel1"].text, "Final de Gravação");
}

}  // namespace
}  // namespace valtriq::test
