/*
 * Tests a connection string for an exact match with the state's Varens entry.
 */
#include "workbench/MainStore.h"

namespace valtriq {

bool IsMainStoreDatabase(const WorkbenchState& state, std::string_view databaseName) {
    return databaseName == state.storeDatabase(Store::Varens);
}

}  // namespace valtriq
