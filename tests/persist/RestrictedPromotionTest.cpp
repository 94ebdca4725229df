// A product's numeric promotion moves to or from a restricted one only for a user who may
// reprice restricted promotions: the lock on the prices cannot be undone by the user it
// locks. The demo's users on a real store database.

#include <gtest/gtest.h>

#include "persist/PromotionFlags.h"
#include "tests/persist/UserWorkbench.h"

namespace valtriq::test {
namespace {

std::string storedPromotion(UserWorkbench& wb, long long product) {
    return wb.scalar("SELECT FLAG2 FROM N_PROMOCAO WHERE PRODUTO = " + std::to_string(product));
}

void inTheDialog(UserWorkbench& wb, const char* promotion) {
    wb.io.onModal = [promotion](Window& d) {
        d.setText("eFlag2", promotion);
        d.setText("eFlag6", "7");
        return Answer::Ok;
    };
    wb.w().userClick("btFlags");
}

void inTheField(UserWorkbench& wb, const char* promotion) {
    wb.io.queueAnswer(Answer::Yes);
    Window& w = wb.w();
    w.userFocus("ePromoNumerica");
    w.userText("ePromoNumerica", promotion);
    w.userFocus("eDataEntrada");
}

// The field of a locked product is disabled; its exit reached all the same.
void pastTheLockedField(UserWorkbench& wb, const char* promotion) {
    wb.io.queueAnswer(Answer::Yes);
    wb.w().modify("ePromoNumerica", [&](Control& c) { c.text = promotion; });
    wb.w().dispatch([&] { persist::ePromoNumericaExit(*wb.form); });
}

void byTheBatchWriter(UserWorkbench& wb, const char* promotion) {
    const long long product = wb.form->loaded.ReferenceCode;
    wb.w().dispatch([&] {
        persist::WritePromotionFlags(*wb.form, product, "", promotion, "", "", "", "6", "-");
    });
}

// A way of changing the numeric promotion of the loaded product, and what it writes into
// flag6 along with it.
struct Way {
    const char* name;
    void (*change)(UserWorkbench&, const char* promotion);
    const char* flag6;
};
const Way kDialog{"dialog", inTheDialog, "7"};
const Way kField{"field", inTheField, "0"};
const Way kLockedField{"locked field", pastTheLockedField, "0"};
const Way kBatch{"batch", byTheBatchWriter, "6"};

TEST(RestrictedPromotion, OnlyAUserWhoMayRepriceItMovesAProductToOrFromIt) {
    struct Case {
        const char* user;
        Way way;
        long long product;
        const char* from;
        const char* to;
        bool written;
    };
    const Case cases[] = {
        // Out of the restricted 20, which locks COMPRAS's prices.
        {"COMPRAS", kDialog, 1000002, "20", "0", false},
        {"COMPRAS", kLockedField, 1000002, "20", "0", false},
        {"COMPRAS", kBatch, 1000002, "20", "0", false},
        {"DEMO", kDialog, 1000002, "20", "0", true},
        {"DEMO", kField, 1000002, "20", "0", true},
        {"DEMO", kBatch, 1000002, "20", "0", true},
        // Into a restricted one: 30 to 10 or 20.
        {"COMPRAS", kDialog, 1000001, "30", "10", false},
        {"COMPRAS", kField, 1000001, "30", "20", false},
        {"COMPRAS", kBatch, 1000001, "30", "20", false},
        {"DEMO", kField, 1000001, "30", "20", true},
        // Neither end restricted, or no change of the promotion: other flags are written.
        {"COMPRAS", kDialog, 1000001, "30", "31", true},
        {"COMPRAS", kField, 1000001, "30", "0", true},
        {"COMPRAS", kBatch, 1000001, "30", "31", true},
        {"COMPRAS", kDialog, 1000002, "20", "20", true},
        {"COMPRAS", kBatch, 1000002, "20", "20", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.way.name + " " + c.from + " -> " + c.to);
        UserWorkbench wb(c.user);
        wb.load(c.product);
        ASSERT_EQ(wb.w().text("ePromoNumerica"), c.from);
        wb.io.clear();
        c.way.change(wb, c.to);
        EXPECT_EQ(storedPromotion(wb, c.product), c.written ? c.to : c.from);
        const std::string others =
            wb.scalar("SELECT FLAG6 FROM N_PROMOCAO WHERE PRODUTO = " + std::to_string(c.product));
        EXPECT_EQ(others, c.written ? c.way.flag6 : "0");
        if (!c.written) {
            // Nothing of the change is written, and the user is told why.
            EXPECT_EQ(wb.io.shown.size(), 1u);
            const std::string text = wb.io.texts().empty() ? "" : wb.io.texts().front();
            EXPECT_NE(text.find("promoção"), std::string::npos) << text;
            EXPECT_NE(text.find(c.from), std::string::npos) << text;
            EXPECT_NE(text.find(c.to), std::string::npos) << text;
            EXPECT_EQ(wb.w().text("ePromoNumerica"), c.from);
        }
        // What the next load locks follows what is stored.
        wb.load(c.product);
        const bool locked =
            std::string(c.user) == "COMPRAS" &&
            (storedPromotion(wb, c.product) == "10" || storedPromotion(wb, c.product) == "20");
        EXPECT_EQ(wb.w()["VlCalculado1"].enabled, !locked);
        EXPECT_EQ(wb.w()["ePromoNumerica"].enabled, !locked);
    }
}

}  // namespace
}  // namespace valtriq::test
