#pragma once
// A spreadsheet file opened for reading: its worksheets by number, each read row by row as
// the import walks it, or loaded whole into a Worksheet whose cells are then read by column
// letters and row.
//
// The file's content decides how it is read, not its name: .xlsx (and .xlsm) by the
// workbench's own streaming reader, .ods, the Excel 2003 XML form and .xls by readers of its
// own as well (orcus and ixion calculate a formula a file keeps without a result), plain
// text as comma, semicolon or tab separated values.

#include <filesystem>
#include <memory>
#include <string>

#include "batch/files/Worksheet.h"

namespace valtriq::batch {

enum class SheetFormat { Xlsx, Ods, ExcelXml, Xls, Csv };

class Spreadsheet {
  public:
    virtual ~Spreadsheet() = default;

    const std::filesystem::path& file() const { return file_; }
    virtual SheetFormat format() const = 0;
    virtual int sheetCount() const = 0;

    // Worksheet `number`, counting from 1, to be read row by row. SheetError when there is
    // no such worksheet.
    std::unique_ptr<SheetRows> sheetRows(int number);
    // The same loaded whole, every formula without a result calculated.
    Worksheet worksheet(int number);

  protected:
    explicit Spreadsheet(std::filesystem::path file) : file_(std::move(file)) {}
    // The worksheet at `index` (from 0, below sheetCount()).
    virtual std::unique_ptr<SheetRows> rows(int index) = 0;

  private:
    std::filesystem::path file_;
};

// Opens the file and reads what it needs to know its worksheets. SheetError when the file
// cannot be read, is empty, or is not a spreadsheet.
std::unique_ptr<Spreadsheet> openSpreadsheet(const std::filesystem::path& file);

// What the content of a file is; SheetError when it is none of these.
SheetFormat detectSheetFormat(const std::filesystem::path& file, std::string_view content);

}  // namespace valtriq::batch
