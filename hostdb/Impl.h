#pragma once
// The inner state of a connection, its transactions and its queries (private to hostdb/).
//
// A connection keeps an attachment per database it has been pointed at: re-pointing it makes
// the kept attachment of the new database the current one, and only the first use of a
// database attaches. Each attachment keeps its prepared statements by SQL text and one
// read-only read-committed transaction that every plain read runs in; a transaction of the
// connection starts a Firebird transaction of its own only when it writes. The connection
// knows every transaction and query made on it, so closing it ends their work and a lost
// attachment can be replaced without leaving a handle into the old one.

#include <ibase.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "hostdb/Database.h"
#include "hostdb/NamedParams.h"
#include "hostdb/SqlDa.h"

namespace valtriq::hostdb {

// Writes: read committed, newest record version, no wait, so that a conflicting write fails
// at once with Firebird's deadlock error instead of blocking the window's thread.
inline constexpr char kWriteTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                     isc_tpb_rec_version, isc_tpb_nowait};
// Reads: read committed too, so every statement sees what others committed before it. A
// read-only read-committed transaction holds back no garbage collection, so it is kept.
inline constexpr char kReadTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                    isc_tpb_rec_version};

// Firebird's codes for an attachment that no longer reaches its database: the server went
// away or shut the database or the connection down.
bool attachmentLost(const DatabaseError& error);
// A statement that wrote (or locked) in a read-only transaction.
bool wroteWhileReading(const DatabaseError& error);

// A statement prepared on one attachment and what Firebird described it as.
struct Statement {
    std::string sql;
    isc_stmt_handle stmt = 0;
    int type = 0;
    bool writes = false;  // a select that locks or writes: it needs a transaction that may
    SqlDa in{1};
    std::vector<XSQLVAR> describedIn;  // the parameters as Firebird described them
    SqlDa out{1};
    std::vector<std::string> aliases;  // upper case
    std::vector<std::string> columns;  // upper case relation column names
    std::vector<std::string> displayNames;
    bool inUse = false;  // handed to a query
    std::uint64_t lastUse = 0;

    bool returnsCursor() const;
};

// A write of a unit of work kept to go with the others (UnitOfWork::sendWritesTogether):
// its text with a ? for each parameter and where each stands, each parameter as Firebird
// described it and as it was bound (the value's own type and bytes).
struct WaitingWrite {
    std::string sql;
    std::vector<std::size_t> places;
    std::vector<XSQLVAR> described;
    std::vector<XSQLVAR> bound;  // sqldata and sqlind not kept
    std::vector<std::string> bytes;
    std::vector<bool> nulls;
};

// Whether a statement can wait to go with the other writes of its unit, as a statement of
// an EXECUTE BLOCK: an insert, update or delete returning nothing, whose parameters are of
// types a block's parameters can be declared as.
bool canWait(const Statement& statement);
// The write as it waits, from the statement as just bound.
WaitingWrite waitingWrite(const Statement& statement, const std::string& sql,
                          const std::vector<std::size_t>& places);

// One attachment to one database.
struct Attachment {
    std::string databaseName;
    unsigned login = 0;  // the connection's login when it attached
    isc_db_handle db = 0;
    isc_tr_handle readTr = 0;   // started at the first read, kept
    bool lost = false;          // a call found the database out of reach
    std::uint64_t lastUse = 0;  // by the connection's clock
    std::uint64_t uses = 0;     // orders the uses of its statements
    std::vector<std::unique_ptr<Statement>> statements;

    // Attaches with the given parameter block; throws DatabaseError.
    void attach(const std::vector<char>& dpb);
    // Frees its statements, ends its read transaction and detaches, ignoring failures.
    void detach() noexcept;
    // Whether the database still answers.
    bool answers() noexcept;
    isc_tr_handle* readTransaction();
    // A prepared statement of this text that no query holds, prepared now if there is none.
    Statement& checkout(const std::string& sql);
    void giveBack(Statement& statement) noexcept;
};

struct Connection::Impl {
    std::vector<std::unique_ptr<Attachment>> kept;
    Attachment* current = nullptr;  // null while closed
    unsigned login = 0;             // changes with the login parameters
    std::uint64_t clock = 0;        // orders uses, for the least recently used
    std::vector<Transaction::Impl*> transactions;
    std::vector<Query::Impl*> queries;
    // Connections of their own for reads on other threads, by database name.
    std::map<std::string, std::unique_ptr<Connection>> readers;
    // Held while attaching, by this connection and its readers alike: Firebird's attach
    // reads the process's user entry through a buffer that is not made for two threads.
    std::shared_ptr<std::mutex> attaching;

    // The open units of work: the outermost owns one Firebird transaction, started with
    // its first statement; each unit opened inside it is a savepoint of that transaction.
    int unitDepth = 0;      // how many units are open; 1 is the outermost
    bool unitLost = false;  // the connection was closed or lost while a unit was open
    isc_tr_handle unitTr = 0;

    // The writes of the open unit that wait to go together, and the savepoints of the
    // inner units opened among them, each with how many waiting writes come before it.
    bool sendTogether = false;
    int sendTogetherLevel = 0;  // the unit that asked: its commit sends what waits
    std::vector<WaitingWrite> waiting;
    struct PendingSavepoint {
        int level;
        std::size_t at;
    };
    std::vector<PendingSavepoint> pendingSavepoints;
    // Why the unit that asked for its writes to go together can no longer commit: writes
    // of it that were sent failed (the units around an inner one go on once it is gone).
    std::optional<std::string> unitFailed;

    bool unitOpen() const { return unitDepth > 0; }
    // Sends the waiting writes, each run of them between two savepoints as one EXECUTE
    // BLOCK (a lone write as itself), setting the savepoints in their places. Throws
    // DatabaseError; the unit then cannot commit.
    void sendWaiting();
    // Forgets the waiting writes (the unit, or the inner units that held them, rolled back).
    void dropWaiting() noexcept;
    void requireConnected() const;
    Attachment& attachment() const { return *current; }
    isc_db_handle* db() const { return &current->db; }
    std::uint64_t tick() { return ++clock; }

    // Closes the cursors of the queries that run in the given transaction.
    void closeCursorsOf(const Transaction::Impl* transaction) noexcept;
    // Ends the work of every transaction and query (rolled back), as closing does.
    void endWork() noexcept;
    // The attachment of a database, attaching it when none is kept; throws DatabaseError.
    Attachment& attachmentFor(const std::string& databaseName);
    // Lets go of a kept attachment: the queries and transactions that used it forget it.
    void drop(Attachment& a) noexcept;
    // Replaces a lost attachment by a fresh one of the same database. What ran on it is
    // gone: a unit of work on it is lost and a transaction that wrote on it fails to commit.
    // Throws the attach's error (the attachment is then let go).
    void reattach(Attachment& a);
    // Replaces the current attachment when it was found lost, keeping whether the open
    // unit of work was already lost.
    void reattachIfLost();
    std::vector<std::string> params;  // the login, as "name=value"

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
    // Attaches a with the connection's login; the parameters are wiped after the call.
    void attachWithLogin(Attachment& a);
    // Ends the transactions that joined at the given level or deeper.
    void endJoinedFrom(int level) noexcept;
    void executeOnUnit(const std::string& sql);
    // Sends waiting writes [from, to) of the unit's transaction.
    void sendWrites(std::size_t from, std::size_t to);
    void evictIdle() noexcept;
};

struct Transaction::Impl {
    Connection::Impl* conn = nullptr;  // null once the connection is gone
    isc_tr_handle tr = 0;              // its own Firebird transaction, once it writes
    bool active = false;
    bool joined = false;  // runs in the unit of work's transaction
    int unitLevel = 0;    // the unit it joined, while joined
    bool lost = false;    // its writes went with a lost attachment

    // The Firebird transaction a statement runs in: the unit's, its own (started for the
    // first statement that may write), or the attachment's read transaction.
    isc_tr_handle* handleFor(const Statement& statement);
    isc_tr_handle* writeHandle();
    void rollbackOwn() noexcept;  // ends its own Firebird transaction, ignoring failures
};

struct Query::Impl {
    Connection::Impl* conn = nullptr;  // null once the connection is gone
    Transaction::Impl* trans = nullptr;

    NamedSql parsed;
    std::vector<Param> values;  // one per distinct parameter name

    Statement* statement = nullptr;  // held while its text is the query's
    Attachment* owner = nullptr;     // the attachment the statement was prepared on

    bool active = false;
    bool cursorOpen = false;
    bool eof = true;
    isc_tr_handle runTr = 0;  // the Firebird transaction of the last execution
    std::vector<Field> row;

    void execute(bool wantRows);
    void fetch();
    void closeCursor() noexcept;
    void release() noexcept;  // gives the statement back to its attachment
    void forget() noexcept;   // the statement's attachment is gone
    int columnIndex(std::string_view name) const;

  private:
    void runOnce(bool wantRows);
    void bind(isc_tr_handle* tr);
};

}  // namespace valtriq::hostdb
