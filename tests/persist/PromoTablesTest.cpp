// The promotional-table strip on a real store database: ticking a box puts the code into
// Tabela, clearing it takes it out, the 80 000 table follows the 50 000 one by its price.

#include <gtest/gtest.h>

#include "controls/Principal.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::test {
namespace {

// Gives each test a fresh database and a strip that is ready to click, with just the save's
// handlers bound. All five labels carry a code, but only 5000001, 6000001 and 8000001 have a row
// in PRODUTOS; a test that needs 7000001 there must insert it.
class Strip : public ::testing::Test {
  protected:
    void SetUp() override {
        // The 5000001 row has different prices (10 to 13) and quantities (1 to 4), so a test can
        // see which column each value in TABELA came from.
        wb.db.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VARENS3, "
            "VARENS4, QUANT1, QUANT2, QUANT3, QUANT4) VALUES "
            "(5000001, 1000001, 10, 11, 12, 13, 1, 2, 3, 4);"
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1) VALUES "
            "(6000001, 1000001, 9);"
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1) VALUES "
            "(8000001, 1000001, 12);");
        Window& w = wb.w();
        w.setText("lblCodigo", "1000001 ");
        const std::pair<const char*, const char*> labels[] = {{"Label84", "5000001"},
                                                              {"Label90", "6000001"},
                                                              {"Label106", "7000001"},
                                                              {"Label118", "8000001"},
                                                              {"Label121", "9000001"}};
        for (const auto& [l, code] : labels) w.setText(l, code);
        wb.f().EnablePromoTables();
        // With the 80 000 price above the 50 000 price, ticking cb50000 brings the 80 000 code
        // along unless a test sets other prices.
        price("10,00", "12,00");
    }
    // The price rule goes by these two fields and not by the rows in PRODUTOS: tests change the
    // outcome here while the rows keep 10 and 12.
    void price(const char* vlr50, const char* vlr80) {
        wb.w().setText("eVlr50", vlr50);
        wb.w().setText("eVlr80", vlr80);
    }
    // A person's click: the mouse press arms the strip, the click toggles the box.
    void click(const char* box) {
        // The press has to come first. A box that changes while PromoTablesReady is false writes
        // nothing, and the press is what raises that flag.
        wb.w().userMouseDown(box);
        wb.w().userClick(box);
    }
    bool inTabela(long long code) {
        // Exactly one row is required, so a duplicate would count as a failure too.
        return wb.count("FROM TABELA WHERE CODIGO = " + std::to_string(code)) == 1;
    }
    Workbench wb;
};

TEST_F(Strip, Ticking50000InsertsTheCodeWithItsOwnPricesAndThe80000Code) {
    click("cb50000");
    EXPECT_EQ(wb.value("TABELA", "PROMOCAO", 5000001).asText(), "50000");
    // The selected store is VARENS, so this column does not simply repeat the selection.
    EXPECT_EQ(wb.value("TABELA", "LOJA", 5000001).asText(), "GALMIRO");
    EXPECT_EQ(wb.value("TABELA", "CODREF", 5000001).asInteger(), 1000001);
    // VALOR4 and QUANT3 match VARENS4 and QUANT3 of the 5000001 row, so the tick copies the code's
    // own figures from PRODUTOS.
    EXPECT_EQ(wb.value("TABELA", "VALOR4", 5000001).asDouble(), 13);
    EXPECT_EQ(wb.value("TABELA", "QUANT3", 5000001).asInteger(), 3);
    EXPECT_EQ(wb.value("TABELA", "PROMOCAO", 8000001).asText(), "80000");
    const Window& w = wb.w();
    EXPECT_TRUE(w.checked("cb80000"));
    // Ticked but disabled: while the 80 000 code follows the 50 000 one, the user cannot clear it
    // separately.
    EXPECT_FALSE(w["cb80000"].enabled);
    for (const char* f : {"eVlr50", "eQde501", "eQde502", "eQde503", "Label84", "eVlr80", "eQde80"})
        EXPECT_TRUE(w[f].enabled) << f;
    EXPECT_FALSE(w["Panel1"].visible);
}

TEST_F(Strip, The80000PriceRuleComparesToTheCent) {
    struct Case {
        const char* vlr50;
        const char* vlr80;
        bool with80000;
    };
    // The 80 000 code joins when its price is at least the 50 000 price after rounding to cents.
    // So 10,004 counts as 10,00 and passes as equal, while 10,01 against 10,00 is one cent too
    // high.
    const Case cases[] = {{"10,00", "12,00", true},
                          {"12,00", "10,00", false},
                          {"10,004", "10,00", true},
                          {"10,01", "10,00", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vlr50) + " / " + c.vlr80);
        wb.db.exec("DELETE FROM TABELA");
        // Deleting the rows does not untick the boxes. If cb50000 stayed ticked from the previous
        // case, the next click would clear it instead of ticking it.
        wb.w().modify("cb50000", [](Control& b) { b.checked = false; });
        wb.w().modify("cb80000", [](Control& b) { b.checked = false; });
        price(c.vlr50, c.vlr80);
        click("cb50000");
        EXPECT_TRUE(inTabela(5000001));
        EXPECT_EQ(inTabela(8000001), c.with80000);
        EXPECT_EQ(wb.w().checked("cb80000"), c.with80000);
    }
}

TEST_F(Strip, An80000PriceBelowThe50000PriceIsRefusedAndRemoved) {
    price("12,00", "10,00");
    click("cb50000");
    // The price rule kept the 80 000 code out, so its box stays open to a click of its own, which
    // the test makes next.
    ASSERT_TRUE(wb.w()["cb80000"].enabled);
    // Inserted by hand so that the refusal has a row to delete; without it the later check for
    // absence would prove nothing.
    wb.db.exec("INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (8000001, '80000')");
    click("cb80000");
    EXPECT_EQ(wb.io.texts(), std::vector<std::string>{
                                 "O valor da 80.000 não pode ser inferior ao valor da 50.000"});
    EXPECT_EQ(wb.io.shown[0].message.icon, MessageIcon::Error);
    EXPECT_FALSE(wb.w().checked("cb80000"));
    EXPECT_FALSE(wb.w()["cb80000"].enabled);
    EXPECT_FALSE(inTabela(8000001));
    EXPECT_TRUE(inTabela(5000001));
}

// Label118 decides whether there is an 80 000 code to take along. When it is empty, both the row
// 8000001 and the tick in cb80000 survive the clearing of cb60000.
TEST_F(Strip, Clearing60000TakesThe80000CodeWithItOnlyWhenThereIsOne) {
    struct Case {
        const char* label118;
        bool row80000Stays;
    };
    for (const Case& c : {Case{"8000001", false}, Case{"", true}}) {
        SCOPED_TRACE(c.label118);
        wb.db.exec(
            "DELETE FROM TABELA;"
            "INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (6000001, '60000');"
            "INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (8000001, '80000');");
        wb.w().setText("Label118", c.label118);
        // Both boxes start ticked, so the click below is a clearing and matches the rows just
        // inserted.
        wb.w().modify("cb60000", [](Control& b) { b.checked = true; });
        wb.w().modify("cb80000", [](Control& b) { b.checked = true; });
        click("cb60000");
        EXPECT_FALSE(inTabela(6000001));
        EXPECT_EQ(inTabela(8000001), c.row80000Stays);
        EXPECT_EQ(wb.w().checked("cb80000"), c.row80000Stays);
        for (const char* f : {"eVlr60", "eVlr602", "eQde60"}) EXPECT_FALSE(wb.w()[f].enabled);
    }
}

// With no seven-digit code in the caption, a tick acts as a removal of whatever number the caption
// holds. "123" deletes row 123, while "" and "ABC" name no row, so 123 stays. Row 7000001 stays in
// each case, which shows that the removal goes by code and not by promotion.
TEST_F(Strip, ATickWithoutASevenDigitCodeRemovesTheCaptionsCode) {
    struct Case {
        const char* caption;
        long long rowLeft;  // a row of another code that stays
    };
    for (const Case& c : {Case{"123", 7000001}, Case{"", 7000001}, Case{"ABC", 7000001}}) {
        SCOPED_TRACE(c.caption);
        wb.db.exec(
            "DELETE FROM TABELA;"
            "INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (123, '70000');"
            "INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (7000001, '70000');");
        wb.w().setText("Label106", c.caption);
        wb.w().modify("cb70000", [](Control& b) { b.checked = false; });
        click("cb70000");
        EXPECT_EQ(inTabela(123), std::string(c.caption) != "123");
        EXPECT_TRUE(inTabela(c.rowLeft));
        EXPECT_TRUE(wb.io.texts().empty());  // a failed removal is not reported
        // SetUp had enabled this field, so the tick itself must have switched it off.
        EXPECT_FALSE(wb.w()["eQde701"].enabled);
    }
}

// Sets the boxes from code with the flag down and no mouse press, as happens when the workbench
// shows a product's existing promotions. Four ticks must leave TABELA empty.
TEST_F(Strip, BoxesSetByTheWorkbenchWriteNothing) {
    wb.f().flags.PromoTablesReady = false;
    for (const char* box : {"cb50000", "cb60000", "cb70000", "cb90000"})
        wb.w().setChecked(box, true);
    EXPECT_EQ(wb.count("FROM TABELA"), 0);
}

TEST_F(Strip, AnInsertHittingAnExistingRowIsReportedAndTheStripKeepsItsState) {
    // The price 7 differs from the 10 in PRODUTOS, so finding 7 afterwards proves that the failed
    // insert did not overwrite the row.
    wb.db.exec("INSERT INTO TABELA (CODIGO, PROMOCAO, VALOR1) VALUES (5000001, '50000', 7)");
    wb.f().DisablePromoTables();  // fields off, as before a tick
    // Only this box is switched back on, so that it can be clicked. The fields stay off, and
    // finding them off later shows that the failed tick did not enable them.
    wb.w().setEnabled("cb50000", true);
    click("cb50000");
    ASSERT_EQ(wb.io.shown.size(), 1u);
    // The message shown carries the database's own error text, recognised here by the name of the
    // violated key.
    EXPECT_NE(wb.io.shown[0].message.text.find("PK_TABELA"), std::string::npos);
    EXPECT_FALSE(wb.w()["Panel1"].visible);
    EXPECT_FALSE(wb.w()["eQde501"].enabled);
    EXPECT_FALSE(wb.w()["cb80000"].enabled);
    EXPECT_EQ(wb.value("TABELA", "VALOR1", 5000001).asDouble(), 7);
    // The prices 10,00 and 12,00 would let the 80 000 code follow, but a failed 50 000 insert
    // stops that step as well.
    EXPECT_FALSE(inTabela(8000001));
}

// A block always fills four quantity columns, and a block with fewer fields repeats its last one.
// The 50 000 block has three fields, so 21, 22, 23 is stored as 21, 22, 23, 23; the single 60 000
// field stores 24 four times.
TEST_F(Strip, TheLastQuantityFieldOfABlockWritesItsFourQuantities) {
    struct Case {
        const char* field;
        long long code;
        long long quant[4];
    };
    Window& w = wb.w();
    const std::pair<const char*, const char*> typed[] = {
        {"eQde501", "21"}, {"eQde502", "22"}, {"eQde503", "23"},
        {"eQde60", "24"},  {"eQde701", "25"}, {"eQde702", "26"},
        {"eQde703", "27"}, {"eQde704", "28"}, {"eQde80", "29"}};
    for (const auto& [f, t] : typed) w.setText(f, t);
    // SetUp leaves this row out, and the quantities need an existing row to be written to.
    wb.db.exec("INSERT INTO PRODUTOS (CODIGO, QUANT1) VALUES (7000001, 0)");
    const Case cases[] = {{"eQde503", 5000001, {21, 22, 23, 23}},
                          {"eQde60", 6000001, {24, 24, 24, 24}},
                          {"eQde704", 7000001, {25, 26, 27, 28}},
                          {"eQde80", 8000001, {29, 29, 29, 29}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        w.setFocus(c.field);
        // Moving the focus away is what triggers the write; setting the text alone does not store
        // it.
        w.setFocus("eNF");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(wb.value("PRODUTOS", "QUANT" + std::to_string(i + 1), c.code).asInteger(),
                      c.quant[i]);
    }
    EXPECT_EQ(w.text("Label8"), "");
}

// Leaving a field that is not the last of its block stores nothing, even after its text has
// changed. eQde503 is not visited, because leaving it would write the whole 50 000 block.
TEST_F(Strip, OtherQuantityFieldsWriteNothingOnExit) {
    Window& w = wb.w();
    w.setText("eQde702", "66");
    w.setText("eQde501", "55");
    for (const char* f : {"eQde501", "eQde502", "eQde701", "eQde702", "eQde703"}) {
        w.setFocus(f);
        w.setFocus("eNF");
    }
    EXPECT_EQ(wb.value("PRODUTOS", "QUANT1", 5000001).asInteger(), 1);
    EXPECT_EQ(wb.count("FROM PRODUTOS WHERE QUANT2 = 66 OR QUANT1 = 55"), 0);
}

TEST_F(Strip, EnterWalksThroughTheEnabledQuantityFields) {
    struct Case {
        const char* from;
        std::vector<const char*> disabled;
        const char* to;
    };
    // Enter moves on within a block, and from a block's last field to the next block whose first
    // field is enabled, ending at eData. Only that first field decides: with eQde60 and eQde701
    // disabled, eQde503 leads to eQde80 although eQde702 is still enabled.
    const Case cases[] = {
        {"eQde501", {}, "eQde502"},
        {"eQde502", {}, "eQde503"},
        {"eQde503", {}, "eQde60"},
        {"eQde503", {"eQde60"}, "eQde701"},
        {"eQde503", {"eQde60", "eQde701"}, "eQde80"},
        {"eQde503", {"eQde60", "eQde701", "eQde80"}, "eData"},
        {"eQde60", {}, "eQde701"},
        {"eQde60", {"eQde701"}, "eQde80"},
        {"eQde60", {"eQde701", "eQde80"}, "eData"},
        {"eQde701", {}, "eQde702"},
        {"eQde703", {}, "eQde704"},
        {"eQde704", {}, "eQde80"},
        {"eQde704", {"eQde80"}, "eData"},
        {"eQde80", {}, "eData"},
    };
    Window& w = wb.w();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // Switches the fields back on that the previous case disabled.
        wb.f().EnablePromoTables();
        for (const char* d : c.disabled) w.setEnabled(d, false);
        w.userKey(c.from, Key::of(Key::Enter));
        EXPECT_EQ(w.focused(), c.to);
    }
}

TEST_F(Strip, ACodeLabelPutsItsCodeIntoTheCodeField) {
    wb.w().setText("eCodigo", "1000001");
    wb.w().userClick("Label90");
    EXPECT_EQ(wb.w().text("eCodigo"), "6000001");
    EXPECT_EQ(wb.w().focused(), "eCodigo");
}

// The controls in the summary panel pass their changes on to the main strip, which does the
// writing. A tick must therefore appear in both boxes, and a quantity must reach the main field as
// well as the database.
TEST_F(Strip, TheCopyInTheSummaryPanelActsOnTheMainStrip) {
    Window& w = wb.w();
    const std::string copy = controls::principal::blockCopyName("ZOBERANI", "cb50000");
    w.setVisible("panCompras", true);
    w.setEnabled(copy, true);
    // Lowering the flag shows that a press on the copy arms the strip just as a press on the
    // original does.
    wb.f().flags.PromoTablesReady = false;
    click(copy.c_str());
    EXPECT_TRUE(inTabela(5000001));
    EXPECT_TRUE(w.checked("cb50000"));
    EXPECT_TRUE(w.checked(copy));

    const std::string q = controls::principal::blockCopyName("ZOBERANI", "eQde503");
    for (const char* f : {"eQde501", "eQde502", "eQde503"})
        w.setEnabled(controls::principal::blockCopyName("ZOBERANI", f), true);
    // The copy takes the focus before the text changes, so that moving to eNF counts as leaving
    // it. QUANT4 then gets 17 because the block's third field also fills the fourth column.
    w.setFocus(q);
    w.setText(q, "17");
    w.setFocus("eNF");
    EXPECT_EQ(w.text("eQde503"), "17");
    EXPECT_EQ(wb.value("PRODUTOS", "QUANT4", 5000001).asInteger(), 17);
}

}  // namespace
}  // namespace valtriq::test
