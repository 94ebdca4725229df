#pragma once
// Literals of the SQL the demo generator prints.

#include <string>
#include <string_view>

namespace valtriq::demo {

// A text literal in single quotes, inner quotes doubled; an empty view gives NULL.
std::string sqlText(std::string_view text);
// A text literal, never NULL (an empty view gives '').
std::string sqlTextOrEmpty(std::string_view text);
// A number with a full stop and the given decimals.
std::string sqlNumber(double value, int decimals = 2);
// A date counted back from the day the script runs.
std::string daysAgo(int days);
// A time stamp on a day counted back from the day the script runs.
std::string stampAgo(int days, int hour, int minute);
double round2(double value);

}  // namespace valtriq::demo
