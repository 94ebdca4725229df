#pragma once
// Lists of user names as the support database keeps them ("ADMIN;DEMO;MARCIA").

#include <string_view>

namespace valtriq {

// Whether the name stands in the list as a whole name: the characters on either side of it
// are separators (";", ",", blanks, line breaks) or the ends of the list. The comparison is
// exact, case and accents included; "%" and "_" are characters like any other. An empty
// name, or one that holds ";", "," or a line break, stands in no list.
bool holdsName(std::string_view list, std::string_view name);

}  // namespace valtriq
