#pragma once
// The demo rows of the support database: the standard price points and the rights.

#include <ostream>
#include <string_view>

namespace valtriq::demo {

// `user` receives every right; the rule of restricted promotions lists 10 and 20.
void writeSupport(std::ostream& out, std::string_view user);

}  // namespace valtriq::demo
