// The promotional-table row: per table its box and code label on top, its prices and
// quantities below.

#include <algorithm>
#include <vector>

#include "layout/MainLayout.h"

namespace valtriq::layout::principal {

using namespace controls::principal;

namespace {

// One promotional table; the number of prices and quantities varies and decides how wide the block
// becomes.
struct TableBlock {
    id::Check box;
    id::Label codeLabel;
    std::vector<id::Number> prices;
    std::vector<id::Number> quantities;
};

// Built on the first call and then shared by the main row and its copies, so they keep the same
// order and widths.
const std::vector<TableBlock>& tableBlocks() {
    static const std::vector<TableBlock> blocks{
        {cb50000, Label84, {eVlr50}, {eQde501, eQde502, eQde503}},
        {cb60000, Label90, {eVlr60, eVlr602}, {eQde60}},
        {cb70000, Label106, {eVlr70}, {eQde701, eQde702, eQde703, eQde704}},
        {cb80000, Label118, {eVlr80}, {eQde80}},
        {cb90000, Label121, {eVlr90}, {}},
    };
    return blocks;
}

constexpr int kPriceWidth = 60;
constexpr int kQuantityWidth = 40;
constexpr int kGap = 2;
constexpr int kBetweenTables = 14;

// Positions are relative to the container the row lives in; `copy` names the controls.
template <typename Copy>
void addStrip(FormLayout& l, const Copy& copy, int x, int y) {
    for (const TableBlock& t : tableBlocks()) {
        l.place(copy(t.box), Placement(x, y, 64, 20));
        l.place(copy(t.codeLabel), Placement(x + 66, y + 2, 60, 16).boldFont());
        // Prices and then quantities run left to right under the box and label, fx being the next
        // free position.
        int fx = x;
        for (const id::Number p : t.prices) {
            l.place(copy(p), Placement(fx, y + 22, kPriceWidth, kRowHeight));
            fx += kPriceWidth + kGap;
        }
        for (const id::Number q : t.quantities) {
            l.place(copy(q), Placement(fx, y + 22, kQuantityWidth, kRowHeight));
            fx += kQuantityWidth + kGap;
        }
        // The next table starts after the wider of the two lines, 128 being the room of box and
        // label. From x 8 the first table's fields reach 8 + 62 + 3 * 42 = 196, so the second
        // starts at 210. The fourth, at 634, has fields only to 738, so 762 counts and the fifth
        // starts at 776.
        x = std::max(fx, x + 128) + kBetweenTables;
    }
}

}  // namespace

void addMainStrip(FormLayout& l, int x, int y) {
    addStrip(
        l, [](auto c) { return c; }, x, y);
}

void addBlockStrip(FormLayout& l, Store store, int x, int y) {
    // The copies need names of their own: place() replaces the entry of a name it already holds.
    addStrip(
        l, [store](auto c) { return blockCell(store, c); }, x, y);
}

}  // namespace valtriq::layout::principal
