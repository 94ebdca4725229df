#pragma once
// .ods and Excel 2003 XML workbooks through orcus, the cells kept by ixion; and the
// calculation of formulas a workbook keeps without a result, of any of the formats orcus
// reads.
//
// A formula cell gives the result the file has cached. A formula without a cached result
// (orcus also reads the text results of .ods formulas as errors, and a missing text result
// as an empty text) is calculated when it is read: the workbook is read a second time with
// every formula calculated by ixion, and the cell takes the calculated value; a formula
// ixion cannot calculate leaves the cell failed, and reading it names the cell (an empty
// text stays when that is what the file had).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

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

class OrcusSpreadsheet : public Spreadsheet {
  public:
    OrcusSpreadsheet(std::filesystem::path file, SheetFormat format, std::string content);
    ~OrcusSpreadsheet() override;

    SheetFormat format() const override { return format_; }
    int sheetCount() const override;

  protected:
    std::unique_ptr<SheetRows> rows(int index) override;

  private:
    Worksheet load(int index);
    SheetCell calculate(int index, long long row, int column);

    SheetFormat format_;
    std::string content_;
    std::unique_ptr<orcus::spreadsheet::document> document_;
    FormulaCalculation calculation_;
    // Empty texts orcus gave for formulas, kept for when the calculation gives nothing.
    std::map<std::tuple<int, long long, int>, SheetCell> tentative_;
};

}  // namespace valtriq::batch
