#pragma once
// Which new prices a product of a sheet row takes: from the sheet's price columns of its
// group, or, once any group takes the saved previous prices, from those.

#include <array>

#include "batch/import/FamilyLookup.h"
#include "batch/import/RowCells.h"
#include "batch/list/ColumnLayout.h"

namespace valtriq::batch {

// At least one group has the rule "Preço Anterior".
bool AnyPrevious(const ColumnLayout& layout);
// The import involves prices: a group with price letters, or AnyPrevious.
bool CalculatePricesFor(const ColumnLayout& layout);

// The six new prices of `product` (0: none):
// - a group with price letters, no previous prices anywhere: each price whose letter is set
//   and whose cell is not blank, read as a decimal with a comma;
// - a group without price letters while some group takes previous prices: each previous
//   price above 0;
// - otherwise none.
std::array<double, 6> ImportPrices(const TTabela& group, bool anyPrevious, const RowCells& cells,
                                   const FamilyMember& product);

}  // namespace valtriq::batch
