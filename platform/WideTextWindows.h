#pragma once
// Wide texts (UTF-16, as Windows' own functions take them) and their 8-bit forms.

#include <string>
#include <string_view>

namespace valtriq::platform {

// Between a code page's bytes (CP_UTF8, CP_ACP, ...) and UTF-16; an invalid sequence gives
// the code page's replacement character, an unconvertible text an empty one.
std::wstring wideFrom(std::string_view text, unsigned codePage);
std::string narrowFrom(std::wstring_view wide, unsigned codePage);
std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

}  // namespace valtriq::platform
