#include "product/Reconnect.h"

#include "stores/Stores.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

void ReturningTo(MainConnection& db, const std::string& database,
                 const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        try {
            db.Repoint(database);
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
    db.Repoint(database);
}

void RepointToStore(TFormPrincipal& f, std::size_t storeIndex) {
    try {
        f.Repoint(f.state.StoreDatabaseName[storeIndex]);
    } catch (const hostdb::DatabaseError& e) {
        throw StoreDatabaseError(storeIndex, e);
    }
}

hostdb::DatabaseError StoreDatabaseError(std::size_t storeIndex, const hostdb::DatabaseError& e) {
    // The SQL and engine codes are passed on, so callers can still tell errors apart by them.
    return hostdb::DatabaseError(std::string(kStores[storeIndex].code) + ": " + e.what(),
                                 e.sqlCode(), e.gdsCodes());
}

}  // namespace valtriq::product
