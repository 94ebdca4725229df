/*
 * Looks up the cells of one sheet row by column letters and turns them into text or numbers. Every
 * read goes through `at` first, so a bad column or an unreadable cell is reported before a
 * conversion starts. A SheetError or ConvertError caught here leaves as a CellError.
 */
#include "batch/import/RowCells.h"

#include "batch/files/CellAddress.h"
#include "batch/files/SheetError.h"
#include "batch/files/SheetValues.h"
#include "batch/list/DecimalText.h"
#include "model/NumberText.h"

namespace valtriq::batch {

namespace {
// Stands for a column the row holds no cell for; it has static lifetime because `at` returns it by
// reference.
const SheetCell kEmptyCell;
}

const SheetCell& RowCells::at(std::string_view letters) const {
    const long long row = row_.number;
    int column = 0;
    try {
        column = cellPosition(letters, row).column;
    } catch (const SheetError& e) {
        throw CellError("linha " + std::to_string(row) + ", coluna \"" + std::string(letters) +
                        "\": " + e.what());
    }
    SheetCell* cell = row_.find(column);
    if (cell == nullptr) return kEmptyCell;
    // The result replaces the cell inside the row itself, although the method is const, so later
    // reads find the value. This comes before checkReadable, which must judge the calculated cell.
    if (cell->kind() == SheetCell::Kind::Uncalculated) *cell = sheet_.calculate(row, column);
    try {
        checkReadable(*cell, letters, row, sheet_.name());
    } catch (const SheetError& e) {
        throw CellError(e.what());
    }
    return *cell;
}

bool RowCells::isBlank(std::string_view letters) const {
    return IsBlankCell(at(letters));
}

std::string RowCells::text(std::string_view letters) const {
    return cellText(at(letters));
}

bool RowCells::textIsEmpty(std::string_view letters) const {
    const SheetCell& cell = at(letters);
    return !cell.isNumber() && trim(cell.text()).empty();
}

void RowCells::failAt(std::string_view letters, const std::exception& e) const {
    throw CellError("célula " + cellAddress(letters, row_.number) + ": " + e.what());
}

long long RowCells::code(std::string_view letters) const {
    const SheetCell& cell = at(letters);
    try {
        return codeFromCell(cell);
    } catch (const ConvertError& e) {
        failAt(letters, e);
    }
}

double RowCells::decimal(std::string_view letters) const {
    const SheetCell& cell = at(letters);
    try {
        return decimalFromCell(cell);
    } catch (const ConvertError& e) {
        failAt(letters, e);
    }
}

int RowCells::integer(std::string_view letters) const {
    // Parsing goes through the text, so a cell holding 12.5 becomes "12,5" and is refused, not
    // rounded.
    const std::string t = text(letters);
    try {
        return parseInteger32(t);
    } catch (const ConvertError& e) {
        failAt(letters, e);
    }
}

}  // namespace valtriq::batch
