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

// Read committed, newest record version, no wait: a conflicting write fails at once with
// Firebird's deadlock error instead of blocking the window's thread.
inline constexpr char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                isc_tpb_rec_version, isc_tpb_nowait};

struct Connection::Impl {
    isc_db_handle db = 0;
    std::vector<Transaction::Impl*> transactions;
    std::vector<Query::Impl*> queries;

    // The open units of work: the outermost owns one Firebird transaction, started with
    // its first statement; each unit opened inside it is a savepoint of that transaction.
    int unitDepth = 0;      // how many units are open; 1 is the outermost
    bool unitLost = false;  // the connection was closed while a unit was open
    isc_tr_handle unitTr = 0;

    bool unitOpen() const { return unitDepth > 0; }
    void requireConnected() const;
    // Closes the cursors of the queries that run in the given transaction.
    void closeCursorsOf(const Transaction::Impl* transaction) noexcept;
    // Starts the shared transaction and sets the savepoints of the inner units already open.
    void startUnitTransaction();
    // Opens a unit inside the open ones (its savepoint is set now or when the shared
    // transaction starts); throws when the savepoint cannot be set.
    void openInnerUnit();
    // Ends the outermost unit: commit (throws on failure, the unit stays open) or rollback.
    void commitUnit();
    void rollbackUnit() noexcept;
    // Ends an inner unit: its writes join the unit around it (throws on failure, the unit
    // stays open), or they are undone and the units around it go on.
    void releaseInnerUnit(int level);
    void rollbackInnerUnit(int level) noexcept;

  private:
    // Ends the transactions that joined at the given level or deeper.
    void endJoinedFrom(int level) noexcept;
    void executeOnUnit(const std::string& sql);
};

struct Transaction::Impl {
    Connection::Impl* conn = nullptr;  // null once the connection is gone
    isc_tr_handle tr = 0;
    bool active = false;
    bool joined = false;  // runs in the unit of work's transaction
    int unitLevel = 0;    // the unit it joined, while joined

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
