#pragma once
// The controls of the promotional-table strip, table by table (50 000 to 90 000).

#include <array>

namespace valtriq::controls {

inline constexpr std::array<const char*, 5> kStripBoxes{"cb50000", "cb60000", "cb70000", "cb80000",
                                                        "cb90000"};
inline constexpr std::array<const char*, 5> kStripCodeLabels{"Label84", "Label90", "Label106",
                                                             "Label118", "Label121"};
// The price and quantity fields of the five tables.
inline constexpr std::array<const char*, 15> kStripFields{
    "eVlr50",  "eQde501", "eQde502", "eQde503", "eVlr60", "eQde60", "eVlr602", "eVlr70",
    "eQde701", "eQde702", "eQde703", "eQde704", "eVlr80", "eQde80", "eVlr90"};

}  // namespace valtriq::controls
