#pragma once
// .xlsx, .ods and Excel 2003 XML workbooks through orcus, the cells kept by ixion.
//
// A formula cell gives the result the file has cached. Where a file carries a formula
// without a cached result (or with an error as its result), the workbook is read a second
// time with every formula calculated by ixion and that cell takes the calculated value; a
// formula ixion cannot calculate leaves the cell failed, and reading it names the cell.
// (orcus reads a missing text result as an empty text, and the text results of .ods
// formulas as errors, so those are calculated too; an empty text stays when the
// calculation fails.) Texts an .xlsx keeps in its cells (inline strings), which orcus leaves
// out, are read from the worksheet's part.

#include <memory>
#include <string>

#include "batch/files/Spreadsheet.h"

namespace orcus::spreadsheet {
class document;
}

namespace valtriq::batch {

class OrcusSpreadsheet : public Spreadsheet {
  public:
    OrcusSpreadsheet(std::filesystem::path file, SheetFormat format, std::string content);
    ~OrcusSpreadsheet() override;

    SheetFormat format() const override { return format_; }
    int sheetCount() const override;

  protected:
    Worksheet load(int index) override;

  private:
    std::unique_ptr<orcus::spreadsheet::document> read(bool calculate) const;
    const orcus::spreadsheet::document& calculated();

    SheetFormat format_;
    std::string content_;
    std::unique_ptr<orcus::spreadsheet::document> document_;
    std::unique_ptr<orcus::spreadsheet::document> calculated_;  // read when first needed
};

}  // namespace valtriq::batch
