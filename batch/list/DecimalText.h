#pragma once
// Numbers as the buyers' locale writes them: a comma before the decimals, no thousands
// separator. This is how a spreadsheet cell's number becomes text and how typed or imported
// decimal text becomes a number.

#include <string>
#include <string_view>

namespace valtriq::batch {

// The general number text: up to 15 significant digits, trailing zeros dropped, a comma
// before the decimals, no thousands separator ("12,5", "1234567", "0,0001"); very large or
// very small values in the exponent form "1E20", "1,5E-7".
std::string numberText(double value);

// Reads "12,50", "-3", " 7 ", "1,5E3". A full stop (as decimal or thousands separator) or
// anything else that is not such a number throws ConvertError with the usual
// "'x' is not a valid floating point value".
double parseDecimalComma(std::string_view text);

// A whole number with blanks around it allowed; throws ConvertError
// ("'x' is not a valid integer value") otherwise, or when it does not fit 32 bits.
int parseInteger32(std::string_view text);

}  // namespace valtriq::batch
