#include "product/Bind.h"

#include "controls/Principal.h"
#include "product/CodeEntry.h"
#include "product/Load.h"
#include "product/PromoRowPrices.h"
#include "product/SalesHistory.h"
#include "product/StoreHistory.h"
#include "stores/Stores.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

// The numeric fields of the form that walk the tab order with Enter and Backspace: every
// numeric input, the out-of-state prices (writable in one store) and the two dates. The
// strip's quantities and the package limits have keys of their own.
bool takesNumericKeys(const Control& c) {
    if (inSummaryBlock(c.name)) return false;  // the summary blocks only show values
    if (inFamily(c.name, kStripQuantities) || c.parent == panEmbalagem) return false;
    if (c.name == eData || c.name == eDataEntrada) return true;
    if (c.kind != ControlKind::NumberEdit) return false;
    return !c.readOnly || inFamily(c.name, kOutOfStatePrices);
}

}  // namespace

void bindProduct(TFormPrincipal& f) {
    Window& w = f.w;
    w.onKeyPress(eCodigo, [&f](Key& k) { eCodigoKeyPress(f, k); });
    w.onEnter(eCodigo, [&f] { eCodigoEnter(f); });
    w.onExit(eCodigo, [&f] { eCodigoExit(f); });
    w.onEnter(eData, [&f] { eDataEnter(f); });
    w.onExit(eData, [&f] { eDataExit(f); });
    for (const std::string& name : w.controlNames())
        if (takesNumericKeys(w[name])) w.onKeyPress(name, [&f](Key& k) { eDataKeyPress(f, k); });
    w.onClick(lblCodigo, [&f] { lblCodigoClick(f); });
    w.onClick(lblProduto, [&f] { lblCodigoClick(f); });
    for (const StoreInfo& s : kStores)
        w.onMouseUp(storeButton(s.store), [&f] { cVarensMouseUp(f); });
    w.onMouseUp(cTotal, [&f] { cVarensMouseUp(f); });
    w.onClick(Button7, [&f] { Button7Click(f); });
    w.onKeyPress(Button7, [&f](Key& k) { Button7KeyPress(f, k); });
    w.onClick(Grupo, [&f] { AIBQZVAfterConnect(f); });
    w.onClick(eRodape, [&f] { eRodapeClick(f); });
    w.onClick(chFora, [&f] { chForaClick(f); });
}

}  // namespace valtriq::product
