#include "plugin/Handshake.h"

#include <dlfcn.h>

#include "plugin/ValtriqPlugin.h"

namespace valtriq::plugin {

void tellHostOpen(int32_t libId) noexcept {
    try {
        // A reference to the running executable, which is already loaded.
        void* host = dlopen(nullptr, RTLD_LAZY);
        if (!host) return;
        if (void* symbol = dlsym(host, "SetLibOpen")) {
            auto setLibOpen = reinterpret_cast<ValtriqSetLibOpenFn>(symbol);
            setLibOpen(libId);
        }
        dlclose(host);
    } catch (...) {
        // What the host does with the notice is its business; a failure is not ours.
    }
}

}  // namespace valtriq::plugin
