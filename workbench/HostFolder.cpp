/*
 * Takes the first folder it finds: QZV_HOME, the executable's own, then the working directory.
 */
#include "workbench/HostFolder.h"

#include <system_error>

#include "platform/Process.h"

namespace valtriq {

std::filesystem::path hostFolder() {
    if (auto home = platform::environmentPath("QZV_HOME")) return *home;
    if (auto exe = platform::executableFolder(); !exe.empty()) return exe;
    std::error_code ec;
    // With ec, a failure gives an empty path instead of an exception.
    return std::filesystem::current_path(ec);
}

}  // namespace valtriq
