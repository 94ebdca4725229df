#pragma once
// The cells of the sales footer and of the promotional-table strip, by meaning.

#include <array>

#include "workbench/form/StripControls.h"

namespace valtriq::product::cells {

// Periods, counted back from today.
inline constexpr std::array<int, 3> kPeriodDays{30, 90, 366};

// Quantity columns: Normal, 50 000, 60 000, 70 000, 80 000, then À VISTA and Total.
inline constexpr int kTableColumns = 5;
inline constexpr int kCashColumn = 5;
inline constexpr int kTotalColumn = 6;

// [period][column]
inline constexpr std::array<std::array<const char*, 7>, 3> kQuantity{{
    {"Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label53"},
    {"Label73", "Label74", "Label75", "Label77", "Label78", "Label80", "Label83"},
    {"Label28", "Label38", "Label39", "Label40", "Label41", "Label42", "Label43"},
}};
inline constexpr std::array<const char*, 3> kSalesValue{"Label45", "Label46", "Label47"};
inline constexpr std::array<const char*, 3> kProfit{"Label49", "Label50", "Label51"};
inline constexpr std::array<const char*, 3> kMargin{"Label55", "Label54", "Label52"};

// Transfers: the five table columns, the cash column (never added to) and the total.
inline constexpr std::array<const char*, 7> kTransfer{"Label4",  "Label5",  "Label10", "Label16",
                                                      "Label18", "Label20", "Label24"};

// Last arrival: date, stock before it, its quantity, current stock, supplier or note.
inline constexpr std::array<const char*, 5> kArrival{"Label12", "Label13", "Label17", "Label15",
                                                     "LblUltimaChegada"};
// The second and third newest entries: date and quantity of each.
inline constexpr std::array<const char*, 4> kEarlierEntries{"Label44", "Label48", "Label56",
                                                            "Label58"};

// The promotional-table strip.
inline constexpr auto& kPromoBoxes = controls::kStripBoxes;
inline constexpr auto& kPromoCodeLabels = controls::kStripCodeLabels;
inline constexpr auto& kPromoValues = controls::kStripFields;

}  // namespace valtriq::product::cells
