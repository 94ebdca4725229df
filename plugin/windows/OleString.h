#pragma once
// OLE strings (BSTR) that pass to the host, which frees them with SysFreeString.

#include <windows.h>

#include <oleauto.h>  // after windows.h

#include <string_view>

namespace valtriq::plugin {

// The UTF-8 text as a new OLE string; null when memory runs out.
BSTR oleString(std::string_view utf8);

}  // namespace valtriq::plugin
