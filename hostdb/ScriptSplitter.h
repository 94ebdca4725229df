#pragma once
// An SQL script cut into statements as isql reads it.

#include <string>
#include <string_view>
#include <vector>

namespace valtriq::hostdb {

// The statements of a script, each without its terminator, SET TERM applied and left out.
// Blank statements (only comments or blanks) are left out too.
std::vector<std::string> splitScript(std::string_view script);

// The statement with leading blanks and comments removed, upper case: what it starts with.
std::string statementHead(std::string_view statement);

}  // namespace valtriq::hostdb
