// The promotional-table strip as the load leaves it, and what the load writes: nothing.

#include <gtest/gtest.h>

#include "tests/product/ProductFixture.h"

namespace valtriq::test {
namespace {

class PromoStrip : public ProductFixture {
  protected:
    void SetUp() override {
        FixtureDatabase& db = store("ZOBERANI");
        ProductRow normal;
        normal.estoque = 4321;
        normal.site = 'S';
        insert(db, normal);
        for (long long code : {5000001LL, 6000001LL, 7000001LL, 9000001LL}) {
            ProductRow promo;
            promo.codigo = code;
            promo.referencia = 1000001;
            promo.varens = {static_cast<double>(code / 1000000), 8.5, 0, 0, 9, 9.5};
            insert(db, promo);
        }
        db.exec("UPDATE PRODUTOS SET QUANT1 = 3, QUANT2 = 6, QUANT3 = 9, QUANT4 = 12");
        db.exec(
            "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (6000001, '60000', 1000001);"
            "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (9000001, '90000', 1000001);"
            "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (7000001, 'INDICAR', 1000001);");
        ProductRow other;
        other.codigo = 1000002;
        other.site = 'N';
        insert(db, other);
        open("ZOBERANI");
    }
    std::string tabela() {
        std::string r;
        for (const auto& row :
             store("ZOBERANI").rows("SELECT CODIGO, PROMOCAO FROM TABELA ORDER BY CODIGO"))
            r += row["CODIGO"].asText() + ":" + row["PROMOCAO"].asText() + " ";
        return r;
    }
    std::string sites() {
        std::string r;
        for (const auto& row :
             store("ZOBERANI")
                 .rows("SELECT SITE FROM PRODUTOS WHERE CODIGO < 5000000 ORDER BY CODIGO"))
            r += row["SITE"].asText();
        return r;
    }
};

TEST_F(PromoStrip, BoxesShowTheListedCodes) {
    load("1000001");
    struct Case {
        const char* box;
        const char* label;
        const char* code;
        bool ticked;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"cb50000", "Label84", "5000001", false, {"eVlr50", "eQde501", "eQde502", "eQde503"}},
        {"cb60000", "Label90", "6000001", true, {"eVlr60", "eVlr602", "eQde60"}},
        // Listed under another promotion: not in the promotional tables.
        {"cb70000", "Label106", "7000001", false, {"eVlr70", "eQde701", "eQde704"}},
        // No 80 000 row: its fields stay as the automatic switch left them.
        {"cb80000", "Label118", "", false, {}},
        {"cb90000", "Label121", "9000001", true, {"eVlr90"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(form->w.checked(c.box), c.ticked);
        EXPECT_EQ(text(c.label), c.code);
        // The fields follow the tick, not the product: 5000001 exists and its code is shown, yet
        // its fields are disabled.
        for (const char* field : c.fields) EXPECT_EQ(form->w[field].enabled, c.ticked) << field;
    }
    EXPECT_EQ(text("eVlr60"), "6,00");
    EXPECT_EQ(text("eVlr602"), "8,50");
    EXPECT_EQ(text("eQde60"), "3");
    // An unticked box still has its values filled in: 7 from the first price, 12 from QUANT4.
    EXPECT_EQ(text("eVlr70"), "7,00");
    EXPECT_EQ(text("eQde704"), "12");
    EXPECT_EQ(text("Label15"), "4.321");
    EXPECT_TRUE(form->w.checked("eECommerce"));
}

// A batch loads each row's product without looking at the boxes: the store's Tabela is not
// read for them (6000001 and 9000001 are listed), while the prices and quantities the save
// writes come as by hand.
TEST_F(PromoStrip, ABatchLoadLeavesTheBoxesAsTheyWere) {
    form->state.BatchRunning = true;
    load("1000001");
    EXPECT_TRUE(io.shown.empty()) << io.texts().front();
    for (const char* box : {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"})
        EXPECT_FALSE(form->w.checked(box)) << box;
    EXPECT_EQ(text("Label90"), "6000001");
    EXPECT_EQ(text("eVlr60"), "6,00");
    EXPECT_EQ(text("eQde60"), "3");
    EXPECT_EQ(text("eQde704"), "12");
    EXPECT_EQ(text("Label15"), "4.321");

    form->state.BatchRunning = false;
    load("1000001");
    EXPECT_TRUE(form->w.checked("cb60000"));
    EXPECT_TRUE(form->w.checked("cb90000"));
}

TEST_F(PromoStrip, ProductWithoutPromotionalRowsSetsOnlyTheStock) {
    load("1000002");
    EXPECT_EQ(text("Label15"), "12");
    for (const char* box : {"cb50000", "cb60000", "cb70000", "cb80000", "cb90000"})
        EXPECT_FALSE(form->w.checked(box)) << box;
    for (const char* label : {"Label84", "Label90", "Label106", "Label118", "Label121"})
        EXPECT_EQ(text(label), "") << label;
}

// The boxes and the site flag that the load sets or clears only show what is stored.
TEST_F(PromoStrip, LoadingWritesNothing) {
    const std::string before = tabela();
    // Products with and without promotional rows alternate, so boxes are both ticked and cleared.
    // Checking after each load catches a write that a later load would undo.
    for (const char* code : {"1000001", "1000002", "1000001", "6000001", "1000002"}) {
        SCOPED_TRACE(code);
        load(code);
        EXPECT_EQ(tabela(), before);
        EXPECT_EQ(sites(), "SN");
    }
    EXPECT_TRUE(io.shown.empty()) << io.texts().front();
}

// A store picked in the footer while the strip is armed shows that store's history only:
// the strip keeps its boxes and codes, and the table loses nothing.
TEST_F(PromoStrip, FooterStorePickAfterTheLoadLeavesTheStrip) {
    const std::string before = tabela();
    load("1000001");
    // With the strip unarmed or the box unticked, the pick below would have nothing to disturb and
    // the test would prove little.
    ASSERT_TRUE(form->flags.PromoTablesReady);
    ASSERT_TRUE(form->w.checked("cb60000"));
    const std::string quantity = text("eQde60");
    form->w.userClick("cZoberani");
    form->w.userMouseUp("cZoberani");
    EXPECT_TRUE(form->w.checked("cb60000"));
    EXPECT_EQ(text("Label90"), "6000001");
    EXPECT_EQ(text("eQde60"), quantity);
    EXPECT_EQ(tabela(), before);
}

TEST_F(PromoStrip, AUserTickAfterTheLoadDoesWrite) {
    load("1000001");
    form->w.userMouseDown("cb50000");
    form->w.userClick("cb50000");
    // 5000001 had no row, so the tick adds one, first in code order; the other three are
    // unchanged.
    EXPECT_EQ(tabela(), "5000001:50000 6000001:60000 7000001:INDICAR 9000001:90000 ");
}

}  // namespace
}  // namespace valtriq::test
