// The list window's commands that read or write the store: a row added by its code, and
// "Tirar Tabela", on a real store database.

#include <gtest/gtest.h>

#include "tests/batch/ListWindowFixture.h"

namespace valtriq::batch {
namespace {

using test::listRow;

// Drives the batch list window through simulated keys, clicks and focus changes, then checks the
// rows in memory and the codes left in TABELA. SetUp seeds two product families before it builds
// the window, and w points into lote, so it is valid only while lote lives. fx is declared first
// and so outlives the window, which refers to its form. Menu choices and answers are queued in
// fx.io before the click that asks for them.
struct ListWindowOnAStore : ::testing::Test {
    test::ListWindowFixture fx;
    std::unique_ptr<TFrmLote> lote;
    Window* w = nullptr;

    void SetUp() override {
        fx.seedFamily(1000001, "GUIDAO");
        fx.seedFamily(1000002, "SELIM");
        // Leaves one product without a type, to show how a null part appears in the name put
        // together for the list.
        fx.store.exec("UPDATE PRODUTOS SET TIPO = NULL WHERE CODIGO = 1000002");
        lote = std::make_unique<TFrmLote>(*fx.form);
        // Differs from the CurrentStore set in a later test, so the two store names cannot be
        // mistaken for each other.
        lote->BatchStore = "DORVALE";
        w = &lote->w;
    }
    // Sends one key event per character, so the field's key filter and its selection take part,
    // which setText would not show.
    void typeCode(const std::string& keys) {
        for (char c : keys) w->userKey("eCodigo", Key::character(std::string(1, c)));
    }
    std::vector<long long> tableCodes() {
        std::vector<long long> r;
        for (const auto& row : fx.store.rows("SELECT CODIGO FROM TABELA ORDER BY CODIGO"))
            r.push_back(row.field("CODIGO").asInteger());
        return r;
    }
};

TEST_F(ListWindowOnAStore, ATypedCodeAddsItsProductAndLeavesTheFieldReadyForTheNext) {
    // The percentage in eValor is taken over by the typed row and is checked below as Perc 7.
    w->userText("eValor", "7");
    w->userClick("Button8");
    EXPECT_TRUE((*w)["Panel2"].visible);
    EXPECT_EQ(w->focused(), "eCodigo");
    w->setText("eCodigo", "");
    typeCode("10a0-0001");  // only digits reach the field
    EXPECT_EQ(w->text("eCodigo"), "1000001");
    w->userKey("eCodigo", Key::of(Key::Enter));

    ASSERT_EQ(lote->csDados.size(), 1u);
    const BatchList& l = lote->csDados;
    EXPECT_EQ(l.integer(0, Field::Codigo), 1000001);
    // Name, type and colour are joined with blanks between them.
    EXPECT_EQ(l.text(0, Field::Produto), "GUIDAO ARO 26 PRETO");
    // 80 is the value seedFamily stores in the column VARENS2.
    EXPECT_EQ(l.number(0, Field::Valor), 80.0);
    EXPECT_EQ(l.integer(0, Field::Perc), 7);
    EXPECT_EQ(l.text(0, Field::Empresa), "DORVALE");
    EXPECT_EQ(l.text(0, Field::ABC), "-");
    EXPECT_EQ(l.text(0, Field::Obs), "-");
    EXPECT_TRUE(l.isNull(0, Field::NovoPreco2));  // a typed row takes no new price
    EXPECT_EQ(w->focused(), "eCodigo");
    EXPECT_TRUE((*w)["eCodigo"].allSelected);
    EXPECT_TRUE((*w)["btCalcular"].enabled);
    EXPECT_TRUE(lote->CalculatePrices);
    EXPECT_EQ(w->text("eQtd"), "Qtd.: 1");

    typeCode("1000002");  // typed over the selection
    w->userKey("eCodigo", Key::of(Key::Enter));
    ASSERT_EQ(lote->csDados.size(), 2u);
    // The null type leaves its place empty but keeps both blanks, hence two in a row.
    EXPECT_EQ(lote->csDados.text(1, Field::Produto), "SELIM  PRETO");
    EXPECT_EQ(lote->grid.currentRow(), 1);
}

TEST_F(ListWindowOnAStore, AnUnknownCodeSaysSoAndChangesNothing) {
    // The button and, below, the flag are switched off first, because a code that is found
    // switches both on; an unknown one must leave them off.
    w->setEnabled("btCalcular", false);
    w->userClick("Button8");
    w->setText("eCodigo", "");
    typeCode("4999999");
    lote->CalculatePrices = false;
    w->userKey("eCodigo", Key::of(Key::Enter));
    EXPECT_EQ(fx.io.texts(), std::vector<std::string>{"Código não encontrado"});
    EXPECT_TRUE(lote->csDados.empty());
    // The rejected code stays selected, so the next one can be typed straight over it.
    EXPECT_TRUE((*w)["eCodigo"].allSelected);
    EXPECT_FALSE(lote->CalculatePrices);
    EXPECT_FALSE((*w)["btCalcular"].enabled);
}

TEST_F(ListWindowOnAStore, ThePanelHidesOnEscOnItsButtonAndWhenTheGridTakesTheFocus) {
    // Each way starts from a panel opened anew, so none can pass because an earlier one had
    // already hidden it.
    const std::function<void()> ways[] = {
        [&] { w->userKey("eCodigo", Key::of(Key::Esc)); },
        [&] { w->userClick("Button9"); },
        [&] { w->userFocus("DBGrid1"); },
    };
    for (const auto& hide : ways) {
        w->userClick("Button8");
        ASSERT_TRUE((*w)["Panel2"].visible);
        hide();
        EXPECT_FALSE((*w)["Panel2"].visible);
    }
    EXPECT_EQ(w->modalResult(), Answer::None);  // Esc hid the panel, not the window
}

TEST_F(ListWindowOnAStore, TirarTabelaTakesEachListedFamilyOutOfTheChosenTables) {
    struct Case {
        int entry;
        const char* name;
        std::vector<long long> left;
    };
    // The entry is the position in the menu, where 0 is TODAS. Entry 2 takes out 6000001, which is
    // 6 * 1000000 + 1000001 % 1000000. The second case starts from what the first left and removes
    // the family's other table codes, but keeps the normal product 1000001.
    const Case cases[] = {
        {2,
         "60.000",
         {1000001, 1000002, 5000001, 5000002, 6000002, 7000001, 7000002, 8000001, 8000002, 9000001,
          9000002}},
        {0, "TODAS", {1000001, 1000002, 5000002, 6000002, 7000002, 8000002, 9000002}},
    };
    fx.state.CurrentStore = "KELDRAIN";
    lote->AppendRow(listRow(1000001));
    for (const Case& c : cases) {
        // Clears the record of the previous case, since the menus and messages are counted for
        // each case below.
        fx.io.clear();
        fx.io.queueMenuChoice(c.entry);
        fx.io.queueAnswer(Answer::Yes);
        w->userClick("btnPromo");
        EXPECT_EQ(tableCodes(), c.left) << c.name;
        ASSERT_EQ(fx.io.menusShown.size(), 1u);
        EXPECT_EQ(fx.io.menusShown[0].menu.anchor, "btnPromo");
        EXPECT_EQ(
            fx.io.menusShown[0].menu.items,
            (std::vector<std::string>{"TODAS", "50.000", "60.000", "70.000", "80.000", "90.000"}));
        ASSERT_EQ(fx.io.shown.size(), 2u);
        EXPECT_EQ(fx.io.shown[0].message.text, "Deseja remover estes produtos da tabela " +
                                                   std::string(c.name) + " na empresa KELDRAIN?");
        EXPECT_EQ(fx.io.shown[0].message.caption, "Confirmação");
        EXPECT_EQ(fx.io.shown[0].message.defaultAnswer, Answer::No);
        // The count stays 1 for TODAS too, although several codes of the family are deleted.
        EXPECT_EQ(fx.io.shown[1].message.text,
                  "1 produtos foram removidos da tabela " + std::string(c.name));
    }
}

TEST_F(ListWindowOnAStore, TheCountIsOfListRowsAndNoOrADismissedMenuRemoveNothing) {
    const std::vector<long long> all = tableCodes();
    lote->AppendRow(listRow(1000001));
    lote->AppendRow(listRow(1000001));  // the same family twice
    lote->AppendRow(listRow(3000009));  // a family with no table rows

    // No choice stands for a dismissed menu, which must end the command before its question.
    fx.io.queueMenuChoice(std::nullopt);
    w->userClick("btnPromo");
    fx.io.queueMenuChoice(5);
    fx.io.queueAnswer(Answer::No);
    w->userClick("btnPromo");
    EXPECT_EQ(tableCodes(), all);
    EXPECT_EQ(fx.io.texts().size(), 1u);  // only the question

    fx.io.clear();
    fx.io.queueMenuChoice(5);
    fx.io.queueAnswer(Answer::Yes);
    w->userClick("btnPromo");
    // All three list rows count, though the only code to delete is 9000001: one row repeats its
    // family and one has no codes in TABELA.
    EXPECT_EQ(fx.io.texts().back(), "3 produtos foram removidos da tabela 90.000");
    EXPECT_EQ(fx.store.scalar("SELECT COUNT(*) FROM TABELA WHERE CODIGO = 9000001").asInteger(), 0);
}

TEST_F(ListWindowOnAStore, AnEmptyListAsksNoDatabaseAndAFailureStopsWithItsMessage) {
    fx.form->AIBQZV.close();  // the store cannot be reached
    fx.io.queueMenuChoice(1);
    fx.io.queueAnswer(Answer::Yes);
    w->userClick("btnPromo");
    // With no rows the question is still asked, but the closed database is not needed and no
    // failure is reported.
    EXPECT_EQ(fx.io.texts().back(), "Nenhum produto para ser removido da tabela 50.000");

    lote->AppendRow(listRow(1000001));
    lote->AppendRow(listRow(1000002));
    fx.io.clear();
    fx.io.queueMenuChoice(1);
    fx.io.queueAnswer(Answer::Yes);
    w->userClick("btnPromo");
    EXPECT_EQ(fx.io.texts().back(),
              "Ocorreu algum erro ao tenter remover os produtos da tabela 50.000");
    // One question and one failure message for two listed rows: the command stops at the first
    // failure and does not report each row.
    EXPECT_EQ(fx.io.texts().size(), 2u);
}

}  // namespace
}  // namespace valtriq::batch
