/*
 * Supplies what reading a worksheet row by row has in common: lookup and storage in a sparse row,
 * the column filter, a cursor that serves rows by number, and the refusal of cells without a
 * usable value. Lookups in a row are binary searches, so they rest on its cells staying sorted by
 * column, which put keeps. RowCursor only moves forward and holds at most one row read ahead.
 */
#include "batch/files/SheetRows.h"

#include <algorithm>

#include "batch/files/CellAddress.h"
#include "batch/files/SheetError.h"

namespace valtriq::batch {

namespace {
const SheetCell kEmptyCell;
}

const SheetCell& SheetRow::at(int column) const {
    const auto it = std::lower_bound(cells.begin(), cells.end(), column,
                                     [](const auto& c, int col) { return c.first < col; });
    return it != cells.end() && it->first == column ? it->second : kEmptyCell;
}

SheetCell* SheetRow::find(int column) {
    // A row without gaps before the column (the columns an import keeps, read in order)
    // holds it at its own place.
    const auto at = static_cast<std::size_t>(column);
    // With columns 0, 1, 2 held, column 2 is found at index 2 at once; with 0, 3, 5, column 3
    // needs the search. A negative column turns into a huge index, fails the size test and ends as
    // nullptr.
    if (at < cells.size() && cells[at].first == column) return &cells[at].second;
    const auto it = std::lower_bound(cells.begin(), cells.end(), column,
                                     [](const auto& c, int col) { return c.first < col; });
    return it != cells.end() && it->first == column ? &it->second : nullptr;
}

void SheetRow::put(int column, SheetCell cell) {
    if (cells.empty() || cells.back().first < column) {
        cells.emplace_back(column, std::move(cell));
        return;
    }
    const auto it = std::lower_bound(cells.begin(), cells.end(), column,
                                     [](const auto& c, int col) { return c.first < col; });
    // A second put to the same column replaces the cell, so a column never stands twice in the
    // row.
    if (it != cells.end() && it->first == column)
        it->second = std::move(cell);
    else
        cells.emplace(it, column, std::move(cell));
}

SheetCell SheetRows::calculate(long long /*row*/, int /*column*/) {
    return SheetCell::failed("a fórmula não tem resultado");
}

void SheetRows::keepOnly(std::vector<int> columns) {
    // Each call starts the filter afresh. An empty list leaves a filter that refuses every column,
    // unlike never calling this, which lets all through.
    wanted_.assign(kMaxColumns, false);
    for (int c : columns)
        if (c >= 0 && c < kMaxColumns) wanted_[static_cast<std::size_t>(c)] = true;
}

SheetRow RowCursor::take(long long number) {
    while (!ended_) {
        if (!hasPending_) {
            pending_.cells.clear();
            if (!rows_.next(pending_)) {
                ended_ = true;
                break;
            }
            hasPending_ = true;
        }
        // The row lies past the one asked for, so it stays pending for a later call. In a sheet
        // holding rows 2 and 5, take(1) gives an empty row and keeps 2 for take(2). Rows below the
        // number are dropped.
        if (pending_.number > number) break;
        hasPending_ = false;
        if (pending_.number == number) return std::move(pending_);
    }
    return SheetRow{number, {}};
}

void checkReadable(const SheetCell& cell, std::string_view letters, long long row,
                   const std::string& sheetName) {
    const auto where = [&] {
        return "A célula " + cellAddress(letters, row) + " da aba " + sheetName;
    };
    switch (cell.kind()) {
        case SheetCell::Kind::Error:
            throw SheetError(where() + " tem o erro " + cell.text());
        case SheetCell::Kind::Failed:
            throw SheetError(where() + " não tem valor: " + cell.text());
        case SheetCell::Kind::Uncalculated:
            throw SheetError(where() + " não tem valor: a fórmula não tem resultado");
        default:
            break;
    }
}

}  // namespace valtriq::batch
