#pragma once
// dbconfig.ini: the connection strings of the support database and the stores.

#include <filesystem>

namespace valtriq {

struct WorkbenchState;

// Reads section DB of the file into the state, each missing key giving its default.
// Returns false, changing nothing, when the file does not exist; throws
// settings::IniFileError when it exists and cannot be read.
bool loadDbConfig(const std::filesystem::path& file, WorkbenchState& state);

}  // namespace valtriq
