#pragma once
// Numbers and dates as the window shows and reads them: comma decimals, full-stop
// thousands, "dd/mm/yyyy". The one place where a value is rounded to a field's decimals.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace valtriq {

// Rounds to the given decimals: the value's 15-significant-digit decimal form, halves away
// from zero (10.005 becomes 10.01, as a person expects).
double roundDecimals(double value, int decimals);
// The same rounding worked out on the digits of that decimal form. roundDecimals gives the
// same double, in exact arithmetic where it can and through this where it cannot.
double roundDecimalsOnDigits(double value, int decimals);
// Halves to the even neighbour on value / 0.01, as the processor rounds ("banker's").
double roundHalfEven2(double value);

// "1234,50": fixed decimals, comma separator, no thousands separator (a field's text).
std::string formatFixed(double value, int decimals);
// A display mask such as "#,###,##0.00", "#,##0.00", "#,###,##0", "#,###,##0.0",
// "#,###,###,###": full-stop thousands when the mask has a comma, comma decimals.
std::string formatMask(double value, std::string_view mask);

// Reads "1.234,56", "1234,56", "-3", " 7 "; nullopt when the text is not a number.
std::optional<double> parseNumber(std::string_view text);
// Reads a whole number (blanks around allowed); nullopt otherwise.
std::optional<long long> parseInteger(std::string_view text);
// The integer value of a text, 0 when it is not a number.
long long integerOr0(std::string_view text);

// Text conversions of the information panels.
std::string StripDots(std::string_view text);   // every full stop removed; "" gives "0,00"
double TextToNumber(std::string_view text);     // StripDots, then a number or 0
std::string DigitsOnly(std::string_view text);  // only the digits 0-9 stay

std::string trim(std::string_view text);

using Date = std::chrono::year_month_day;
Date today();
std::string formatDate(const Date& date);              // "dd/mm/yyyy"
std::optional<Date> parseDate(std::string_view text);  // "dd/mm/yyyy" or "yyyy-mm-dd"
std::string formatDateTime(std::chrono::system_clock::time_point t);  // "dd/mm/yyyy hh:mm:ss"

}  // namespace valtriq
