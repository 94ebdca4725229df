#pragma once
// .xlsx and .xlsm workbooks by the workbench's own reader: the worksheet's part inflated and
// read as it goes, row by row, with the shared strings read once; nothing of the workbook
// is held but those strings and the row being read. A part that inflates past what a real
// workbook of its size holds is refused.

#include <memory>
#include <string>

#include "batch/files/SheetError.h"
#include "batch/files/Spreadsheet.h"
#include "batch/files/XlsxCalculation.h"
#include "batch/files/XlsxParts.h"
#include "batch/files/XlsxText.h"
#include "batch/files/ZipArchive.h"

namespace valtriq::batch {

class XlsxSpreadsheet : public Spreadsheet {
  public:
    // SheetError naming the file when it is no workbook this reader reads.
    XlsxSpreadsheet(std::filesystem::path file, std::string content);
    ~XlsxSpreadsheet() override;

    SheetFormat format() const override { return SheetFormat::Xlsx; }
    int sheetCount() const override { return static_cast<int>(parts_.sheets.size()); }

  protected:
    std::unique_ptr<SheetRows> rows(int index) override;

  private:
    std::unique_ptr<SheetRows> open(int index);
    const SharedStrings& strings();

    std::string content_;
    std::unique_ptr<ZipArchive> zip_;
    XlsxParts parts_;
    std::unique_ptr<SharedStrings> strings_;  // read when the first sheet is
    std::unique_ptr<XlsxCalculation> calculation_;
};

// Rows whose reading fails say so as the workbook's failure (unreadableWorkbook).
class ExplainedRows : public SheetRows {
  public:
    ExplainedRows(std::filesystem::path file, std::unique_ptr<SheetRows> rows);
    bool next(SheetRow& row) override;
    SheetCell calculate(long long row, int column) override {
        return rows_->calculate(row, column);
    }
    long long lastRowHint() const override { return rows_->lastRowHint(); }
    void keepOnly(std::vector<int> columns) override { rows_->keepOnly(std::move(columns)); }

  private:
    std::filesystem::path file_;
    std::unique_ptr<SheetRows> rows_;
};

// The reason a workbook cannot be read, said to the buyer, naming the file: `e` is what the
// reader found (a ZipError, an XmlError, ...).
SheetError unreadableWorkbook(const std::filesystem::path& file, const std::exception& e);

}  // namespace valtriq::batch
