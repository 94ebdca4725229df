#pragma once
// The layout of the workbench window, area by area: the top bar, the purchase and sale
// inputs, the price grid with its options and buttons, the promotional-table row, the
// sales footer, and the panels that appear over the form.

#include <string>

#include "controls/Principal.h"
#include "layout/Placement.h"

namespace valtriq::layout::principal {

inline constexpr int kFormWidth = 1024;
inline constexpr int kFormHeight = 788;
inline constexpr int kTopBarHeight = 84;  // under the heading, over the group
// The top bar's right column: the bicycle mark, the promotions switch, a batch's progress.
inline constexpr int kBatchColumnLeft = 790;
inline constexpr int kRowHeight = 22;
inline constexpr int kStatusLineHeight = 22;

// A field with its caption on the left (captionWidth wide) or above.
void field(FormLayout& l, id::Any control, int x, int y, int w, const std::string& caption = {},
           CaptionSide side = CaptionSide::Left, int captionWidth = 0);

void addTopBar(FormLayout& l);
void addInputs(FormLayout& l);
void addPriceGrid(FormLayout& l);
// The promotional-table row inside its container, or a summary block's copy of it.
void addMainStrip(FormLayout& l, int x, int y);
void addBlockStrip(FormLayout& l, Store store, int x, int y);
// The sales cells (periods by kinds of sale, values, arrivals) at the given offset of their
// container, for the footer or a summary block.
void addFooterSales(FormLayout& l, int y);
void addBlockSales(FormLayout& l, Store store, int y);
void addFooter(FormLayout& l);
void addPanels(FormLayout& l);

}  // namespace valtriq::layout::principal
