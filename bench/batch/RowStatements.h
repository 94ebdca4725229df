#pragma once
// The statements a batch row sends to the store, with the values it binds, recorded from the
// workbench's own pieces on the demo store, and run again bare: each statement prepared once
// on a query of its own, the row's statements in one transaction, or each committed alone as
// when every writer commits on its own.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/list/BatchList.h"
#include "hostdb/Database.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::bench {

struct Statement {
    std::string sql;
    std::vector<std::pair<std::string, hostdb::Param>> params;
    bool readsRows = false;  // a select: its rows are read to the end
};
using RowStatements = std::vector<Statement>;

// Every row of the list as the apply would run it, recalculated in the main window and saved,
// or with its prices written directly. Runs the pieces in a unit of work that is rolled back:
// the store is left as it was.
std::vector<RowStatements> recordRows(TFormPrincipal& f, batch::BatchList list, bool recalculate);

class BareRows {
  public:
    explicit BareRows(hostdb::Connection& c) : c_(c), tr_(c) {}
    // One transaction for the row; or, `commitEach`, one for each statement.
    void run(const RowStatements& row, bool commitEach);

  private:
    hostdb::Query& prepared(const std::string& sql);
    hostdb::Connection& c_;
    hostdb::Transaction tr_;
    std::map<std::string, std::unique_ptr<hostdb::Query>> queries_;
};

}  // namespace valtriq::bench
