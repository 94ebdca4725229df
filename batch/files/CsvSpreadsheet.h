#pragma once
// A text file of separated values as one worksheet named after the file.
//
// The separator is the one of comma, semicolon and tab that splits most of the first lines
// into the same number of fields (comma when none): a title line above the header does not
// count. It also tells how numbers are written: in a comma-separated file a field such as
// "12.5" or "-3" is a number; in a semicolon- or tab-separated file (as a Brazilian
// spreadsheet application or supplier's system saves one) "12,5" and "1.234,56" are. Any other
// field is a text; an empty field is nothing. The text is UTF-8, or Windows-1252 when it is not
// valid UTF-8.

#include <string>

#include "batch/files/Spreadsheet.h"

namespace valtriq::batch {

class CsvSpreadsheet : public Spreadsheet {
  public:
    CsvSpreadsheet(std::filesystem::path file, std::string content);

    SheetFormat format() const override { return SheetFormat::Csv; }
    int sheetCount() const override { return 1; }

  protected:
    std::unique_ptr<SheetRows> rows(int index) override {
        return std::make_unique<LoadedRows>(load(index));
    }

  private:
    Worksheet load(int index);
    std::string content_;  // UTF-8, lines ended by line feeds
};

}  // namespace valtriq::batch
