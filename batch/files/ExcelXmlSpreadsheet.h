#pragma once
// Excel 2003 XML workbooks (the "XML Spreadsheet" Excel 2002 and 2003 save) by the
// workbench's own reader, a worksheet row by row: each cell gives the value the file keeps in
// its Data (numbers, dates as serial numbers, true/false as 1 and 0, texts with their
// formatting left out, errors), whatever its formula; a cell covered by a merged one reads
// empty; a formula kept without a value is calculated when it is read.

#include <memory>
#include <string>
#include <vector>

#include "batch/files/FormulaCalculation.h"
#include "batch/files/Spreadsheet.h"

namespace valtriq::batch {

class ExcelXmlSpreadsheet : public Spreadsheet {
  public:
    // SheetError naming the file when it cannot be read.
    ExcelXmlSpreadsheet(std::filesystem::path file, std::string content);
    ~ExcelXmlSpreadsheet() override;

    SheetFormat format() const override { return SheetFormat::ExcelXml; }
    int sheetCount() const override { return static_cast<int>(names_.size()); }

  protected:
    std::unique_ptr<SheetRows> rows(int index) override;

  private:
    std::string content_;
    std::vector<std::string> names_;
    FormulaCalculation calculation_;
};

}  // namespace valtriq::batch
