// The sales footer: quantities by period and kind of sale, values, profit and margin, the
// last arrivals, and the store buttons that pick whose sales it shows.

#include <array>

#include "layout/MainLayout.h"

namespace valtriq::layout::principal {

using namespace controls::principal;

namespace {

constexpr int kFirstColumn = 100;
constexpr int kColumnStep = 54;
constexpr int kCellWidth = 52;
constexpr int kCellHeight = 16;
constexpr int kRowStep = 18;

constexpr int kValueColumn[] = {482, 564, 646};
constexpr int kValueWidth[] = {78, 78, 74};
constexpr int kArrivalValue = 816;  // right of its caption

void cell(FormLayout& l, id::Label name, int x, int y, int w) {
    l.place(name, Placement(x, y, w, kCellHeight).rightAligned());
}

// The cells inside `parent`, named by `copy`.
template <typename Copy>
void addSalesCells(FormLayout& l, const Copy& copy, id::Container parent, int y,
                   bool withTransfers) {
    const char* headings[] = {"Normal", "50 000", "60 000", "70 000", "80 000", "90 000", "Total"};
    for (int c = 0; c < 7; ++c)
        l.decorate(Decoration(parent, kFirstColumn + c * kColumnStep, y + 14, headings[c],
                              kCellWidth, 14, true));
    l.decorate(
        Decoration(parent, kFirstColumn + 5 * kColumnStep, y, "À VISTA", kCellWidth, 14, true));
    const char* valueHeadings[] = {"Valor", "Lucro", "Margem %"};
    for (int c = 0; c < 3; ++c)
        l.decorate(Decoration(parent, kValueColumn[c] - 1, y + 14, valueHeadings[c],
                              kValueWidth[c] + 2, 14, true));
    const char* periods[] = {"30 dias", "90 dias", "366 dias"};
    for (std::size_t r = 0; r < 3; ++r) {
        const int ry = y + 32 + static_cast<int>(r) * kRowStep;
        l.decorate(Decoration(parent, 4, ry, periods[r]));
        for (std::size_t c = 0; c < 7; ++c)
            cell(l, copy(kQuantityCells[r][c]), kFirstColumn + static_cast<int>(c) * kColumnStep,
                 ry, kCellWidth);
        const std::array<id::Label, 3> values{kSalesValueCells[r], kProfitCells[r],
                                              kMarginCells[r]};
        for (std::size_t c = 0; c < 3; ++c)
            cell(l, copy(values[c]), kValueColumn[c], ry, kValueWidth[c]);
    }
    if (withTransfers) {
        const int ry = y + 32 + 3 * kRowStep;
        l.decorate(Decoration(parent, 4, ry, "Transferências"));
        for (std::size_t c = 0; c < 7; ++c)
            cell(l, copy(kTransferCells[c]), kFirstColumn + static_cast<int>(c) * kColumnStep, ry,
                 kCellWidth);
    }
    // The last arrival: its date, the stock before it, its quantity, today's stock, and
    // who delivered it.
    const char* arrivalCaptions[] = {"Últ. chegada", "Estoque ant.", "Quantidade", "Estoque atual"};
    int ay = y + 4;
    for (std::size_t i = 0; i < 4; ++i) {
        l.place(copy(kArrivalCells[i]), Placement(kArrivalValue, ay, 70, kCellHeight)
                                            .captioned(arrivalCaptions[i], CaptionSide::Left, 88)
                                            .rightAligned());
        ay += kRowStep;
    }
    l.place(copy(LblUltimaChegada), Placement(kArrivalValue - 92, ay, 240, kCellHeight));
}

}  // namespace

void addFooterSales(FormLayout& l, int y) {
    addSalesCells(
        l, [](auto c) { return c; }, panRodape, y, true);
}

void addBlockSales(FormLayout& l, Store store, int y) {
    addSalesCells(
        l, [store](auto c) { return blockCell(store, c); }, blockPanel(store), y, false);
}

void addFooter(FormLayout& l) {
    l.place(panTabelas, Placement(8, 452, 996, 52));
    l.place(panRodape, Placement(8, 508, 996, 156));
    addFooterSales(l, 2);
    l.decorate(Decoration(panRodape, 890, 6, "Anteriores", 0, 0, true));
    cell(l, Label44, 890, 24, 72);
    cell(l, Label48, 964, 24, 28);
    cell(l, Label56, 890, 42, 72);
    cell(l, Label58, 964, 42, 28);
    int i = 0;
    for (const id::Radio r : kStoreButtons) {
        l.place(r, Placement(8 + (i % 7) * 140, 110 + (i / 7) * 22, 136, 20));
        ++i;
    }
    l.place(cTotal, Placement(8 + (i % 7) * 140, 110 + (i / 7) * 22, 136, 20));
}

}  // namespace valtriq::layout::principal
