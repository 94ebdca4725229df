#pragma once
// The value of a formula an .xlsx keeps without a result, calculated by ixion over the
// workbook's cells as the file keeps them: every other formula with a kept result keeps it,
// and only the formulas without one are calculated, in the order their references need.
// The workbook is read for it once, when the first such cell is read.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <ixion/address.hpp>

#include "batch/files/SheetCell.h"
#include "batch/files/SheetRows.h"

namespace ixion {
class model_context;
class formula_cell;
}  // namespace ixion

namespace valtriq::batch {

class XlsxCalculation {
  public:
    // Opens worksheet `index` (from 0) to be read whole; nullptr for a sheet without cells.
    using OpenSheet = std::function<std::unique_ptr<SheetRows>(int index)>;

    XlsxCalculation(std::vector<std::string> sheetNames, OpenSheet open);
    ~XlsxCalculation();
    XlsxCalculation(const XlsxCalculation&) = delete;
    XlsxCalculation& operator=(const XlsxCalculation&) = delete;

    // The calculated value at (sheet from 0, row from 1, column from 0): a number, a text, an
    // error value, or a failed cell with the reason.
    SheetCell value(int sheet, long long row, int column);

  private:
    void calculate();
    bool refersToFailed(const ixion::formula_cell& cell, const ixion::abs_address_t& at) const;

    std::vector<std::string> names_;
    OpenSheet open_;
    std::unique_ptr<ixion::model_context> model_;
    std::string failure_;  // why the workbook could not be calculated
    bool calculated_ = false;
    std::vector<ixion::abs_address_t> failed_;  // formulas that could not be calculated
};

}  // namespace valtriq::batch
