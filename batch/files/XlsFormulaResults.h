#pragma once
// The cached results of the formula cells of an .xls workbook (BIFF5 and BIFF8), and its
// error constants, by worksheet name. freexl leaves formula cells out and reads an error
// constant as the number of its code (#DIV/0! as 7, ...); this reads them from the workbook
// stream.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "batch/files/SheetCell.h"

namespace valtriq::batch {

struct XlsFormulaResult {
    long long row;    // from 0
    int column;       // from 0
    SheetCell value;  // number, text, or an error value (#DIV/0! ...)
};

// Throws std::runtime_error when the workbook is broken.
std::map<std::string, std::vector<XlsFormulaResult>> xlsFormulaResults(std::string_view file);

}  // namespace valtriq::batch
