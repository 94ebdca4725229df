#pragma once
// One worksheet loaded into memory: every cell that holds something, by row and column, so
// that reading a cell costs an index and no parsing.

#include <string>
#include <string_view>
#include <vector>

#include "batch/files/SheetCell.h"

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

    // For the loaders: store a cell, from 0. Empty cells need not be stored.
    void put(long long row, int column, SheetCell cell);
    void reserveRows(long long rows) { rows_.reserve(static_cast<std::size_t>(rows)); }

  private:
    std::string name_;
    std::vector<std::vector<SheetCell>> rows_;
    int columns_ = 0;
};

}  // namespace valtriq::batch
