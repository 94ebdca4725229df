#include "DatabaseSource.h"

#include <stdexcept>

#include "workbench/DbConfig.h"
#include "workbench/Stores.h"

namespace valtriq::calc {

void DatabaseSource::prepare(TFormPrincipal& f) {
    if (!std::filesystem::exists(login_.dbConfig))
        throw std::runtime_error("no such dbconfig.ini: " + login_.dbConfig.string());
    // The configuration's folder stands for the host's: its log takes the errors.
    f.DbConfigPath = login_.dbConfig;
    f.HostFolderPath = std::filesystem::absolute(login_.dbConfig).parent_path();
    WorkbenchState& s = f.state;
    std::string home = login_.homeDatabase;
    if (home.empty()) {
        loadDbConfig(login_.dbConfig, s);
        home = s.storeDatabase("VARENS");
    }
    // As the host opens the workbench: its database, its login, the first store.
    s.UserName = login_.user;
    f.AIBQZV.close();
    f.AIBQZV.setDatabaseName(home);
    f.AIBQZV.clearParams();
    f.AIBQZV.addParam("user_name=" + login_.user);
    f.AIBQZV.addParam("password=" + login_.password);
    f.AIBQZV.open();
    s.HomeDatabaseName = home;
    f.w.setItemIndex("eLojas", 0);
    s.CurrentStore = f.w.text("eLojas");
    // The activation's errors are the window's, reported as it reports them.
    f.w.dispatch([&f] { f.FormActivate(); });
}

void DatabaseSource::pickStore(TFormPrincipal& f, const std::string& store) {
    const auto index = storeIndex(store);
    if (!index) throw std::runtime_error("no store " + store);
    f.w.userSelectItem("eLojas", static_cast<int>(*index));
}

}  // namespace valtriq::calc
