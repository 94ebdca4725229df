#pragma once
// One worksheet read row by row, in the order of its rows, as the import walks it: a
// workbook is not loaded whole, and the walk may end long before the sheet does.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/files/SheetCell.h"

namespace valtriq::batch {

// The cells of one row that hold something, by column.
struct SheetRow {
    long long number = 0;                          // from 1
    std::vector<std::pair<int, SheetCell>> cells;  // column from 0, in column order

    // The cell of that column (from 0); an empty cell when the row has none there.
    const SheetCell& at(int column) const;
    SheetCell* find(int column);           // nullptr when the row has none there
    void put(int column, SheetCell cell);  // columns put in any order
};

class SheetRows {
  public:
    virtual ~SheetRows() = default;
    SheetRows(const SheetRows&) = delete;
    SheetRows& operator=(const SheetRows&) = delete;

    const std::string& name() const { return name_; }

    // The next row that holds a cell, rows in increasing order; false past the last one.
    virtual bool next(SheetRow& row) = 0;
    // The value of a formula cell the file keeps without a result (row from 1, column from
    // 0), calculated; a failed cell with the reason when it cannot be.
    virtual SheetCell calculate(long long row, int column);
    // The last row of the used area as the file tells it before it is read, for showing
    // how far a read is; 0 when the file does not tell.
    virtual long long lastRowHint() const { return 0; }

    // Only these columns (from 0) are wanted: a reader may leave the others out. Unset, every
    // column is.
    virtual void keepOnly(std::vector<int> columns);

  protected:
    explicit SheetRows(std::string name) : name_(std::move(name)) {}
    bool wanted(int column) const {
        return wanted_.empty() || (static_cast<std::size_t>(column) < wanted_.size() &&
                                   wanted_[static_cast<std::size_t>(column)]);
    }

  private:
    std::string name_;
    std::vector<bool> wanted_;
};

// Rows by number, asked in increasing order: a row the sheet does not hold is empty.
class RowCursor {
  public:
    explicit RowCursor(SheetRows& rows) : rows_(rows) {}
    // Row `number` (from 1), moved out of the stream; numbers asked must increase.
    SheetRow take(long long number);
    SheetRows& rows() { return rows_; }

  private:
    SheetRows& rows_;
    SheetRow pending_;
    bool hasPending_ = false;
    bool ended_ = false;
};

// A cell read at letters + row that holds an error value, or has none (a formula that
// could not be calculated), is refused with a SheetError naming the cell, the worksheet and
// why: "A célula G8 da aba Preços tem o erro #DIV/0!".
void checkReadable(const SheetCell& cell, std::string_view letters, long long row,
                   const std::string& sheetName);

}  // namespace valtriq::batch
