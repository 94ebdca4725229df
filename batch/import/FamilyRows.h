#pragma once
// The list rows one sheet row gives: one per product of its family that has something to
// set. The reference product (the sheet row's own code) takes the origin, the flags, the
// ABC class, the purchase notes and the remark; its promotional codes take the in/out mark
// and the quantity of their table.

#include <functional>
#include <string>

#include "batch/import/FamilyLookup.h"
#include "batch/import/RowCells.h"
#include "batch/list/BatchList.h"
#include "batch/list/ColumnLayout.h"

namespace valtriq::batch {

struct FamilyRowsContext {
    const ColumnLayout& layout;
    bool anyPrevious;
    std::string batchStore;  // every list row belongs to it
    long long percent;       // the window's percentage, into Perc
    // Told of a cell whose text the store cannot hold (a character outside its code page):
    // the row is taken, and the buyer decides.
    std::function<void(const std::string&)> warn = {};
};

// Where list rows go, one by one.
using RowSink = std::function<void(BatchList::Row&&)>;

// Hands to `store`, in the family's order, the rows of the products that have a new price,
// a flag 1 to 5, an ABC class, an in/out mark, a purchase note or a remark. Cell failures
// throw CellError (a flag that is no whole number among them: the store keeps flags as
// numbers); rows handed over before stay.
void appendFamilyRows(const FamilyRowsContext& context, const RowCells& cells, long long sheetCode,
                      const Family& family, const RowSink& store);

}  // namespace valtriq::batch
