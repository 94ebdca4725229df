// What the code entry and the load do with input that is not a loadable product.

#include <gtest/gtest.h>

#include "tests/product/ProductFixture.h"

namespace valtriq::test {
namespace {

class BadInput : public ProductFixture {
  protected:
    void SetUp() override {
        insert(store("VARENS"), ProductRow{});
        // A promotional code whose reference product has no row.
        ProductRow orphan;
        orphan.codigo = 5000009;
        orphan.referencia = 1000009;
        insert(store("VARENS"), orphan);
    }
};

TEST_F(BadInput, LettersTypedIntoTheCodeDoNothing) {
    open("VARENS");
    Window& w = form->w;
    w.userFocus("eCodigo");
    for (const char* k : {"1", "a", "0", "-", ".", "Z", "2"})
        w.userKey("eCodigo", Key::character(k));
    EXPECT_EQ(text("eCodigo"), "102");
}

// Whatever the code, a load that finds nothing leaves no trace of the product shown before:
// the header and the stock are empty, as the rest of the form is.
TEST_F(BadInput, CodesThatLoadNothing) {
    struct Case {
        const char* code;
        std::vector<std::string> messages;
        bool beep;
    };
    const Case cases[] = {
        {"abc", {}, false},
        {"0", {}, false},
        // Digits beyond what a product code can hold: no product, and no database error.
        {"12345678901", {"Código não encontrado"}, true},
        {"2147483648", {"Código não encontrado"}, true},
        {"123456789012345678901234", {"Código não encontrado"}, true},
        {"1000002", {"Código não encontrado"}, true},
        {"5000009", {"Código não encontrado"}, true},
    };
    const char* const header[] = {"lblCodigo", "lblProduto", "lblItens", "Label15"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        open("VARENS");
        load("1000001");
        for (const char* n : header) ASSERT_NE(text(n), "") << n;
        io.clear();
        load(c.code);
        EXPECT_EQ(io.texts(), c.messages);
        EXPECT_EQ(io.beeps.size(), c.beep ? 1u : 0u);
        EXPECT_EQ(form->w.focused(), "eCodigo");
        for (const char* n : header) EXPECT_EQ(text(n), "") << n;
        EXPECT_EQ(text("vlAtual1"), "0,00");
        EXPECT_EQ(text("VlCalculado1"), "0,01");
        EXPECT_EQ(text("Label57"), "");
        EXPECT_FALSE(form->flags.PromoTablesReady);
    }
}

// The main store's database fails in the middle of a load: the error is reported and the
// status panel does not stay over the header.
TEST_F(BadInput, ADatabaseErrorDuringTheLoadHidesTheStatus) {
    insert(store("SIRFA"), ProductRow{});
    state.StoreDatabaseName[*storeIndex("VARENS")] = store("VARENS").path() + ".missing";
    open("SIRFA");
    load("1000001");
    ASSERT_EQ(io.shown.size(), 1u);
    EXPECT_NE(io.shown[0].message.text.find(".missing"), std::string::npos)
        << io.shown[0].message.text;
    EXPECT_FALSE(form->w["Panel1"].visible) << text("Panel1");
}

TEST_F(BadInput, NoStoreSelectedAsksForOne) {
    open("VARENS");
    form->w.setItemIndex("eLojas", -1);
    load("1000001");
    // Leaving the date afterwards runs the calculation, which has no store either and says so.
    ASSERT_FALSE(io.shown.empty());
    EXPECT_EQ(io.shown.front().message.text, "Escolha uma loja");
    EXPECT_EQ(io.shown.front().message.icon, MessageIcon::Error);
    EXPECT_EQ(form->w.focused(), "eLojas");
    EXPECT_EQ(text("lblCodigo"), "");
}

// Picking a store in the footer before any product is loaded: the footer stays empty, no
// message, no error logged, the connection back where it was.
TEST_F(BadInput, StoreRadioButtonWithoutAProduct) {
    insert(store("SIRFA"), std::vector<Sale>{{}});
    open("VARENS");
    Window& w = form->w;
    for (const char* code : {"", "1000001"}) {
        SCOPED_TRACE(code);
        w.userFocus("eCodigo");
        w.userText("eCodigo", code);
        w.userClick("cSirfa");
        w.userMouseUp("cSirfa");
        EXPECT_TRUE(io.shown.empty()) << io.texts().front();
        EXPECT_EQ(text("Label32"), "0");
        EXPECT_EQ(text("Label45"), "0");
        EXPECT_EQ(text("LblUltimaChegada"), "");
        EXPECT_FALSE(w["Panel1"].visible);
        EXPECT_EQ(connectedTo(), store("VARENS").path());
    }
}

}  // namespace
}  // namespace valtriq::test
