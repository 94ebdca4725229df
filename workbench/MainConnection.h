#pragma once
// The main connection of the workbench window: one connection re-pointed from database to
// database, with the named query/transaction pairs every statement runs on.

#include <functional>
#include <string>

#include "hostdb/Database.h"

namespace valtriq {

struct WorkbenchState;

class MainConnection {
  public:
    // The state names the home and the support databases.
    explicit MainConnection(const WorkbenchState& databases) : databases_(databases) {}
    MainConnection(const MainConnection&) = delete;
    MainConnection& operator=(const MainConnection&) = delete;

    hostdb::Connection AIBQZV;
    hostdb::Transaction Tra_Geral{AIBQZV};
    hostdb::Query Qry_Geral{AIBQZV, Tra_Geral};
    hostdb::Transaction traGeral{AIBQZV};
    hostdb::Query qryGeral{AIBQZV, traGeral};
    hostdb::Transaction tra_Geral2{AIBQZV};
    hostdb::Query qry_Geral2{AIBQZV, tra_Geral2};

    // Points the main connection at another database (close, set, open).
    void Repoint(const std::string& databaseName);

    // Runs a piece of work on the support database and returns to the home database,
    // also when the work fails.
    void OnSupportDatabase(const std::function<void()>& work);

  private:
    const WorkbenchState& databases_;
};

}  // namespace valtriq
