/*
 * Finds a store's connection string through its table index and owns the process's single state,
 * built on the first call.
 */
#include "workbench/WorkbenchState.h"

namespace valtriq {

const std::string& WorkbenchState::storeDatabase(const std::string& storeCode) const {
    // Static, so that the reference returned for an unknown code outlives the call.
    static const std::string none;
    const auto i = storeIndex(storeCode);
    return i ? StoreDatabaseName[*i] : none;
}

WorkbenchState& processWorkbenchState() {
    static WorkbenchState state;
    return state;
}

}  // namespace valtriq
