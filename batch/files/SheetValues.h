#pragma once
// Reading cells the way the import needs them, in the buyers' locale (comma decimals).

#include <string>

#include "batch/files/SheetCell.h"

namespace valtriq::batch {

// No value, an empty text, or the number 0.
bool IsBlankCell(const SheetCell& cell);

// The cell's value as text: a number in its general text with a comma ("12,5", see
// numberText), a text as it stands, nothing as "".
std::string cellText(const SheetCell& cell);

// A product code: a number rounded to the nearest integer with halves to even
// (1234567.5 gives 1234568, 1234566.5 gives 1234566); a text read as a whole number (blanks
// around it allowed); nothing, or a text of blanks, gives 0. Other texts, and numbers past
// 32 bits, throw ConvertError.
long long codeFromCell(const SheetCell& cell);

// The cell's text read as a decimal with a comma (parseDecimalComma): a number reads as
// itself to 15 significant digits, "12,50" as 12.5; a text with a full stop throws
// ConvertError.
double decimalFromCell(const SheetCell& cell);

}  // namespace valtriq::batch
