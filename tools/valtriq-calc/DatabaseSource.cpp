#include "DatabaseSource.h"

#include <stdexcept>

#include "assembly/OpenWorkbench.h"
#include "controls/Principal.h"
#include "platform/WideText.h"
#include "stores/Stores.h"
#include "workbench/DbConfig.h"

namespace valtriq::calc {

using namespace controls::principal;

void DatabaseSource::prepare(TFormPrincipal& f) {
    if (!std::filesystem::exists(login_.dbConfig))
        throw std::runtime_error("no such dbconfig.ini: " +
                                 platform::utf8FromPath(login_.dbConfig));
    std::string home = login_.homeDatabase;
    if (home.empty()) {
        WorkbenchState configured;
        loadDbConfig(login_.dbConfig, configured);
        home = configured.storeDatabase(Store::Varens);
    }
    // As the host opens the workbench, on the main store's database; the configuration's
    // folder stands for the host's: its log takes the errors.
    openWorkbench(
        f, HostArguments{.caption = "valtriq-calc",
                         .databaseName = home,
                         .userName = login_.user,
                         .password = login_.password,
                         .dbConfigFile = login_.dbConfig,
                         .logFolder = std::filesystem::absolute(login_.dbConfig).parent_path()});
    // The activation's errors are the window's, reported as it reports them.
    activateWorkbench(f);
}

void DatabaseSource::pickStore(TFormPrincipal& f, const std::string& store) {
    const auto index = storeIndex(store);
    if (!index) throw std::runtime_error("no store " + store);
    f.w.userSelectItem(eLojas, static_cast<int>(*index));
}

}  // namespace valtriq::calc
