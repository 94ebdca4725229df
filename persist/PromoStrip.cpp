#include "persist/PromoStrip.h"

#include <optional>
#include <string>
#include <vector>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "persist/FormValues.h"
#include "persist/PromoTables.h"
#include "persist/Quantities.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::persist {

using namespace controls::principal;

namespace {

// The field whose exit writes a block's quantities, the code label, and Quant1..Quant4.
struct QuantityExit {
    id::Number field;
    id::Label codeLabel;
    id::Number quant[4];
};

constexpr QuantityExit kQuantityExits[] = {
    {eQde503, Label84, {eQde501, eQde502, eQde503, eQde503}},
    {eQde60, Label90, {eQde60, eQde60, eQde60, eQde60}},
    {eQde704, Label106, {eQde701, eQde702, eQde703, eQde704}},
    {eQde80, Label118, {eQde80, eQde80, eQde80, eQde80}},
};

// Where Enter goes from a quantity field: the first enabled candidate, else eData.
struct EnterMove {
    id::Number field;
    std::vector<id::Number> next;
};

const std::vector<EnterMove>& enterMoves() {
    static const std::vector<EnterMove> moves{
        {eQde501, {eQde502}},        {eQde502, {eQde503}}, {eQde503, {eQde60, eQde701, eQde80}},
        {eQde60, {eQde701, eQde80}}, {eQde701, {eQde702}}, {eQde702, {eQde703}},
        {eQde703, {eQde704}},        {eQde704, {eQde80}},  {eQde80, {}},
    };
    return moves;
}

void writeQuantities(TFormPrincipal& f, const QuantityExit& e) {
    const Window& w = f.w;
    SetTableQuantities(f, codeOf(trim(w.text(e.codeLabel))), wholeValue(w, e.quant[0]),
                       wholeValue(w, e.quant[1]), wholeValue(w, e.quant[2]),
                       wholeValue(w, e.quant[3]));
}

// A code label opens its code: the code goes into eCodigo, ready to be loaded.
void codeLabelClick(FormContext& f, id::Label label) {
    if (!f.w.isEnabledChain(label)) return;
    f.w.setText(eCodigo, f.w.text(label));
    f.w.setFocus(eCodigo);
}

// A field of the main strip, or its copy in the summary block of a store.
id::Number inStrip(std::optional<Store> block, id::Number field) {
    return block ? blockCell(*block, field) : field;
}

// Enter moves within the main strip, or within a block's copy of it.
void enterMove(FormContext& f, std::optional<Store> block, const EnterMove& m, Key& key) {
    if (key.code != Key::Enter) return;
    key.discard();
    for (const id::Number n : m.next)
        if (f.w.canFocus(inStrip(block, n))) {
            f.w.setFocus(inStrip(block, n));
            return;
        }
    f.w.setFocus(eData);
}

// The strip's own Enter chain comes before any general key handling of numeric fields
// bound earlier (which would walk the plain tab order instead).
void firstOnKey(FormContext& f, std::optional<Store> block, const EnterMove& m) {
    auto& slot = f.w.on(inStrip(block, m.field)).keyPress;
    slot = [&f, block, &m, earlier = std::move(slot)](Key& k) {
        enterMove(f, block, m, k);
        if (!k.discarded() && earlier) earlier(k);
    };
}

void bindMainStrip(TFormPrincipal& f) {
    Window& w = f.w;
    for (const PromoBlock& b : promoBlocks()) {
        w.onMouseDown(b.box, [&f] { f.flags.PromoTablesReady = true; });
        w.onClick(b.box, [&f, &b] { PromoBoxClick(f, b); });
        w.onClick(b.codeLabel, [&f, &b] { codeLabelClick(f, b.codeLabel); });
    }
    for (const QuantityExit& e : kQuantityExits)
        w.onExit(e.field, [&f, &e] { writeQuantities(f, e); });
    for (const EnterMove& m : enterMoves()) firstOnKey(f, std::nullopt, m);
}

// A copy in panCompras is a remote of the main strip: its box ticks or clears the main
// box, its label opens the main label's code, and what is typed into its quantity fields
// goes into the main fields before the main field's exit runs.
void bindCopies(TFormPrincipal& f, Store store) {
    Window& w = f.w;
    const auto copy = [store](auto original) { return blockCell(store, original); };
    for (const PromoBlock& b : promoBlocks()) {
        const id::Check box = copy(b.box);
        w.onMouseDown(box, [&f] { f.flags.PromoTablesReady = true; });
        w.onClick(box, [&f, &b, box] {
            if (f.w.checked(box) != f.w.checked(b.box)) f.w.setChecked(b.box, f.w.checked(box));
            f.w.modify(box, [&](Control& c) { c.checked = f.w.checked(b.box); });
        });
        w.onClick(copy(b.codeLabel), [&f, &b] { codeLabelClick(f, b.codeLabel); });
    }
    for (const auto q : kStripQuantities)
        w.onExit(copy(q), [&f, q, name = copy(q)] { f.w.setText(q, f.w.text(name)); });
    for (const QuantityExit& e : kQuantityExits)
        w.onExit(copy(e.field), [&f, &e] { writeQuantities(f, e); });
    for (const EnterMove& m : enterMoves()) firstOnKey(f, store, m);
}

}  // namespace

void bindPromoStrip(TFormPrincipal& f) {
    bindMainStrip(f);
    for (const Store store : kSummaryBlockStores) bindCopies(f, store);
}

}  // namespace valtriq::persist
