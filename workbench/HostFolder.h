#pragma once
#include <filesystem>

namespace valtriq {

// The folder of the host executable (on Windows from GetModuleFileNameW), where
// dbconfig.ini, config_columns.ini and QZVError.log live. Installed programs sit in
// read-only folders on Linux, so the host may name another folder in the environment
// variable QZV_HOME (read wide on Windows, as every path is).
std::filesystem::path hostFolder();

}  // namespace valtriq
