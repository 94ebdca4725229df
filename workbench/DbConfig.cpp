/*
 * Fills the state with database connection strings from an ini file, using a default built from a
 * path where a key is absent.
 */
#include "workbench/DbConfig.h"

#include "workbench/WorkbenchState.h"
#include "workbench/settings/IniFile.h"

namespace valtriq {

bool loadDbConfig(const std::filesystem::path& file, WorkbenchState& state) {
    const auto ini = settings::IniFile(file).read();
    if (!ini) return false;
    const auto get = [&](const char* key, const char* defaultPath) {
        return ini->readString("DB", key, defaultConnectionString(defaultPath));
    };
    state.SupportDatabaseName = get("SUPORTE", kSupportDefaultPath);
    // The index ties each store's string to its entry in kStores.
    for (std::size_t i = 0; i < kStores.size(); ++i)
        state.StoreDatabaseName[i] = get(kStores[i].configKey, kStores[i].defaultPath);
    return true;
}

}  // namespace valtriq
