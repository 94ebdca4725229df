// The promotional-table row refilled with in-state or out-of-state prices, read from a real
// store database.

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/ScriptedInteraction.h"
#include "product/Bind.h"
#include "tests/support/FixtureDatabase.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::testing {
namespace {

// The workbench form with the product lookup bound, which owns the row's refill.
struct ProductForm {
    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal f{state, io};
    Window& w = f.w;

    ProductForm() { bindProduct(f); }
    void set(const std::vector<std::pair<const char*, double>>& values) {
        for (const auto& [name, v] : values) w.setNumber(name, v);
    }
};

// A product with rows in tables 60 000 and 90 000 only.
struct StoreWithPromoRows : ::testing::Test {
    test::FixtureDatabase db{test::Schema::Store};
    ProductForm form;

    void SetUp() override {
        db.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VOLTAMIRE1, "
            "VOLTAMIRE2) VALUES (1234567, 1234567, 20, 21, 25, 26)");
        db.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VOLTAMIRE1, "
            "VOLTAMIRE2) VALUES (6234567, 1234567, 30, 31, 40, 41)");
        db.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VARENS2, VOLTAMIRE1, "
            "VOLTAMIRE2) VALUES (9234567, 1234567, 50, 51, 60, 61)");
        db.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, VARENS1, VOLTAMIRE1) "
            "VALUES (5111111, 1111111, 70, 80)");  // another product's row
        db.release();
        form.f.AIBQZV.setDatabaseName(db.path());
        form.f.AIBQZV.open();
        form.w.setText("lblCodigo", "1234567 ");
        form.w.setText("Label84", "5000001");
        form.set({{"eVlr50", 7}, {"eVlr70", 8}, {"eVlr80", 9}});
    }
};

TEST_F(StoreWithPromoRows, TickedShowsOutOfStatePricesUntickedInStatePrices) {
    struct Step {
        bool ticked;
        const char* vlr60;
        const char* vlr602;
        const char* vlr90;
    };
    for (const Step& s :
         {Step{true, "40,00", "41,00", "60,00"}, Step{false, "30,00", "31,00", "50,00"}}) {
        form.w.userClick("chFora");
        ASSERT_EQ(form.w.checked("chFora"), s.ticked);
        EXPECT_EQ(form.w.text("Label90"), "6234567");
        EXPECT_EQ(form.w.text("eVlr60"), s.vlr60);
        EXPECT_EQ(form.w.text("eVlr602"), s.vlr602);
        EXPECT_EQ(form.w.text("Label121"), "9234567");
        EXPECT_EQ(form.w.text("eVlr90"), s.vlr90);
        // Tables without a row keep what the row showed.
        EXPECT_EQ(form.w.text("Label84"), "5000001");
        EXPECT_EQ(form.w.text("eVlr50"), "7,00");
        EXPECT_EQ(form.w.text("eVlr70"), "8,00");
        EXPECT_EQ(form.w.text("eVlr80"), "9,00");
    }
    EXPECT_TRUE(form.io.shown.empty());
}

// The reference code goes in as a parameter: a caption that is no number reads nothing.
TEST_F(StoreWithPromoRows, CaptionThatIsNoCodeReadsNothing) {
    form.w.setText("lblCodigo", "1234567 OR 1=1");
    form.w.userClick("chFora");
    EXPECT_EQ(form.w.text("eVlr60"), "0,00");
    EXPECT_EQ(form.w.text("eVlr90"), "0,00");
    EXPECT_EQ(form.w.text("eVlr50"), "7,00");
}

}  // namespace
}  // namespace valtriq::testing
