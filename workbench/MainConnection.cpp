#include "workbench/MainConnection.h"

#include "workbench/WorkbenchState.h"

namespace valtriq {

void MainConnection::Repoint(const std::string& databaseName) {
    AIBQZV.close();
    AIBQZV.setDatabaseName(databaseName);
    AIBQZV.open();
}

void MainConnection::OnSupportDatabase(const std::function<void()>& work) {
    try {
        Repoint(databases_.SupportDatabaseName);
        Tra_Geral.restart();
        Qry_Geral.close();
        work();
    } catch (...) {
        // Back to the home database before the error is reported; the first error is
        // the one the user needs to see.
        try {
            Repoint(databases_.HomeDatabaseName);
        } catch (...) {
        }
        throw;
    }
    Repoint(databases_.HomeDatabaseName);
}

}  // namespace valtriq
