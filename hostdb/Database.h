#pragma once
// The client wrapper over Firebird: one connection re-pointed from database to database,
// transactions and queries with named parameters, rows read by column name. Statements are
// prepared once per attachment and run again with new parameters.
//
// Connection strings: "server:path" goes through the server; a plain path opens the file
// embedded. The user name and the password are only ever login parameters.

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/Errors.h"

namespace valtriq::hostdb {

// A database error keeps Firebird's own message text and every error code of its status,
// the primary one first.
class DatabaseError : public valtriq::Error {
  public:
    explicit DatabaseError(const std::string& message, long sqlCode = 0,
                           std::vector<long> gdsCodes = {})
        : Error(message), sqlCode_(sqlCode), gdsCodes_(std::move(gdsCodes)) {}
    const char* typeName() const noexcept override { return "EIBInterBaseError"; }
    long sqlCode() const { return sqlCode_; }
    long gdsCode() const { return gdsCodes_.empty() ? 0 : gdsCodes_.front(); }
    const std::vector<long>& gdsCodes() const { return gdsCodes_; }
    // A write lost to another transaction holding the same row: Firebird's deadlock or
    // update conflict, known by its codes whatever language the server's messages are in.
    bool lostLock() const;

  private:
    long sqlCode_;
    std::vector<long> gdsCodes_;
};

using Date = std::chrono::year_month_day;

class Transaction;
class Query;

class Connection {
  public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setDatabaseName(std::string connectionString);
    const std::string& databaseName() const { return databaseName_; }
    // Login parameters as the host hands them over: "user_name=..." and "password=...".
    // A change applies from the next open() on.
    void clearParams();
    void addParam(const std::string& param);
    // Points the connection at its database; throws DatabaseError, and the connection is
    // then closed. An open connection is closed first. The connection keeps an attachment
    // to each database it has been opened on, so opening one again costs no attach: only
    // whether it still answers is asked, and one that does not is attached anew (once).
    void open();
    // Ends open transactions (rolled back) and the queries' cursors; never throws. Its
    // transactions and queries work again after open(). The database stays attached for
    // the next open() of it.
    void close();
    bool connected() const;
    // close(), and the attachment of the current database goes too: the next open() of
    // it attaches anew, as after a lost lock.
    void detach();
    // Lets go of the attachment kept for a database (closing the connection first when it
    // points there): the next open() of it attaches anew.
    void detach(const std::string& databaseName);
    // close(), and every database the connection keeps attached is let go, as when the
    // workbench closes. The destructor does this.
    void detachAll();

    // Reads several databases at once. For each database named, read(index, connection)
    // runs on a thread of its own with a connection of that database kept by this one for
    // such reads: its own attachment, this connection's login, used by no other thread
    // while it reads; the read opens it and makes its own transactions and queries on it,
    // and touches nothing shared but its own slot of results. A database named twice is
    // read on one thread, in the order named. Returns when every read has ended, with the
    // error of each read (empty for a read that succeeded), in the order named.
    std::vector<std::exception_ptr> readEach(
        const std::vector<std::string>& databases,
        const std::function<void(std::size_t index, Connection& connection)>& read);

    // While a unit of work is open, every transaction of this connection shares one
    // Firebird transaction: their commits wait and the unit commits or rolls back the lot.
    // A unit opened inside another is a savepoint of it: its commit hands its writes to the
    // unit around it (nothing reaches the database before the outermost commits), and
    // ending it without a commit undoes only its own writes. Units end innermost first.
    // A close() while units are open rolls them all back, and their commit() then throws;
    // so does an attachment lost while one is open.
    class UnitOfWork {
      public:
        explicit UnitOfWork(Connection& connection);
        ~UnitOfWork();  // rolls back unless committed
        UnitOfWork(const UnitOfWork&) = delete;
        UnitOfWork& operator=(const UnitOfWork&) = delete;
        void commit();
        // From now on the writes of this outermost unit, and of the units inside it, wait
        // and go to the database together when something must come after them (a read or
        // another statement of the unit, the commit): one EXECUTE BLOCK of the statements in
        // their order, each parameter still bound, so that a server is asked once where it
        // was asked once a write. A write's failure then comes with what sent it, and the
        // unit cannot commit.
        void sendWritesTogether();

        // Two-phase commit of an outermost unit. The number of its Firebird transaction,
        // none before its first statement. prepare() makes its writes durable without
        // committing them: from then on they are committed or rolled back as a whole, by
        // commit() or the destructor, or, when the process ends first, by whoever finds the
        // transaction in limbo (Connection::resolveLimbo). Nothing to prepare when nothing
        // was written.
        std::optional<std::int64_t> transactionId() const;
        void prepare();
        // Ends an outermost unit rolling it back, now: true when Firebird did so; false when
        // it could not be reached (a prepared transaction then stays prepared).
        bool rollback() noexcept;

      private:
        Connection& connection_;
        int level_ = 0;  // 1 for the outermost
        bool done_ = false;
    };

    // Whether the open unit of work sends its writes together (UnitOfWork::sendWritesTogether):
    // a writer may then read what it needs for several writes at once, ahead of them.
    bool sendingWritesTogether() const;

    // The transactions of the current database left prepared by a process that ended
    // before it committed or rolled them back, by number; and one of them ended (committed
    // or rolled back) as its owner decided. Throw DatabaseError.
    std::vector<std::int64_t> limboTransactions();
    void resolveLimbo(std::int64_t id, bool commit);

    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

  private:
    std::string databaseName_;
    std::unique_ptr<Impl> impl_;
};

class Transaction {
  public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Starts a fresh one (rolling back one still active). Needs an open connection.
    // Read committed: each statement sees what others committed before it. Reads run in
    // the attachment's read transaction; the first statement that may write starts a
    // Firebird transaction of this one's own, which its later reads run in too (a cursor
    // opened before that write reads on without it).
    void start();
    // Both end the queries that run in it; neither does anything when it is not active.
    void commit();
    void rollback();
    bool active() const;
    // Stop and start again, as before every statement.
    void restart() { start(); }
    Connection& connection() { return connection_; }

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    Connection& connection_;
    std::unique_ptr<Impl> impl_;
};

// A value read from a row. Null reads as empty text or 0. Numbers read as text as the host
// shows them: comma decimals, no thousands separator ("12,5"); dates "dd/mm/yyyy".
// A text that is not a number throws ConvertError from asDouble/asInteger.
class Field {
  public:
    Field() = default;
    bool isNull() const { return null_; }
    std::string asText() const;
    double asDouble() const;
    long long asInteger() const;
    std::optional<Date> asDate() const;
    std::optional<std::chrono::system_clock::time_point> asTimestamp() const;
    std::optional<std::chrono::seconds> asTime() const;  // time of day
    int scale() const { return scale_; }                 // of an integer: -2 means hundredths
    long long digits() const { return int_; }  // of an integer: the value before its scale

    // Used by the query when it reads a row.
    enum class Kind { Null, Integer, Double, Text, DateValue, Time, Timestamp };
    static Field null();
    static Field integer(long long v, int scale = 0);  // v * 10^scale
    static Field real(double v);
    static Field text(std::string v);
    static Field date(Date d);
    static Field timestamp(std::chrono::system_clock::time_point t);
    static Field time(std::chrono::seconds sinceMidnight);
    Kind kind() const { return kind_; }

  private:
    Kind kind_ = Kind::Null;
    bool null_ = true;
    long long int_ = 0;
    int scale_ = 0;
    double real_ = 0;
    std::string text_;
    Date date_{};
    std::chrono::system_clock::time_point ts_{};
};

class Param {
  public:
    void setInteger(long long v);
    void setDouble(double v);
    void setText(std::string v);
    void setDate(Date d);
    void setTimestamp(std::chrono::system_clock::time_point t);
    void setTime(std::chrono::seconds sinceMidnight);
    void setNull();
    const Field& value() const { return value_; }

  private:
    Field value_;
};

class Query {
  public:
    Query(Connection& connection, Transaction& transaction);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Named parameters ":Name": matched without regard to case, a name may repeat, nothing
    // inside quotes or comments is taken for a parameter.
    void setSql(std::string sql);
    const std::string& sql() const { return sql_; }
    Param& param(std::string_view name);  // throws std::logic_error for an unknown name
    std::vector<std::string> paramNames() const;

    // Statements need the transaction started. open() runs a statement that returns rows
    // and makes the first one current; a procedure or a RETURNING clause gives one row.
    void open();
    bool eof() const;
    void next();
    void close();
    void execute();  // a statement without rows
    bool active() const;
    // Reads a column of the current row by name (alias or column name), without regard to
    // case; null at eof. Throws std::logic_error when the query is not open or has no such
    // column.
    Field field(std::string_view column) const;
    Field operator[](std::string_view column) const { return field(column); }
    // The same by position, for reading many rows without finding the name each time:
    // columnIndex finds a column of the open statement as field() does (std::logic_error
    // when there is none); fieldAt reads it from the current row (null at eof).
    int columnIndex(std::string_view column) const;
    const Field& fieldAt(int index) const;
    std::vector<std::string> columnNames() const;

    struct Impl;

  private:
    Connection& connection_;
    Transaction& transaction_;
    std::string sql_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace valtriq::hostdb
