/*
 * Stores cells in rows that are as long as their last stored cell, and serves reads from them.
 * put() grows the storage; cell() turns an address into a position and goes through cellAt(),
 * which answers any position outside the storage with one shared empty cell.
 */
#include "batch/files/Worksheet.h"

#include "batch/files/CellAddress.h"
#include "batch/files/SheetError.h"

namespace valtriq::batch {

namespace {
// Returned by reference, so it must outlive every call.
const SheetCell kEmptyCell;
}

const SheetCell& Worksheet::cell(std::string_view letters, long long row) const {
    const CellPosition p = cellPosition(letters, row);
    const SheetCell& c = cellAt(p.row, p.column);
    if (c.kind() == SheetCell::Kind::Failed)
        throw SheetError("A célula " + cellAddress(letters, row) + " da aba \"" + name_ +
                         "\" não tem valor: " + c.text());
    return c;
}

const SheetCell& Worksheet::cellAt(long long row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount()) return kEmptyCell;
    const auto& cells = rows_[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size()) return kEmptyCell;
    return cells[static_cast<std::size_t>(column)];
}

void Worksheet::put(long long row, int column, SheetCell cell) {
    // Returning first keeps blank cells from widening the used area.
    if (cell.isEmpty()) return;
    // On a new sheet, put(4, 2, ...) makes five rows, the last with three cells, and sets columns_
    // to 3.
    if (row >= rowCount()) rows_.resize(static_cast<std::size_t>(row) + 1);
    auto& cells = rows_[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size())
        cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = std::move(cell);
    if (column + 1 > columns_) columns_ = column + 1;
}

}  // namespace valtriq::batch
