#pragma once
// Small .xlsx workbooks written cell by cell with libxlsxwriter, for tests and benchmarks.

#include <string>
#include <variant>
#include <vector>

namespace valtriq::test {

struct WrittenFormula {
    std::string formula;  // "=A1*2"
    double result;        // the result stored with it
};

struct WrittenDate {
    int year, month, day;  // written as a date-formatted number
};

struct WrittenCell {
    int row;     // from 0
    int column;  // from 0
    std::variant<double, std::string, bool, WrittenFormula, WrittenDate> value;
};

struct WrittenSheet {
    std::string name;
    std::vector<WrittenCell> cells;

    // A cell added, made out of line: made inline in a long loop, GCC 12 at -O3 warns
    // falsely about the string inside the cell's value.
    void number(int row, int column, double value);
    void text(int row, int column, std::string value);
};

// Writes the sheets to `file`. inlineStrings: texts stored in the cells themselves instead of
// the shared-strings table (libxlsxwriter's constant-memory mode, which takes the cells of
// each sheet in row order only).
void writeWorkbook(const std::string& file, const std::vector<WrittenSheet>& sheets,
                   bool inlineStrings = false);

}  // namespace valtriq::test
