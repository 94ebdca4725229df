#include "workbench/CalculationRight.h"

#include "workbench/form/ControlTable.h"
#include "workbench/form/FormContext.h"
#include "workbench/form/StripControls.h"

namespace valtriq {

namespace {

constexpr const char* kQuantityFields[] = {"eQde501", "eQde502", "eQde503", "eQde60", "eQde701",
                                           "eQde702", "eQde703", "eQde704", "eQde80"};
constexpr const char* kFlagControls[] = {"btFlags", "ePromoNumerica", "ePromoComissao"};
// Never switched by anything else: they follow the right alone.
constexpr const char* kProductSwitches[] = {"eAutomatico", "eECommerce"};

void sayWhy(FormContext& f) {
    f.w.modify("StatusBar1", [](Control& c) { c.text = kNoCalculationRight; });
}

}  // namespace

void ApplyCalculationRight(FormContext& f) {
    Window& w = f.w;
    const bool may = f.state.PermissaoCalculo;
    for (const char* c : kProductSwitches) w.setEnabled(c, may);
    if (may) return;
    for (const char* box : controls::kStripBoxes) w.setEnabled(box, false);
    for (const char* q : kQuantityFields) w.setEnabled(q, false);
    for (const Store store : controls::kSummaryBlockStores) {
        for (const char* box : controls::kStripBoxes)
            w.setEnabled(controls::blockCell(store, box), false);
        for (const char* q : kQuantityFields) w.setEnabled(controls::blockCell(store, q), false);
    }
    for (const char* c : kFlagControls) w.setEnabled(c, false);
    sayWhy(f);
}

bool MayWrite(FormContext& f) {
    if (f.state.PermissaoCalculo) return true;
    sayWhy(f);
    return false;
}

void RequireWriteRight(FormContext& f) {
    if (!MayWrite(f)) throw RightRefusal(kNoCalculationRight);
}

}  // namespace valtriq
