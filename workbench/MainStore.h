#pragma once
// Knowing the main store's database by its connection string.

#include <string_view>

#include "workbench/WorkbenchState.h"

namespace valtriq {

// Whether a connection string names the database configured for VARENS. Both names are
// compared as they stand: file names here tell capitals from small letters, and changing
// the case of one side only would miss the main store in a folder with capitals.
bool IsMainStoreDatabase(const WorkbenchState& state, std::string_view databaseName);

}  // namespace valtriq
