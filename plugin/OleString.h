#pragma once
// Wide strings that pass to the host: length-prefixed UTF-16, freed by the host through
// ValtriqFreeString.

#include <string_view>

#include "plugin/ValtriqPlugin.h"

namespace valtriq::plugin {

// A new wide string holding the UTF-8 text; nullptr when memory runs out.
ValtriqWideChar* allocWideString(std::string_view utf8);
void freeWideString(ValtriqWideChar* text);

}  // namespace valtriq::plugin
