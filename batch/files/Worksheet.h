#pragma once
// One worksheet loaded into memory: every cell that holds something, by row and column, so
// that reading a cell costs an index and no parsing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/files/SheetCell.h"
#include "batch/files/SheetRows.h"

namespace valtriq::batch {

class Worksheet {
  public:
    Worksheet() = default;
    explicit Worksheet(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // The cell at letters + row ("AB", 12). Throws SheetError naming the address when it is
    // not a cell, or when the cell holds a formula whose value could not be had. Cells past
    // the used area are empty.
    const SheetCell& cell(std::string_view letters, long long row) const;
    // The same by position, both from 0; a failed cell is returned as it is.
    const SheetCell& cellAt(long long row, int column) const;

    // Rows and columns of the used area (from row 1 and column A).
    long long rowCount() const { return static_cast<long long>(rows_.size()); }
    int columnCount() const { return columns_; }

    // The cells of row `row` (from 0) up to its last one; empty past the used area.
    const std::vector<SheetCell>& rowAt(long long row) const;

    // For the loaders: store a cell, from 0. Empty cells need not be stored.
    void put(long long row, int column, SheetCell cell);
    void reserveRows(long long rows) { rows_.reserve(static_cast<std::size_t>(rows)); }

  private:
    std::string name_;
    std::vector<std::vector<SheetCell>> rows_;
    int columns_ = 0;
};

// A worksheet loaded whole, handed out row by row; its uncalculated formulas are
// calculated by `calculate` (row from 1, column from 0).
class LoadedRows : public SheetRows {
  public:
    using Calculate = std::function<SheetCell(long long row, int column)>;
    explicit LoadedRows(Worksheet sheet, Calculate calculate = {});

    bool next(SheetRow& row) override;
    SheetCell calculate(long long row, int column) override;
    long long lastRowHint() const override { return sheet_.rowCount(); }

  private:
    Worksheet sheet_;
    Calculate calculate_;
    long long at_ = 0;
};

}  // namespace valtriq::batch
