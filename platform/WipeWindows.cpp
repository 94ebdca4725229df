/*
 * Relies on SecureZeroMemory, whose zeros are written even if never read.
 */
#include <windows.h>

#include "platform/Wipe.h"

namespace valtriq::platform {

void wipe(void* data, std::size_t size) noexcept {
    SecureZeroMemory(data, size);
}

}  // namespace valtriq::platform
