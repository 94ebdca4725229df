#pragma once
// Rows of a statement as one line of text, to compare what a writer left in a table:
// "5000001 '50000' 'GALMIRO'; ..." with null for a null and texts in quotes.

#include <string>
#include <string_view>

#include "tests/support/FixtureDatabase.h"

namespace valtriq::test {

std::string tableText(FixtureDatabase& db, std::string_view sql);

}  // namespace valtriq::test
