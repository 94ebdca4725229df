#pragma once
// Windows' own text for an error code (GetLastError), in the system's language.

#include <string>

namespace valtriq::platform {

// UTF-8, with the code: "The specified module could not be found. (erro 126)".
std::string systemErrorText(unsigned long code);

}  // namespace valtriq::platform
