/*
 * Turns the state's PermissaoCalculo into disabled controls, a status line text and two guards for
 * writers. The guards read the flag at each call, so they hold whatever the controls show.
 */
#include "workbench/CalculationRight.h"

#include "controls/Principal.h"
#include "workbench/form/FormContext.h"

namespace valtriq {

using namespace controls::principal;

namespace {

constexpr id::Any kFlagControls[] = {btFlags, ePromoNumerica, ePromoComissao};
// Never switched by anything else: they follow the right alone.
constexpr id::Any kProductSwitches[] = {eAutomatico, eECommerce};

void sayWhy(FormContext& f) {
    f.w.modify(StatusBar1, [](Control& c) { c.text = kNoCalculationRight; });
}

}  // namespace

void ApplyCalculationRight(FormContext& f) {
    Window& w = f.w;
    const bool may = f.state.PermissaoCalculo;
    for (const auto c : kProductSwitches) w.setEnabled(c, may);
    // With the right, the strip, summary block and flag controls keep the enabled state they had:
    // nothing here switches them back on after an earlier refusal.
    if (may) return;
    for (const auto box : kStripBoxes) w.setEnabled(box, false);
    for (const auto q : kStripQuantities) w.setEnabled(q, false);
    for (const Store store : kSummaryBlockStores) {
        for (const auto box : kStripBoxes) w.setEnabled(blockCell(store, box), false);
        for (const auto q : kStripQuantities) w.setEnabled(blockCell(store, q), false);
    }
    for (const auto c : kFlagControls) w.setEnabled(c, false);
    sayWhy(f);
}

bool MayWrite(FormContext& f) {
    if (f.state.PermissaoCalculo) return true;
    sayWhy(f);
    return false;
}

void RequireWriteRight(FormContext& f) {
    // MayWrite has already set the status line, so the reason shows even where a caller catches
    // the refusal.
    if (!MayWrite(f)) throw RightRefusal(kNoCalculationRight);
}

}  // namespace valtriq
