#pragma once
// The value of a formula an .ods or Excel 2003 XML workbook keeps without a result: the
// workbook read by orcus with every formula calculated by ixion, once, when the first such
// cell is read; a formula ixion cannot calculate leaves the cell failed, and reading it names
// the cell.

#include <memory>
#include <string>
#include <string_view>

#include "batch/files/Spreadsheet.h"

namespace orcus::spreadsheet {
class document;
}

namespace valtriq::batch {

// The workbook in `content` read with every formula calculated, when first asked.
class FormulaCalculation {
  public:
    FormulaCalculation(std::filesystem::path file, SheetFormat format, std::string_view content);
    ~FormulaCalculation();
    FormulaCalculation(const FormulaCalculation&) = delete;
    FormulaCalculation& operator=(const FormulaCalculation&) = delete;

    // The calculated value of the formula at (sheet from 0, row from 0, column from 0), or a
    // failed cell with the reason.
    SheetCell value(int sheet, long long row, int column);

  private:
    std::filesystem::path file_;
    SheetFormat format_;
    std::string_view content_;
    std::unique_ptr<orcus::spreadsheet::document> document_;
    std::string failure_;  // why the workbook could not be calculated
    bool tried_ = false;
};

// Reads a workbook of `format` (Xlsx, Ods or ExcelXml) into a document; SheetError naming the
// file when it cannot be read.
std::unique_ptr<orcus::spreadsheet::document> readOrcusDocument(const std::filesystem::path& file,
                                                                SheetFormat format,
                                                                std::string_view content,
                                                                bool calculate);

}  // namespace valtriq::batch
