#include "plugin/windows/Handshake.h"

#include "plugin/windows/ValtriqExports.h"

namespace valtriq::plugin {

void tellHostOpen(int32_t libId) noexcept {
    // The running executable is loaded already: its handle takes no reference to release.
    const HMODULE host = GetModuleHandleW(nullptr);
    if (host == nullptr) return;
    const FARPROC symbol = GetProcAddress(host, "SetLibOpen");
    if (symbol == nullptr) return;
    // FARPROC only stands for the function's real type.
    const auto setLibOpen =
        reinterpret_cast<ValtriqSetLibOpenFn>(reinterpret_cast<void (*)()>(symbol));
    setLibOpen(libId);
}

}  // namespace valtriq::plugin
