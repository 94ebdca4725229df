// The sales footer: quantities by period and kind of sale, values, profit and margin, the
// last arrivals, and the store buttons that pick whose sales it shows.

#include <array>

#include "stores/Stores.h"
#include "ui/layout/MainLayout.h"

namespace valtriq::ui::layout {

namespace {

// Quantity column c starts at 100 + c * 54 and is 52 wide, which leaves a gap of 2. The last one,
// c = 6, runs from 424 to 476 and so ends before the first value column at 482.
constexpr int kFirstColumn = 100;
constexpr int kColumnStep = 54;
constexpr int kCellWidth = 52;
constexpr int kCellHeight = 16;
constexpr int kRowStep = 18;

// A row is a period and a column a kind of sale, in the order of the headings in addSalesCells.
// The label numbers have gaps (Label75, then Label77), so a label's place in the table decides its
// cell, not its number.
constexpr std::array<std::array<const char*, 7>, 3> kQuantities{{
    {"Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label53"},
    {"Label73", "Label74", "Label75", "Label77", "Label78", "Label80", "Label83"},
    {"Label28", "Label38", "Label39", "Label40", "Label41", "Label42", "Label43"},
}};
constexpr std::array<const char*, 7> kTransfers{"Label4",  "Label5",  "Label10", "Label16",
                                                "Label18", "Label20", "Label24"};
// Sales value, profit and margin of each period.
constexpr std::array<std::array<const char*, 3>, 3> kValues{{
    {"Label45", "Label49", "Label55"},
    {"Label46", "Label50", "Label54"},
    {"Label47", "Label51", "Label52"},
}};
// Position and width pair up by index: 482 + 78 ends at 560, 4 short of the next column at 564.
constexpr int kValueColumn[] = {482, 564, 646};
constexpr int kValueWidth[] = {78, 78, 74};
constexpr int kArrivalValue = 816;  // right of its caption

void cell(FormLayout& l, const std::string& name, int x, int y, int w) {
    l.place(name, Placement(x, y, w, kCellHeight).rightAligned());
}

}  // namespace

// The prefix goes before every label name, so the same tables can serve several blocks of cells;
// an empty one uses the names as listed. The parent is passed to the decorations, while the cells
// are placed by name alone.
void addSalesCells(FormLayout& l, const std::string& prefix, const std::string& parent, int y,
                   bool withTransfers) {
    const char* headings[] = {"Normal", "50 000", "60 000", "70 000", "80 000", "90 000", "Total"};
    for (int c = 0; c < 7; ++c)
        l.decorate(Decoration(parent, kFirstColumn + c * kColumnStep, y + 14, headings[c],
                              kCellWidth, 14, true));
    // Stands one line above the headings, over column 5 ("90 000"), at x = 100 + 5 * 54 = 370.
    l.decorate(
        Decoration(parent, kFirstColumn + 5 * kColumnStep, y, "À VISTA", kCellWidth, 14, true));
    const char* valueHeadings[] = {"Valor", "Lucro", "Margem %"};
    for (int c = 0; c < 3; ++c)
        l.decorate(Decoration(parent, kValueColumn[c] - 1, y + 14, valueHeadings[c],
                              kValueWidth[c] + 2, 14, true));
    const char* periods[] = {"30 dias", "90 dias", "366 dias"};
    for (int r = 0; r < 3; ++r) {
        // With y = 2 the three periods stand at 34, 52 and 70.
        const int ry = y + 32 + r * kRowStep;
        l.decorate(Decoration(parent, 4, ry, periods[r]));
        for (int c = 0; c < 7; ++c)
            cell(l, prefix + kQuantities[r][c], kFirstColumn + c * kColumnStep, ry, kCellWidth);
        for (int c = 0; c < 3; ++c)
            cell(l, prefix + kValues[r][c], kValueColumn[c], ry, kValueWidth[c]);
    }
    if (withTransfers) {
        // The fourth row, at 88 for y = 2, ends at 104, above the store buttons that addFooter
        // starts at 110.
        const int ry = y + 32 + 3 * kRowStep;
        l.decorate(Decoration(parent, 4, ry, "Transferências"));
        for (int c = 0; c < 7; ++c)
            cell(l, prefix + kTransfers[c], kFirstColumn + c * kColumnStep, ry, kCellWidth);
    }
    // The last arrival: its date, the stock before it, its quantity, today's stock, and
    // who delivered it.
    const struct {
        const char* name;
        const char* caption;
    } arrivals[] = {{"Label12", "Últ. chegada"},
                    {"Label13", "Estoque ant."},
                    {"Label17", "Quantidade"},
                    {"Label15", "Estoque atual"}};
    int ay = y + 4;
    for (const auto& a : arrivals) {
        l.place(prefix + a.name, Placement(kArrivalValue, ay, 70, kCellHeight)
                                     .captioned(a.caption, CaptionSide::Left, 88)
                                     .rightAligned());
        ay += kRowStep;
    }
    // The loop has left ay one row below the last arrival: for y = 2 the four stand at 6, 24, 42
    // and 60, and this line at 78.
    l.place(prefix + "LblUltimaChegada", Placement(kArrivalValue - 92, ay, 240, kCellHeight));
}

void addFooter(FormLayout& l) {
    l.place("panTabelas", Placement(8, 452, 996, 52));
    l.place("panRodape", Placement(8, 508, 996, 156));
    addSalesCells(l, "", "panRodape", 2, true);
    l.decorate(Decoration("panRodape", 890, 6, "Anteriores", 0, 0, true));
    cell(l, "Label44", 890, 24, 72);
    cell(l, "Label48", 964, 24, 28);
    cell(l, "Label56", 890, 42, 72);
    cell(l, "Label58", 964, 42, 28);
    int i = 0;
    for (const StoreInfo& s : kStores) {
        // Seven buttons to a row: i = 8 gives x = 8 + 1 * 140 = 148 and y = 110 + 22 = 132. A
        // third row would reach down to 174, beyond panRodape's height of 156.
        l.place(s.radioButton, Placement(8 + (i % 7) * 140, 110 + (i / 7) * 22, 136, 20));
        ++i;
    }
    // After the loop i is the number of stores, so the total takes the next free slot and wraps to
    // a new row when the last one is full.
    l.place("cTotal", Placement(8 + (i % 7) * 140, 110 + (i / 7) * 22, 136, 20));
}

}  // namespace valtriq::ui::layout
