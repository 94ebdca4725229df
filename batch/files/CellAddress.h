#pragma once
// Cells are addressed by a column letter text and a row number, as the column layout names
// them: the address is the letter text followed by the row ("AB" and 12 give "AB12"), with
// nothing trimmed.

#include <string>
#include <string_view>

namespace valtriq::batch {

inline constexpr int kMaxColumns = 16384;  // A to XFD
inline constexpr long long kMaxRows = 1048576;

std::string cellAddress(std::string_view letters, long long row);

struct CellPosition {
    int column;     // from 0 (A)
    long long row;  // from 0 (row 1)
};

// The position of letters + row, or SheetError naming the address when the letters are not
// a column (a blank, a digit, more than XFD) or the row is not a sheet row.
CellPosition cellPosition(std::string_view letters, long long row);

// "A" for 0, "AB" for 27.
std::string columnLetters(int column);

}  // namespace valtriq::batch
