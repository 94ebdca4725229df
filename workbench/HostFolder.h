#pragma once
#include <filesystem>

namespace valtriq {

// The folder of the host executable, where dbconfig.ini, config_columns.ini and
// QZVError.log live. Installed programs sit in read-only folders here, so the host may
// name another folder in the environment variable QZV_HOME.
std::filesystem::path hostFolder();

}  // namespace valtriq
