#pragma once
// A text file of separated values as one worksheet named after the file.
//
// The separator is the one of comma, semicolon and tab that the first line uses most (comma
// when none). It also tells how numbers are written: in a comma-separated file a field such
// as "12.5" or "-3" is a number; in a semicolon- or tab-separated file (as a Brazilian
// spreadsheet application saves one) "12,5" is. Any other field is a text; an empty field is
// nothing. The text is UTF-8, or Windows-1252 when it is not valid UTF-8.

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
