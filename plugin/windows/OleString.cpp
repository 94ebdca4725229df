/*
 * Converts UTF-8 text to wide characters and copies them, by explicit length, into a new BSTR.
 */
#include "plugin/windows/OleString.h"

#include "platform/WideTextWindows.h"

namespace valtriq::plugin {

BSTR oleString(std::string_view utf8) {
    const std::wstring wide = platform::wideFromUtf8(utf8);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

}  // namespace valtriq::plugin
