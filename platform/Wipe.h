#pragma once
// Clearing memory that held a secret, in a way the compiler does not drop as a dead store.

#include <cstddef>

namespace valtriq::platform {

void wipe(void* data, std::size_t size) noexcept;

}  // namespace valtriq::platform
