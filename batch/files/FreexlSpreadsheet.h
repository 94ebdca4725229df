#pragma once
// .xls workbooks (Excel 97 to 2003 and older) through freexl, with the results of formula
// cells, which freexl leaves out, read from the workbook stream. A date or time cell gives
// its serial number in the workbook's date system.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "batch/files/Spreadsheet.h"
#include "batch/files/XlsFormulaResults.h"

namespace valtriq::batch {

class FreexlSpreadsheet : public Spreadsheet {
  public:
    FreexlSpreadsheet(std::filesystem::path file, std::string content);
    ~FreexlSpreadsheet() override;

    SheetFormat format() const override { return SheetFormat::Xls; }
    int sheetCount() const override { return static_cast<int>(names_.size()); }

  protected:
    std::unique_ptr<SheetRows> rows(int index) override {
        return std::make_unique<LoadedRows>(load(index));
    }

  private:
    Worksheet load(int index);
    struct Close {
        void operator()(const void* handle) const;
    };
    std::unique_ptr<const void, Close> handle_;
    std::vector<std::string> names_;
    bool dates1904_ = false;
    std::string content_;
    std::map<std::string, std::vector<XlsFormulaResult>> formulas_;
    bool formulasRead_ = false;
};

}  // namespace valtriq::batch
