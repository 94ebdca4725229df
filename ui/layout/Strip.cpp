// The promotional-table row: per table its box and code label on top, its prices and
// quantities below.

#include <vector>

#include "ui/layout/MainLayout.h"

namespace valtriq::ui::layout {

namespace {

// Control names without the prefix that addStrip puts before them. Either list may be empty, as
// the quantities of the last table are.
struct TableBlock {
    const char* box;
    const char* codeLabel;
    std::vector<const char*> prices;
    std::vector<const char*> quantities;
};

// Built on the first call and shared by every row drawn afterwards, so callers get a const
// reference.
const std::vector<TableBlock>& tableBlocks() {
    static const std::vector<TableBlock> blocks{
        {"cb50000", "Label84", {"eVlr50"}, {"eQde501", "eQde502", "eQde503"}},
        {"cb60000", "Label90", {"eVlr60", "eVlr602"}, {"eQde60"}},
        {"cb70000", "Label106", {"eVlr70"}, {"eQde701", "eQde702", "eQde703", "eQde704"}},
        {"cb80000", "Label118", {"eVlr80"}, {"eQde80"}},
        {"cb90000", "Label121", {"eVlr90"}, {}},
    };
    return blocks;
}

constexpr int kPriceWidth = 60;
constexpr int kQuantityWidth = 40;
constexpr int kGap = 2;
constexpr int kBetweenTables = 14;

}  // namespace

// Positions are relative to the container the row lives in.
void addStrip(FormLayout& l, const std::string& prefix, int x, int y) {
    for (const TableBlock& t : tableBlocks()) {
        l.place(prefix + t.box, Placement(x, y, 64, 20));
        l.place(prefix + t.codeLabel, Placement(x + 66, y + 2, 60, 16).boldFont());
        // fx runs along the lower line, prices first and then quantities, while x stays at the
        // left edge of the block.
        int fx = x;
        for (const char* p : t.prices) {
            l.place(prefix + p, Placement(fx, y + 22, kPriceWidth, kRowHeight));
            fx += kPriceWidth + kGap;
        }
        for (const char* q : t.quantities) {
            l.place(prefix + q, Placement(fx, y + 22, kQuantityWidth, kRowHeight));
            fx += kQuantityWidth + kGap;
        }
        // The block is as wide as its longer line; box and label need 64 + 2 + 60 + 2 = 128. The
        // first table reaches 62 + 3 * 42 = 188 and moves x by 202; the fourth reaches only 104,
        // so 128 counts and x moves by 142.
        x = std::max(fx, x + 128) + kBetweenTables;
    }
}

}  // namespace valtriq::ui::layout
