/*
 * Resolves the host's folder from a non-empty QZV_HOME, then from the link to the running
 * executable, and last from the working directory.
 */
#include "workbench/HostFolder.h"

#include <cstdlib>
#include <system_error>

namespace valtriq {

std::filesystem::path hostFolder() {
    if (const char* home = std::getenv("QZV_HOME"); home && *home) return home;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

}  // namespace valtriq
