// The rows of the workbench window's table: the promotional-table strip, the sales footer
// with its store row, and the hidden panels (status, summary of the main stores, package
// limits).

#include <string>

#include "controls/Principal.h"
#include "controls/PrincipalRows.h"

namespace valtriq::controls::principal {

namespace {

// Names a control of a summary block: the block's copy of the main control.
class BlockCopies {
  public:
    explicit BlockCopies(Store store) : store_(store) {}
    template <ControlKind K>
    ControlId<K> operator()(ControlId<K> original) const {
        // The table keeps the name: the handle only lives while the row is added.
        name_ = blockCopyName(storeInfo(store_).code, original.name());
        return ControlId<K>::member(name_);
    }

  private:
    Store store_;
    mutable std::string name_;
};

// The strip in the container it lives in, the copies of a summary block named by `copy`.
template <typename Copy>
void addStrip(Builder& b, const Copy& copy) {
    // A box, its code label, then its price and quantity fields, table by table.
    const auto box = [&](std::size_t i) {
        const id::Check original = kStripBoxes[i];
        Control& c = b.check(copy(original), std::string(original.name().substr(2)));
        c.enabled = false;
        b.label(copy(kStripCodeLabels[i]), "0000000").enabled = false;
    };
    const auto price = [&](id::Number n) { b.number(copy(n), 2, false).enabled = false; };
    const auto quantity = [&](id::Number n) { b.number(copy(n), 0).enabled = false; };
    box(0);
    price(eVlr50);
    for (const id::Number q : {eQde501, eQde502, eQde503}) quantity(q);
    box(1);
    price(eVlr60);
    price(eVlr602);
    quantity(eQde60);
    box(2);
    price(eVlr70);
    for (const id::Number q : {eQde701, eQde702, eQde703, eQde704}) quantity(q);
    box(3);
    price(eVlr80);
    quantity(eQde80);
    box(4);
    price(eVlr90);
}

template <typename Copy>
void addFooterCells(Builder& b, const Copy& copy, bool withTransfers) {
    for (const auto& period : kQuantityCells)
        for (const id::Label c : period) b.label(copy(c), "0");
    for (const auto* cells : {&kSalesValueCells, &kProfitCells, &kMarginCells})
        for (const id::Label c : *cells) b.label(copy(c), "0");
    if (withTransfers)
        for (const id::Label c : kTransferCells) b.label(copy(c), "0");
    for (const id::Label c : kArrivalCells) b.label(copy(c));
}

const auto kSame = [](auto original) { return original; };

void addFooter(Builder& b) {
    b.in(Grupo);
    b.panel(panRodape);
    b.in(panRodape);
    addFooterCells(b, kSame, true);
    for (const id::Label c : kEarlierEntryCells) b.label(c);
    for (const StoreInfo& s : kStores) b.radio(storeButton(s.store), s.code);
    b.radio(cTotal, "TOTAL GERAL");
}

void addSummaryPanel(Builder& b) {
    b.atTop();
    b.panel(panCompras, false);
    b.in(panCompras);
    b.scroll(ScrollBox1);
    b.in(ScrollBox1);
    b.edit(Edit1);
    for (const Store store : kSummaryBlockStores) {
        const BlockCopies copy(store);
        const std::string block = blockCopyName(storeInfo(store).code, "Block");
        const id::Group blockGroup = id::Group::member(block);
        b.in(ScrollBox1);
        b.group(blockGroup, storeInfo(store).code);
        b.in(blockGroup);
        addFooterCells(b, copy, false);
        addStrip(b, copy);
    }
    b.in(ScrollBox1);
    b.edit(Edit2);
    b.in(panCompras);
    b.edit(Edit3);
    b.edit(Edit4);
}

}  // namespace

void addPanelRows(Builder& b) {
    b.in(Grupo);
    b.panel(panTabelas);
    b.in(panTabelas);
    addStrip(b, kSame);
    addFooter(b);
    b.atTop();
    Control& status = b.panel(Panel1, false);
    status.left = 5;
    addSummaryPanel(b);
    b.atTop();
    b.panel(panEmbalagem, false);
    b.in(panEmbalagem);
    b.number(eEmbalagem, 0);
    b.number(eEstoqueMinimo, 0);
    b.number(eEstoqueMaximo, 0);
    b.button(Button6, "Sair");
    b.atTop();
    // The window's status line: the last status message, for a while after the panel goes.
    b.label(StatusBar1).transient = true;
}

}  // namespace valtriq::controls::principal
