#pragma once
// The inner state of a connection, its transactions and its queries (private to hostdb/).
// The connection knows every transaction and query made on it, so closing it can free their
// statements and end their transactions before it detaches: a re-pointed connection leaves
// no handle that points into the database it left.

#include <ibase.h>

#include <string>
#include <vector>

#include "hostdb/Database.h"
#include "hostdb/NamedParams.h"
#include "hostdb/SqlDa.h"

namespace valtriq::hostdb {

struct Connection::Impl {
    isc_db_handle db = 0;
    std::vector<Transaction::Impl*> transactions;
    std::vector<Query::Impl*> queries;

    // The one Firebird transaction of an open unit of work.
    bool unitOpen = false;
    bool unitLost = false;  // the connection was closed while the unit was open
    isc_tr_handle unitTr = 0;

    void requireConnected() const;
    // Closes the cursors of the queries that run in the given transaction.
    void closeCursorsOf(const Transaction::Impl* transaction) noexcept;
    // Ends the unit of work: commit (throws on failure, the unit stays open) or rollback.
    void commitUnit();
    void rollbackUnit() noexcept;
};

struct Transaction::Impl {
    Connection::Impl* conn = nullptr;  // null once the connection is gone
    isc_tr_handle tr = 0;
    bool active = false;
    bool joined = false;  // runs in the unit of work's transaction

    isc_tr_handle* handle() { return joined ? &conn->unitTr : &tr; }
    void rollbackOwn() noexcept;  // ends its own Firebird transaction, ignoring failures
};

struct Query::Impl {
    Connection::Impl* conn = nullptr;  // null once the connection is gone
    Transaction::Impl* trans = nullptr;

    NamedSql parsed;
    std::vector<Param> values;  // one per distinct parameter name

    isc_stmt_handle stmt = 0;
    std::string preparedSql;  // the text the statement handle was prepared from
    int statementType = 0;
    SqlDa in{1};
    std::vector<XSQLVAR> describedIn;  // the parameters as Firebird described them
    SqlDa out{1};

    bool active = false;
    bool cursorOpen = false;
    bool eof = true;
    isc_tr_handle runTr = 0;  // the Firebird transaction of the last execution
    std::vector<Field> row;
    std::vector<std::string> aliases;  // upper case
    std::vector<std::string> columns;  // upper case relation column names
    std::vector<std::string> displayNames;

    void prepare();
    void bind();
    void execute(bool wantRows);
    void fetch();
    void closeCursor() noexcept;
    void drop() noexcept;  // frees the statement handle
    int columnIndex(std::string_view name) const;
};

}  // namespace valtriq::hostdb
