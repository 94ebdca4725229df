// A batch row's product brought onto the main window by its fields and focus: the same
// window as a buyer's Enter key after Enter key, and the row's quantity in the quantity
// fields of the code's table.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "batch/apply/MainWindowLoad.h"
#include "tests/batch/apply/BatchWindow.h"

namespace valtriq::test {
namespace {

using batch::LoadProductIntoMainWindow;
using batch::PutTableQuantities;

// Every control's text, caption, enabled and visible state, and what the form keeps between
// events.
std::map<std::string, std::string> formState(const TFormPrincipal& f) {
    std::map<std::string, std::string> state;
    for (const std::string& name : f.w.controlNames()) {
        const Control& c = f.w[name];
        state[name] = c.text + (c.enabled ? "" : " [disabled]") + (c.visible ? "" : " [hidden]") +
                      (c.checked ? " [checked]" : "");
    }
    state["(focus)"] = f.w.focused();
    state["(flags)"] = std::to_string(f.flags.CalculationReady) +
                       std::to_string(f.flags.PromoTablesReady) +
                       std::to_string(f.flags.OutOfStateDone);
    const CalcState& c = f.calc;
    for (const TrackedValue* t :
         {&c.IpiEntrada, &c.Substituicao, &c.IcmsEntrada, &c.Irpj, &c.Csll, &c.Previdencia})
        state["(tracked)"] +=
            std::to_string(t->EnterValue) + "/" + std::to_string(t->ExitValue) + " ";
    state["(icms exit)"] = std::to_string(c.IcmsSaidaExit);
    const LoadedProduct& l = f.loaded;
    state["(loaded)"] = std::to_string(l.ReferenceCode) + " " + l.Cod50 + " " + l.Cod60 + " " +
                        l.Cod70 + " " + l.Cod80 + " " + l.Cod90 + " " + l.LoadedNome;
    return state;
}

// The window as a row that was not saved leaves it: the product priced, the focus on the
// last price field, the out-of-state pass marked as done.
void afterAnUnsavedRow(BatchWindow& bw) {
    LoadProductIntoMainWindow(bw.f(), 1000001);
    for (const char* field : {"VlCalculado1", "VlCalculado2", "VlBalcao6"}) bw.w().setFocus(field);
    bw.f().flags.OutOfStateDone = true;
}

TEST(MainWindowLoad, LoadsTheProductAsABuyerWhoTypesTheCodeAndPressesEnterFourTimes) {
    for (const long long code : {1000001LL, 5000001LL, 7000001LL}) {
        SCOPED_TRACE(code);
        BatchWindow buyer;
        afterAnUnsavedRow(buyer);
        buyer.typeCode(code);  // Enter in eCodigo: the purchase date, which loads
        for (const char* field : {"eData", "eDataEntrada", "eNF"})
            buyer.w().userKey(field, Key::of(Key::Enter));
        ASSERT_EQ(buyer.w().focused(), "ePedido");

        BatchWindow batch;
        afterAnUnsavedRow(batch);
        // The buyer's Enter dates the purchase today; the batch finds the field as it is.
        batch.w().setText("eData", buyer.w().text("eData"));
        LoadProductIntoMainWindow(batch.f(), code);
        EXPECT_EQ(batch.w().text("lblCodigo"), "1000001 ");
        EXPECT_EQ(batch.w().text("eCodigo"), std::to_string(code));

        const auto seen = formState(batch.f());
        for (const auto& [name, state] : formState(buyer.f()))
            EXPECT_EQ(seen.at(name), state) << name;
        // The same boxes too: none for the product, and for its promotional codes, which have
        // no prices, the report of their counter prices of 0.
        EXPECT_EQ(batch.wb.io.texts(), buyer.wb.io.texts());
        EXPECT_EQ(batch.wb.io.texts().size(), code == 1000001 ? 0u : 1u);
    }
}

TEST(MainWindowLoad, TheQuantityGoesIntoTheQuantityFieldsOfTheCodesTable) {
    const char* const fields[] = {"eQde501", "eQde502", "eQde503", "eQde60", "eQde701",
                                  "eQde702", "eQde703", "eQde704", "eQde80"};
    struct Case {
        long long code;
        const char* quantity;
        const char* after;  // the nine fields in the order above
    };
    const Case cases[] = {
        {5000001, "12", "12 12 12 0 0 0 0 0 0"},  {6000001, "12", "0 0 0 12 0 0 0 0 0"},
        {7000001, "12", "0 0 0 0 12 12 12 12 0"}, {8000001, "12", "0 0 0 0 0 0 0 0 12"},
        {9000001, "12", "0 0 0 0 0 0 0 0 0"},  // table 90 000 has no quantity field
        {1000001, "12", "0 0 0 0 0 0 0 0 0"},  // nor a normal product
        {7000001, "", "0 0 0 0 0 0 0 0 0"},    // an empty quantity changes nothing
    };
    Workbench wb;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " '" + c.quantity + "'");
        for (const char* field : fields) wb.w().setText(field, "0");
        PutTableQuantities(wb.f(), c.code, c.quantity);
        std::string after;
        for (const char* field : fields) after += (after.empty() ? "" : " ") + wb.w().text(field);
        EXPECT_EQ(after, c.after);
    }
}

}  // namespace
}  // namespace valtriq::test
