#pragma once
// A cell of a worksheet and what reading it gives, for tables of cases over sheet files.

#include <string>
#include <variant>

#include "batch/files/Worksheet.h"

namespace valtriq::test {

struct Nothing {};
struct Fails {};  // the cell's value cannot be had: reading it names the cell
struct ErrorValue {
    const char* code;  // "#DIV/0!": reading it names the cell, the worksheet and the error
};
using Expected = std::variant<Nothing, double, std::string, Fails, ErrorValue>;

struct CellCase {
    const char* letters;
    long long row;
    Expected value;
};

// Reads the cell through the worksheet as the import does, and checks it.
void expectCell(const batch::Worksheet& sheet, const CellCase& c);

}  // namespace valtriq::test
