#pragma once
// How a column value reads on the screen: numbers with a comma and no trailing zeros, dates
// as "dd/mm/yyyy", text as it is; a null is an empty text.

#include <string>

#include "hostdb/Database.h"

namespace valtriq::product {

std::string fieldText(const hostdb::Field& field);
// A date or time stamp as "dd/mm/yyyy"; empty for a null.
std::string dateText(const hostdb::Field& field);
// The value rounded to a whole number (a null is 0).
long long wholeNumber(const hostdb::Field& field);

}  // namespace valtriq::product
