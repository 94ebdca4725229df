#pragma once
// The process-wide workbench state: one instance shared by every window of the plug-in.
// A second CallProc overwrites it.

#include <array>
#include <string>
#include <vector>

#include "stores/Stores.h"
#include "workbench/VariationLimit.h"

namespace valtriq {

struct WorkbenchState {
    int LibId = 0;
    std::string UserName;
    std::string HomeDatabaseName;
    std::string CurrentStore;
    std::string SupportDatabaseName;
    std::array<std::string, kStoreCount> StoreDatabaseName{};  // by store index
    bool IsBikeStore = false;

    bool PermissaoCalculo = false;
    bool PermissaoCalculo50000 = false;
    bool PermissaoCalculoPromocoes = false;
    bool PermissaoCalculoNegativo = false;
    std::vector<std::string> PromocoesRestritas;

    bool BatchRunning = false;
    bool BatchSaving = false;
    bool BatchAutomatico = false;
    // The code the batch row being saved took out of its promotional table (0: none); the
    // row's save does not put it back.
    long long BatchOutOfTable = 0;
    std::string BatchFile;
    // The full path of the supplier sheet imported last, for the life of the plug-in.
    std::string LastSpreadsheet;
    // How far a new cash price may move from the current one before the windows highlight
    // it, in percent (config_columns.ini, read at the activation and by the batch window).
    double VariationLimit = kDefaultVariationLimit;

    // Connection string of a store, "" for a text that is no store.
    const std::string& storeDatabase(const std::string& storeCode) const;
    const std::string& storeDatabase(Store store) const { return StoreDatabaseName[index(store)]; }
};

// The one instance of the process.
WorkbenchState& processWorkbenchState();

}  // namespace valtriq
