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
        {"12345678901", {}, false},
        {"2147483648", {}, false},
        {"1000002", {"Código não encontrado"}, true},
        {"5000009", {"Código não encontrado"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        open("VARENS");
        io.clear();
        load(c.code);
        EXPECT_EQ(io.texts(), c.messages);
        EXPECT_EQ(io.beeps.size(), c.beep ? 1u : 0u);
        EXPECT_EQ(form->w.focused(), "eCodigo");
        EXPECT_EQ(text("lblCodigo"), "");
        EXPECT_EQ(text("vlAtual1"), "0,00");
        EXPECT_EQ(text("VlCalculado1"), "0,01");
        EXPECT_EQ(text("Label57"), "");
        EXPECT_FALSE(form->flags.PromoTablesReady);
        EXPECT_EQ(form->loaded.ReferenceCode, 0);
    }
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
