/*
 * Keeps a worksheet as rows of cells indexed from 0, and lets such a sheet be walked like one
 * streamed from a file. Loaders fill it through put, which grows it as needed; reads outside what
 * is stored get shared empty objects that live as long as the program, so references to them stay
 * valid.
 */
#include "batch/files/Worksheet.h"

#include "batch/files/CellAddress.h"
#include "batch/files/SheetRows.h"

namespace valtriq::batch {

namespace {
const SheetCell kEmptyCell;
const std::vector<SheetCell> kEmptyRow;
}  // namespace

const SheetCell& Worksheet::cell(std::string_view letters, long long row) const {
    const CellPosition p = cellPosition(letters, row);
    const SheetCell& c = cellAt(p.row, p.column);
    checkReadable(c, letters, row, name_);
    return c;
}

const SheetCell& Worksheet::cellAt(long long row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount()) return kEmptyCell;
    const auto& cells = rows_[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size()) return kEmptyCell;
    return cells[static_cast<std::size_t>(column)];
}

const std::vector<SheetCell>& Worksheet::rowAt(long long row) const {
    if (row < 0 || row >= rowCount()) return kEmptyRow;
    return rows_[static_cast<std::size_t>(row)];
}

void Worksheet::put(long long row, int column, SheetCell cell) {
    // An empty cell neither widens the used area nor erases a cell stored earlier at that place.
    if (cell.isEmpty()) return;
    // Rows and cells skipped over come into being empty: a first put at row 4, column 2 makes five
    // rows, the last with three cells. Growing may move storage, so references handed out before a
    // put may no longer hold.
    if (row >= rowCount()) rows_.resize(static_cast<std::size_t>(row) + 1);
    auto& cells = rows_[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size())
        cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = std::move(cell);
    if (column + 1 > columns_) columns_ = column + 1;
}

// The base is initialised first, so the name is copied before the sheet is moved away.
LoadedRows::LoadedRows(Worksheet sheet, Calculate calculate)
    : SheetRows(sheet.name()), sheet_(std::move(sheet)), calculate_(std::move(calculate)) {}

bool LoadedRows::next(SheetRow& row) {
    row.cells.clear();
    for (; at_ < sheet_.rowCount(); ++at_) {
        const std::vector<SheetCell>& cells = sheet_.rowAt(at_);
        for (std::size_t c = 0; c < cells.size(); ++c)
            if (!cells[c].isEmpty() && wanted(static_cast<int>(c)))
                row.cells.emplace_back(static_cast<int>(c), cells[c]);
        // A row with nothing in the wanted columns is passed over, just like an empty one.
        if (row.cells.empty()) continue;
        // Gives the number from 1 and also steps past the row, since returning skips the loop's
        // own increment: index 4 is handed out as row 5 and the next call starts at index 5.
        row.number = ++at_;
        return true;
    }
    return false;
}

SheetCell LoadedRows::calculate(long long row, int column) {
    return calculate_ ? calculate_(row, column) : SheetRows::calculate(row, column);
}

}  // namespace valtriq::batch
