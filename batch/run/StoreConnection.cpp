/*
 * Tests the main connection with a small query in its own transaction, and closes and reopens it
 * when that fails.
 */
#include "batch/run/StoreConnection.h"

#include "hostdb/Database.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::batch {

bool ConnectionAnswers(hostdb::Connection& c) {
    if (!c.connected()) return false;
    try {
        hostdb::Transaction t(c);
        hostdb::Query q(c, t);
        t.start();
        // rdb$database is a Firebird system table, there whatever the store's own tables are.
        q.setSql("select 1 from rdb$database");
        q.open();
        q.close();
        t.commit();
        return true;
    } catch (const hostdb::DatabaseError&) {
        return false;
    }
}

void ReopenIfLost(TFormPrincipal& f) {
    if (ConnectionAnswers(f.AIBQZV)) return;
    f.AIBQZV.close();
    f.ConnectStore();
}

void TryReopenIfLost(TFormPrincipal& f) {
    try {
        ReopenIfLost(f);
    } catch (const hostdb::DatabaseError&) {
        // A failed reopening ends with the connection closed, not half open.
        f.AIBQZV.close();
    }
}

}  // namespace valtriq::batch
