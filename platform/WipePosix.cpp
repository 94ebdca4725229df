/*
 * Relies on explicit_bzero, whose zeros are written even if never read.
 */
#include <string.h>  // explicit_bzero

#include "platform/Wipe.h"

namespace valtriq::platform {

void wipe(void* data, std::size_t size) noexcept {
    explicit_bzero(data, size);
}

}  // namespace valtriq::platform
