// The promotional-table strip, the sales footer with its store row, and the hidden panels
// (status, purchases summary, package limits) of the workbench window.

#include <array>

#include "stores/Stores.h"
#include "workbench/form/ControlTable.h"
#include "workbench/form/StripControls.h"

namespace valtriq::controls {

namespace {

// Footer cells: quantities (three periods by seven columns), values, profit, margins.
constexpr std::array<const char*, 21> kQuantityCells{
    "Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label53",
    "Label73", "Label74", "Label75", "Label77", "Label78", "Label80", "Label83",
    "Label28", "Label38", "Label39", "Label40", "Label41", "Label42", "Label43"};
constexpr std::array<const char*, 9> kValueCells{"Label45", "Label46", "Label47",
                                                 "Label49", "Label50", "Label51",
                                                 "Label55", "Label54", "Label52"};
// Added to the main footer only; the store blocks are built without them.
constexpr std::array<const char*, 7> kTransferCells{"Label4",  "Label5",  "Label10", "Label16",
                                                    "Label18", "Label20", "Label24"};
constexpr std::array<const char*, 5> kArrivalCells{"Label12", "Label13", "Label17", "Label15",
                                                   "LblUltimaChegada"};

// Builds the five promotional tables in one container, with every control disabled. An empty
// prefix gives the names of the main strip, a store prefix those of a block's copy. Both share
// this code, so a field added here appears in the main strip and in each block.
void addStrip(Builder& b, const std::string& prefix, const std::string& parent) {
    b.in(parent);
    // A box, its code label, then its price and quantity fields, table by table.
    const auto box = [&](int i) {
        // The caption is the name without its first two characters: "cb50000" would show "50000".
        // It is cut from the unprefixed name, so a block's copy reads the same as the main strip.
        Control& c = b.check(prefix + kStripBoxes[static_cast<std::size_t>(i)],
                             std::string(kStripBoxes[static_cast<std::size_t>(i)]).substr(2));
        c.enabled = false;
        b.label(prefix + kStripCodeLabels[static_cast<std::size_t>(i)], "0000000").enabled = false;
    };
    // Prices are built as display fields and quantities as input fields, so enabling both later
    // makes only the quantities editable.
    const auto price = [&](const char* n) {
        Control& c = b.number(prefix + n, 2, false);
        c.enabled = false;
    };
    const auto quantity = [&](const char* n) { b.number(prefix + n, 0).enabled = false; };
    // The index picks both the box and its code label, so the two arrays must list the tables in
    // the same order, and the fields after each call must belong to that table.
    box(0);
    price("eVlr50");
    for (const char* q : {"eQde501", "eQde502", "eQde503"}) quantity(q);
    box(1);
    price("eVlr60");
    price("eVlr602");
    quantity("eQde60");
    box(2);
    price("eVlr70");
    for (const char* q : {"eQde701", "eQde702", "eQde703", "eQde704"}) quantity(q);
    box(3);
    price("eVlr80");
    quantity("eQde80");
    box(4);
    price("eVlr90");
}

// Adds to whichever container the builder is in, unlike addStrip, which selects its own; the
// caller must call in() first.
void addFooterCells(Builder& b, const std::string& prefix, bool withTransfers) {
    for (const char* c : kQuantityCells) b.label(prefix + c, "0");
    for (const char* c : kValueCells) b.label(prefix + c, "0");
    if (withTransfers)
        for (const char* c : kTransferCells) b.label(prefix + c, "0");
    // These start blank, where the cells above start at "0".
    for (const char* c : kArrivalCells) b.label(prefix + c);
}

void addFooter(Builder& b) {
    b.in("Grupo");
    b.panel("panRodape");
    b.in("panRodape");
    addFooterCells(b, "", true);
    for (const char* c : {"Label44", "Label48", "Label56", "Label58"}) b.label(c);
    // One button per store, in the order of kStores, with the total after them.
    for (const StoreInfo& s : kStores) b.radio(s.radioButton, s.code);
    b.radio("cTotal", "TOTAL GERAL");
}

// Builds the hidden purchases panel: a scroll box with one group per summary store, each holding a
// copy of the footer cells and of the strip. Edit1 and Edit2 enclose the groups in the tab order,
// and Edit3 and Edit4 follow outside the scroll box.
void addSummaryPanel(Builder& b) {
    b.in("");
    b.panel("panCompras", false);
    b.in("panCompras");
    b.scroll("ScrollBox1");
    b.in("ScrollBox1");
    b.edit("Edit1");
    for (const Store store : kSummaryBlockStores) {
        const std::string blockPanel = blockCell(store, "Block");
        // After the first round the builder still points at the previous store's group; without
        // this step each group would be nested in the one before.
        b.in("ScrollBox1");
        b.group(blockPanel, storeInfo(store).code);
        b.in(blockPanel);
        addFooterCells(b, blockCell(store, ""), false);
        addStrip(b, blockCell(store, ""), blockPanel);
    }
    b.in("ScrollBox1");
    b.edit("Edit2");
    b.in("panCompras");
    b.edit("Edit3");
    b.edit("Edit4");
}

}  // namespace

void addPanelControls(Window& w) {
    Builder b(w);
    b.in("Grupo");
    b.panel("panTabelas");
    addStrip(b, "", "panTabelas");
    addFooter(b);
    b.in("");
    Control& status = b.panel("Panel1", false);
    // The same position that ShowStatus sets each time it shows the panel.
    status.left = 5;
    addSummaryPanel(b);
    b.in("");
    b.panel("panEmbalagem", false);
    b.in("panEmbalagem");
    b.number("eEmbalagem", 0);
    b.number("eEstoqueMinimo", 0);
    b.number("eEstoqueMaximo", 0);
    b.button("Button6", "Sair");
    // Back to the top level, or the status line would belong to the hidden panEmbalagem.
    b.in("");
    // The window's status line: the last status message, for a while after the panel goes.
    b.label("StatusBar1").transient = true;
}

}  // namespace valtriq::controls
