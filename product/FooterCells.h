#pragma once
// The cells of the sales footer and of the promotional-table strip, by meaning.

#include <array>

#include "controls/Principal.h"

namespace valtriq::product::cells {

// Periods, counted back from today.
inline constexpr std::array<int, 3> kPeriodDays{30, 90, 366};

// Quantity columns: Normal, 50 000, 60 000, 70 000, 80 000, then À VISTA and Total.
inline constexpr int kTableColumns = 5;
inline constexpr int kCashColumn = 5;
inline constexpr int kTotalColumn = 6;

// [period][column]
inline constexpr auto& kQuantity = controls::principal::kQuantityCells;
inline constexpr auto& kSalesValue = controls::principal::kSalesValueCells;
inline constexpr auto& kProfit = controls::principal::kProfitCells;
inline constexpr auto& kMargin = controls::principal::kMarginCells;

// Transfers: the five table columns, the cash column (never added to) and the total.
inline constexpr auto& kTransfer = controls::principal::kTransferCells;

// Last arrival: date, stock before it, its quantity, current stock, supplier or note.
inline constexpr auto& kArrival = controls::principal::kArrivalCells;
// The second and third newest entries: date and quantity of each.
inline constexpr auto& kEarlierEntries = controls::principal::kEarlierEntryCells;

// The promotional-table strip.
inline constexpr auto& kPromoBoxes = controls::principal::kStripBoxes;
inline constexpr auto& kPromoCodeLabels = controls::principal::kStripCodeLabels;
inline constexpr auto& kPromoValues = controls::principal::kStripFields;

}  // namespace valtriq::product::cells
