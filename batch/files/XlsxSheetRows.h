#pragma once
// The rows of one .xlsx worksheet, read from its part as it inflates: each row's cells
// with their values as the file keeps them (numbers, shared and inline texts, formula
// results, true/false, errors), a formula without a kept result marked to be calculated.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batch/files/SheetRows.h"
#include "batch/files/XlsxText.h"
#include "batch/files/XmlReader.h"
#include "batch/files/ZipArchive.h"

namespace valtriq::batch {

// A formula as the cell keeps it: its text (without "="), or, for a cell of a shared
// formula, the index of the formula it shares.
struct XlsxFormula {
    long long row;  // from 1
    int column;     // from 0
    std::string text;
    int shared = -1;  // the si of a shared formula
};

class XlsxSheetRows : public SheetRows {
  public:
    using Calculate = std::function<SheetCell(long long row, int column)>;

    // `strings` outlives the rows; `part` is read through `reader`.
    XlsxSheetRows(std::string name, ZipEntryReader part, const SharedStrings& strings,
                  Calculate calculate);

    bool next(SheetRow& row) override;
    SheetCell calculate(long long row, int column) override;
    long long lastRowHint() const override { return lastRow_; }
    // The formulas of the cells read from now on also go to `into`.
    void collectFormulas(std::vector<XlsxFormula>* into) { formulas_ = into; }

  private:
    void readCells(SheetRow& row);
    SheetCell valueOf(std::string_view type, bool formula, bool hasValue, std::string_view value);

    ZipEntryReader part_;
    XmlReader reader_;
    const SharedStrings& strings_;
    Calculate calculate_;
    long long lastRow_ = 0;
    long long row_ = 0;  // the last row read
    bool ended_ = false;
    std::string value_;   // the <v> of the cell being read
    std::string inline_;  // its inline text
    std::vector<XlsxFormula>* formulas_ = nullptr;
};

}  // namespace valtriq::batch
