#pragma once
// What the host heard through its export SetLibOpen: the LibIds of the plug-ins that told
// it they are open. The export takes no context, so the record belongs to the process.

#include <cstdint>
#include <vector>

namespace valtriq::host {

void recordLibOpen(int32_t libId);
std::vector<int32_t> libOpenNotices();

}  // namespace valtriq::host
