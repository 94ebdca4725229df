// Without the right to calculate the workbench writes nothing: the controls that write at
// once are shown but not usable, the status line says why, and every writer refuses on its
// own when it is reached another way. The demo's three users on a real store database.

#include <gtest/gtest.h>

#include <functional>

#include "controls/Principal.h"
#include "persist/PromoTables.h"
#include "persist/PromotionFlags.h"
#include "persist/Quantities.h"
#include "persist/SaveCalculation.h"
#include "tests/persist/UserWorkbench.h"

namespace valtriq::test {
namespace {

// Runs lists of actions for each user and compares a value in the database before and after each
// one: it must change exactly when the user may write. One list goes through the window as a
// person would, with focus, typing and clicks. The other sets the controls and flags by hand and
// calls the writers directly, so that a disabled control cannot be what stops them. Between the
// two, a test checks what the loaded form shows each user. A user keeps one workbench for a whole
// list, and the product is loaded again before each action.
constexpr const char* kWhy = "Usuário sem permissão de cálculo";

struct User {
    const char* name;
    bool mayWrite;
};
// The flag is the expected outcome, not a setting: only the name goes to the workbench. Both kinds
// of user are needed, since an action that never writes would pass for VENDAS alone.
const User kUsers[] = {{"DEMO", true}, {"COMPRAS", true}, {"VENDAS", false}};

// Something a person does on the loaded product 1000001, and what it would change.
struct Action {
    const char* what;
    std::function<void(UserWorkbench&)> act;
    // The action must write something other than what is stored, or a write that worked would look
    // like none.
    const char* changes;  // a statement whose result the action changes when it writes
};

// The last step moves the focus to another field, because the entry is handled when the field is
// left, not while it is typed.
void leaveFor(Window& w, const char* field, const char* text) {
    w.userFocus(field);
    w.userText(field, text);
    w.userFocus("eDataEntrada");
}

// Built once and shared by the users. The lambdas capture nothing and work on the workbench they
// are given, so no state passes from one user to the next through the list.
const std::vector<Action>& formActions() {
    static const std::vector<Action> actions{
        {"60 000 quantity", [](UserWorkbench& wb) { leaveFor(wb.w(), "eQde60", "7"); },
         "SELECT QUANT1 FROM PRODUTOS WHERE CODIGO = 6000001"},
        {"tick 50 000",
         [](UserWorkbench& wb) {
             wb.w().userMouseDown("cb50000");
             wb.w().userClick("cb50000");
         },
         "SELECT COUNT(*) FROM TABELA"},
        {"clear 60 000",
         [](UserWorkbench& wb) {
             wb.w().userMouseDown("cb60000");
             wb.w().userClick("cb60000");
         },
         "SELECT COUNT(*) FROM TABELA WHERE CODIGO = 6000001"},
        {"flags dialog",
         [](UserWorkbench& wb) {
             // Set before the click, because the dialog is answered while the click is still being
             // handled.
             wb.io.onModal = [](Window& d) {
                 d.setText("eFlag3", "5");
                 return Answer::Ok;
             };
             wb.w().userClick("btFlags");
         },
         "SELECT FLAG3 FROM N_PROMOCAO WHERE PRODUTO = 1000001"},
        {"commission promotion",
         [](UserWorkbench& wb) {
             // The answer has to be queued before the field is left, as the question comes up
             // during the leaving.
             wb.io.queueAnswer(Answer::Yes);
             leaveFor(wb.w(), "ePromoComissao", "9");
         },
         "SELECT FLAG1 FROM N_PROMOCAO WHERE PRODUTO = 1000001"},
        {"numeric promotion",
         [](UserWorkbench& wb) {
             wb.io.queueAnswer(Answer::Yes);
             leaveFor(wb.w(), "ePromoNumerica", "31");
         },
         "SELECT FLAG2 FROM N_PROMOCAO WHERE PRODUTO = 1000001"},
        {"site flag", [](UserWorkbench& wb) { wb.w().userClick("eECommerce"); },
         "SELECT SITE FROM PRODUTOS WHERE CODIGO = 1000001"},
        {"automatic switch", [](UserWorkbench& wb) { wb.w().userSelectItem("eAutomatico", 1); },
         "SELECT CALC_AUTO FROM PRODUTOS WHERE CODIGO = 1000001"},
    };
    return actions;
}

TEST(CalculationRight, OnlyAUserWithTheRightWritesFromTheForm) {
    for (const User& u : kUsers) {
        UserWorkbench wb(u.name);
        for (const Action& a : formActions()) {
            SCOPED_TRACE(std::string(u.name) + ": " + a.what);
            wb.load(1000001);
            // Clears what loading may have shown, so that the checks below see only what the
            // action caused.
            wb.io.clear();
            const std::string before = wb.scalar(a.changes);
            a.act(wb);
            // Checks both directions at once. When the 7 typed for DEMO is stored, changed and
            // allowed are both true; for VENDAS the value stays and both are false.
            EXPECT_EQ(wb.scalar(a.changes) != before, u.mayWrite) << before;
            if (!u.mayWrite) {
                // The text after the check is evaluated only when it fails, so front() is not
                // called while nothing was shown.
                EXPECT_TRUE(wb.io.shown.empty()) << wb.io.texts().front();
                EXPECT_TRUE(wb.io.modalsShown.empty());
            }
        }
    }
}

TEST(CalculationRight, WithoutTheRightTheWritingControlsAreShownDisabledAndTheStatusSaysWhy) {
    const char* const writing[] = {"cb50000",    "cb60000",    "cb70000",        "cb90000",
                                   "eQde60",     "btFlags",    "ePromoNumerica", "ePromoComissao",
                                   "eECommerce", "eAutomatico"};
    for (const User& u : kUsers) {
        SCOPED_TRACE(u.name);
        UserWorkbench wb(u.name);
        wb.load(1000001);
        const Window& w = wb.w();
        EXPECT_EQ(w.text("lblCodigo"), "1000001 ");
        for (const char* c : writing) {
            EXPECT_TRUE(w.isShowing(c)) << c;
            // Enabled must equal the right, so a control left disabled for DEMO or COMPRAS fails
            // as well.
            EXPECT_EQ(w[c].enabled, u.mayWrite) << c;
        }
        // The 60 000 code is in Tabela: its box shows it, whoever looks.
        EXPECT_TRUE(w.checked("cb60000"));
        EXPECT_TRUE(w.checked("cb90000"));
        EXPECT_FALSE(w.checked("cb50000"));
        // Looking includes trying prices: the calculation stays open to every user.
        EXPECT_TRUE(w["VlCalculado1"].enabled);
        EXPECT_TRUE(w["eIPI_Entrada"].enabled);
        // Equal to the message exactly for the user without the right; the others must see some
        // other text.
        EXPECT_EQ(w.text("StatusBar1") == kWhy, !u.mayWrite) << w.text("StatusBar1");
    }
}

// The writers reached without the controls (a key, another window, a future caller).
const std::vector<Action>& writerCalls() {
    using namespace persist;
    static const std::vector<Action> calls{
        {"box click",
         [](UserWorkbench& wb) {
             // Changes the control's state without a user event, so a box that VENDAS could not
             // tick is ticked all the same when the writer runs.
             wb.w().modify("cb70000", [](Control& c) { c.checked = true; });
             wb.form->flags.PromoTablesReady = true;
             PromoBoxClick(*wb.form, promoBlock(controls::principal::cb70000));
         },
         "SELECT COUNT(*) FROM TABELA WHERE CODIGO = 7000001"},
        {"box removal",
         [](UserWorkbench& wb) {
             // The same writer as above with the box cleared: the state of the box decides whether
             // the code is added or taken out.
             wb.w().modify("cb90000", [](Control& c) { c.checked = false; });
             wb.form->flags.PromoTablesReady = true;
             PromoBoxClick(*wb.form, promoBlock(controls::principal::cb90000));
         },
         "SELECT COUNT(*) FROM TABELA WHERE CODIGO = 9000001"},
        {"quantities", [](UserWorkbench& wb) { SetTableQuantities(*wb.form, 6000001, 8, 8, 8, 8); },
         "SELECT QUANT4 FROM PRODUTOS WHERE CODIGO = 6000001"},
        {"site flag",
         [](UserWorkbench& wb) {
             wb.w().modify("eECommerce", [](Control& c) { c.checked = true; });
             WriteSiteFlag(*wb.form);
         },
         "SELECT SITE FROM PRODUTOS WHERE CODIGO = 1000001"},
        {"switch",
         [](UserWorkbench& wb) {
             wb.w().setItemIndex("eAutomatico", 1);
             eAutomaticoClick(*wb.form);
         },
         "SELECT CALC_AUTO FROM PRODUTOS WHERE CODIGO = 1000001"},
        {"flags dialog",
         [](UserWorkbench& wb) {
             wb.io.onModal = [](Window& d) {
                 d.setText("eFlag5", "4");
                 return Answer::Ok;
             };
             btFlagsClick(*wb.form);
         },
         "SELECT FLAG5 FROM N_PROMOCAO WHERE PRODUTO = 1000001"},
        {"commission field",
         [](UserWorkbench& wb) {
             wb.w().modify("ePromoComissao", [](Control& c) { c.text = '3'; });
             wb.io.queueAnswer(Answer::Yes);
             ePromoComissaoExit(*wb.form);
         },
         "SELECT FLAG1 FROM N_PROMOCAO WHERE PRODUTO = 1000001"},
        {"batch flags",
         [](UserWorkbench& wb) {
             // The 6 is the fourth of the texts passed, and FLAG4 is the column read back.
             WritePromotionFlags(*wb.form, 1000001, "", "", "", "6", "", "", "-");
         },
         "SELECT FLAG4 FROM N_PROMOCAO WHERE PRODUTO = 1000001"},
        {"save",
         [](UserWorkbench& wb) {
             // The button, the finished calculation and the permission for a negative one are all
             // put in place, so that a refused save cannot be put down to one of them.
             wb.w().modify("btGravar", [](Control& c) {
                 c.visible = true;
                 c.enabled = true;
             });
             wb.form->flags.CalculationReady = true;
             wb.form->state.PermissaoCalculoNegativo = true;
             SaveCalculation(*wb.form);
         },
         "SELECT COUNT(*) FROM CALCULO"},
    };
    return calls;
}

TEST(CalculationRight, EveryWriterRefusesOnItsOwnWithoutTheRight) {
    for (const User& u : kUsers) {
        UserWorkbench wb(u.name);
        for (const Action& a : writerCalls()) {
            SCOPED_TRACE(std::string(u.name) + ": " + a.what);
            wb.load(1000001);
            wb.io.clear();
            // Read after the load and just before the call, so that neither the load nor an
            // earlier action counts as this one's change.
            const std::string before = wb.scalar(a.changes);
            // These calls do not come from a user event of the window, so they are run inside its
            // dispatch.
            wb.w().dispatch([&] { a.act(wb); });
            EXPECT_EQ(wb.scalar(a.changes) != before, u.mayWrite) << before;
            if (!u.mayWrite) {
                // Unlike the form test, this one does not look at messages: a writer that refuses
                // may show one, but it must not open a dialog.
                EXPECT_TRUE(wb.io.modalsShown.empty());
            }
        }
    }
}

}  // namespace
}  // namespace valtriq::test
