#pragma once
// .xls workbooks (Excel 5 to 2003: BIFF5, BIFF7, BIFF8) by the workbench's own reader, as
// Excel, LibreOffice, Gnumeric and the libraries that write the format keep them: numbers
// (dates and times as their serial numbers), texts of the shared-strings table or of the
// cell, in UTF-16 or in the workbook's code page, true/false as 1 and 0, error constants as
// errors, formulas as the results the file keeps; a cell covered by a merged one reads
// empty, as the program shows it. A workbook with a password is refused with the reason.

#include <memory>
#include <string>
#include <vector>

#include "batch/files/Spreadsheet.h"

namespace valtriq::batch {

class XlsSpreadsheet : public Spreadsheet {
  public:
    // SheetError naming the file when it is no workbook this reader reads.
    XlsSpreadsheet(std::filesystem::path file, std::string content);

    SheetFormat format() const override { return SheetFormat::Xls; }
    int sheetCount() const override { return static_cast<int>(sheets_.size()); }

  protected:
    std::unique_ptr<SheetRows> rows(int index) override;

  private:
    struct Sheet {
        std::string name;
        std::size_t offset;  // of its BOF record in the stream
    };
    void readGlobals();
    Worksheet load(int index) const;
    std::string text8(std::string_view bytes) const;

    std::string stream_;
    bool biff8_ = true;
    unsigned codePage_ = 1252;
    std::vector<Sheet> sheets_;
    std::vector<std::string> strings_;  // the shared strings, of a BIFF8 workbook
};

}  // namespace valtriq::batch
