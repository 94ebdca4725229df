// Keys of the numeric fields and the click that brings the reference code back.

#include <gtest/gtest.h>

#include "tests/product/ProductFixture.h"

namespace valtriq::test {
namespace {

// Drives the product form by simulated keys, typed text and clicks, then checks the focus, the
// field texts and the loaded values. Each test inserts its rows into VARENS and opens the window
// on that store before a code is loaded, since the load reads the open store.
class Keys : public ProductFixture {};

TEST_F(Keys, NumericFieldsWalkTheTabOrder) {
    insert(store("VARENS"), ProductRow{});
    open("VARENS");
    load("1000001");
    struct Case {
        const char* field;
        Key key;
        const char* focusAfter;
    };
    const Case cases[] = {
        {"eFrete", Key::of(Key::Enter), "eICMS_Entrada"},
        {"eFrete", Key::of(Key::Backspace), "eCofins_Entrada"},
        {"eDataEntrada", Key::of(Key::Enter), "eNF"},
        {"vlrFora1", Key::of(Key::Enter), "vlrFora2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + keyName(c.key));
        // The text is read after the focus has entered the field, so the comparison covers the key
        // alone.
        form->w.userFocus(c.field);
        const std::string before = text(c.field);
        form->w.userKey(c.field, c.key);
        EXPECT_EQ(form->w.focused(), c.focusAfter);
        EXPECT_EQ(text(c.field), before);
    }
}

TEST_F(Keys, FullStopTypesTheDecimalComma) {
    insert(store("VARENS"), ProductRow{});
    open("VARENS");
    load("1000001");
    form->w.userFocus("eFrete");
    // Emptying the field first makes the four keys its whole content: 1, 2, the full stop turned
    // into a comma, and 5 give 12,5.
    form->w.userText("eFrete", "");
    for (const char* k : {"1", "2", ".", "5"}) form->w.userKey("eFrete", Key::character(k));
    EXPECT_EQ(text("eFrete"), "12,5");
}

TEST_F(Keys, ClickOnTheProductBringsBackItsReferenceCode) {
    insert(store("VARENS"), ProductRow{});
    ProductRow promo;
    promo.codigo = 7000001;
    promo.referencia = 1000001;
    insert(store("VARENS"), promo);
    open("VARENS");
    load("7000001");
    for (const char* clicked : {"lblProduto", "lblCodigo"}) {
        SCOPED_TRACE(clicked);
        // The focus is moved away on each pass; otherwise the second label would find eCodigo
        // still focused from the first click.
        form->w.userFocus("eData");
        form->w.userClick(clicked);
        EXPECT_EQ(text("eCodigo"), "1000001");
        EXPECT_EQ(form->w.focused(), "eCodigo");
        EXPECT_TRUE(form->w["eCodigo"].allSelected);
    }
    form->w.userKey("eCodigo", Key::of(Key::Enter));
    // Loading the reference code must still find the promotional row that points to it, so Cod70
    // holds 7000001.
    EXPECT_EQ(form->loaded.Cod70, "7000001");
    EXPECT_EQ(text("vlAtual1"), "20,00");
}

TEST_F(Keys, EscInTheCodeSelectsItAndEnterInRodapeGeralReloads) {
    insert(store("VARENS"), ProductRow{});
    open("VARENS");
    form->w.userFocus("eCodigo");
    form->w.userText("eCodigo", "1000001");
    form->w.userKey("eCodigo", Key::of(Key::Esc));
    EXPECT_TRUE(form->w["eCodigo"].allSelected);
    form->w.userKey("eCodigo", Key::of(Key::Enter));
    EXPECT_EQ(text("lblCodigo"), "1000001 ");
    form->w.userFocus("Button7");
    // Blanking the label exposes the reload: without this the text of the first load would satisfy
    // the last check.
    form->w.setText("lblCodigo", "");
    form->w.userKey("Button7", Key::of(Key::Enter));
    EXPECT_EQ(form->w.focused(), "eData");
    EXPECT_EQ(text("lblCodigo"), "1000001 ");
}

// Esc goes to the code once: entering the code with the summary panel open closes the
// panel and sends the focus on to the entry date, and there it stays.
TEST_F(Keys, EscWithTheSummaryPanelOpenEndsWhereEnteringTheCodeSendsTheFocus) {
    insert(store("VARENS"), ProductRow{});
    open("VARENS");
    load("1000001");
    form->w.setVisible("panCompras", true);
    form->w.userFocus("eFrete");
    form->w.userKey("eFrete", Key::of(Key::Esc));
    EXPECT_FALSE(form->w["panCompras"].visible);
    EXPECT_EQ(form->w.focused(), "eDataEntrada");
}

}  // namespace
}  // namespace valtriq::test
