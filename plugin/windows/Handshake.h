#pragma once
#include <cstdint>

namespace valtriq::plugin {

// Tells the host that this plug-in instance is open: looks up SetLibOpen among the exports
// of the host executable (GetProcAddress(GetModuleHandle(NULL), "SetLibOpen")) and calls it
// with the LibId. An executable without it, or any failure, is passed over in silence.
void tellHostOpen(int32_t libId) noexcept;

}  // namespace valtriq::plugin
