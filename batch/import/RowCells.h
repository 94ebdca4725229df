#pragma once
// The cells of one sheet row, read so that a failure says where it happened: a column
// letter that is no column names the row and the letter, a value that does not convert
// names the cell ("célula B7: ..."), an error value or a formula without one names the
// cell and the worksheet. A formula the file keeps without a result is calculated when its
// cell is read, once.

#include <string>
#include <string_view>

#include "batch/files/SheetCell.h"
#include "batch/files/SheetRows.h"
#include "model/Errors.h"

namespace valtriq::batch {

// A failure at one cell of the sheet; the message names it.
class CellError : public Error {
  public:
    using Error::Error;
};

class RowCells {
  public:
    RowCells(SheetRow& row, SheetRows& sheet) : row_(row), sheet_(sheet) {}

    long long row() const { return row_.number; }

    // The cell of `letters` in this row, the letters used as they stand.
    const SheetCell& at(std::string_view letters) const;
    bool isBlank(std::string_view letters) const;
    // The cell's text (a number in its comma form).
    std::string text(std::string_view letters) const;
    // The cell's text, trimmed, is empty (a number's text never is).
    bool textIsEmpty(std::string_view letters) const;
    // Conversions of the cell's value; CellError naming the cell when it does not convert.
    long long code(std::string_view letters) const;
    double decimal(std::string_view letters) const;
    int integer(std::string_view letters) const;

  private:
    [[noreturn]] void failAt(std::string_view letters, const std::exception& e) const;

    SheetRow& row_;
    SheetRows& sheet_;
};

}  // namespace valtriq::batch
