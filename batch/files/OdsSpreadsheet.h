#pragma once
// OpenDocument spreadsheets (.ods) by the workbench's own reader: content.xml inflated and
// read as it goes, a worksheet row by row. A cell gives the value the file keeps: numbers,
// dates and times as serial numbers, true/false as 1 and 0, texts as written (every
// paragraph, one line each, with their repeated spaces, tabs and line breaks), error results
// as errors; a cell covered by a merged one reads empty, as the program shows it. A formula
// kept without a result is calculated when it is read.

#include <memory>
#include <string>
#include <vector>

#include "batch/files/FormulaCalculation.h"
#include "batch/files/Spreadsheet.h"
#include "batch/files/ZipArchive.h"

namespace valtriq::batch {

class OdsSpreadsheet : public Spreadsheet {
  public:
    // SheetError naming the file when it cannot be read.
    OdsSpreadsheet(std::filesystem::path file, std::string content);
    ~OdsSpreadsheet() override;

    SheetFormat format() const override { return SheetFormat::Ods; }
    int sheetCount() const override { return static_cast<int>(names_.size()); }

  protected:
    std::unique_ptr<SheetRows> rows(int index) override;

  private:
    ZipEntryReader content() const;

    std::string bytes_;
    std::unique_ptr<ZipArchive> zip_;
    const ZipEntry* contentEntry_ = nullptr;
    std::vector<std::string> names_;
    FormulaCalculation calculation_;
};

}  // namespace valtriq::batch
