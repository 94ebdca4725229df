/*
 * Runs SQL with named parameters through a prepared statement checked out from the attachment and
 * hands out its rows one at a time. Opening and executing share one path: Impl::execute checks the
 * state and decides about repeats, and runOnce gets the statement, chooses the transaction, binds
 * the values and runs it. The statement stays with the query between runs until the SQL or the
 * attachment changes. What may be read afterwards depends on active and eof, while cursorOpen
 * tracks whether Firebird still holds a cursor to close.
 */
#include <algorithm>

#include "hostdb/Client.h"
#include "hostdb/Impl.h"
#include "hostdb/Status.h"
#include "hostdb/Values.h"

namespace valtriq::hostdb {

// Goes by marker, not by name, so one value can fill several variables: with occurrences {0, 1,
// 0}, values[0] is bound to variables 0 and 2, and values[1] to variable 1.
void Query::Impl::bind(isc_tr_handle* tr) {
    Statement& s = *statement;
    if (static_cast<std::size_t>(s.in.count()) != parsed.occurrences.size())
        throw std::logic_error("The statement's parameters do not match its named parameters");
    for (int i = 0; i < s.in.count(); ++i) {
        const Param& p = values[parsed.occurrences[static_cast<std::size_t>(i)]];
        // Each bind starts again from the described variable, so nothing an earlier bind changed
        // in it carries over.
        s.in.var(i) = s.describedIn[static_cast<std::size_t>(i)];
        bindValue(s.in, i, p.value(), conn->db(), tr);
    }
}

void Query::Impl::runOnce(bool wantRows) {
    Attachment& a = conn->attachment();
    // Must come before the checkout below: the old statement goes back to the attachment that owns
    // it, which need not be the current one.
    if (statement != nullptr && (owner != &a || statement->sql != parsed.sql)) release();
    if (statement == nullptr) {
        statement = &a.checkout(parsed.sql);
        owner = &a;
    }
    Statement& s = *statement;
    // A write of a unit whose writes go together waits; anything else of the unit first
    // sends the writes before it, which it may read.
    const bool waits = !wantRows && trans->joined && conn->sendTogether && canWait(s);
    if (trans->joined && !waits) conn->sendWaiting();
    // Chosen before the bind, because bindValue is handed the transaction as well.
    isc_tr_handle* tr = trans->handleFor(s);
    bind(tr);
    if (waits) {
        // Queued only after the bind. Since active stays false, such a query reads as ended and
        // has no fields to offer.
        conn->waiting.push_back(waitingWrite(s, parsed.sql, parsed.places));
        row.clear();
        return;
    }
    row.assign(s.aliases.size(), Field::null());
    // Copied so that later fetches can pass readValue the transaction the statement ran in.
    runTr = *tr;
    XSQLDA* input = s.in.count() > 0 ? s.in.get() : nullptr;
    ISC_STATUS_ARRAY status;
    if (s.returnsCursor()) {
        if (client().isc_dsql_execute(status, &runTr, &s.stmt, SQL_DIALECT_V6, input))
            throwStatus(status);
        cursorOpen = true;
        // The rows are not wanted, but the cursor is open on the server and has to be closed
        // before the statement can run again.
        if (!wantRows) {
            closeCursor();
            return;
        }
        active = true;
        // The first row is read at once, so eof() is already right after open(), also for an empty
        // result.
        fetch();
    } else if (s.out.count() > 0) {
        // A procedure or a RETURNING clause: one row of output values.
        if (client().isc_dsql_execute2(status, &runTr, &s.stmt, SQL_DIALECT_V6, input, s.out.get()))
            throwStatus(status);
        if (!wantRows) return;
        active = true;
        // No cursor stands behind this row: the next fetch finds cursorOpen false and reports the
        // end.
        eof = false;
        for (int i = 0; i < s.out.count(); ++i)
            row[static_cast<std::size_t>(i)] = readValue(s.out, i, conn->db(), &runTr);
    } else {
        if (client().isc_dsql_execute(status, &runTr, &s.stmt, SQL_DIALECT_V6, input))
            throwStatus(status);
        // Without output there is no row: after open() the query is active but already at its end.
        active = wantRows;
    }
}

// Repeats runOnce after a lost attachment or a write attempted in the read transaction. Each cause
// is granted one repeat, so the statement runs three times at most; any other error goes to the
// caller with the query closed.
void Query::Impl::execute(bool wantRows) {
    // Reset before the checks, so that a call that throws leaves no earlier row readable.
    closeCursor();
    active = false;
    eof = true;
    if (conn == nullptr) throwNotConnected();
    conn->requireConnected();
    if (trans == nullptr || !trans->active) throw DatabaseError("Transaction is not active");
    if (parsed.positional > 0)
        throw std::logic_error("Positional parameters (?) are not supported; name them");
    // Whether this statement is the first work of its transaction: only then may it run
    // again after its attachment was replaced, since nothing before it was lost.
    const bool firstWork = !trans->joined && trans->tr == 0 && !trans->lost;
    if (firstWork) conn->reattachIfLost();
    bool replaced = false;
    bool retriedForWrite = false;
    for (;;) {
        try {
            runOnce(wantRows);
            return;
        } catch (const DatabaseError& e) {
            closeCursor();
            active = false;
            eof = true;
            if (attachmentLost(e)) {
                Attachment& a = conn->attachment();
                a.lost = true;
                if (trans->joined) {
                    // The unit's transaction is gone with the attachment: nothing of it
                    // reaches the database, and its commit must not pretend otherwise.
                    conn->unitTr = 0;
                    conn->unitLost = true;
                }
                // A joined transaction always ends here, because firstWork is false for it.
                if (!firstWork || replaced) throw;
                replaced = true;
                conn->reattachIfLost();
                // Nothing had been done in this transaction before, so its commit must not report
                // lost changes.
                trans->lost = false;
                continue;
            }
            // A read that locks or writes (a select WITH LOCK, a procedure that writes):
            // it runs, now and from then on, in a transaction that may write.
            if (wroteWhileReading(e) && statement != nullptr && !statement->writes &&
                !retriedForWrite && !trans->joined && trans->tr == 0) {
                // tr still being 0 shows that the failed run used the attachment's read
                // transaction; with writes set, handleFor picks the writing one.
                statement->writes = true;
                retriedForWrite = true;
                continue;
            }
            throw;
        }
    }
}

void Query::Impl::fetch() {
    if (!cursorOpen || statement == nullptr) {
        eof = true;
        row.assign(statement ? statement->aliases.size() : 0, Field::null());
        return;
    }
    Statement& s = *statement;
    ISC_STATUS_ARRAY status;
    const ISC_STATUS rc = client().isc_dsql_fetch(status, &s.stmt, SQL_DIALECT_V6, s.out.get());
    // 100 is the fetch call's sign that no row is left, not an error. The row turns to nulls and
    // the cursor is closed right away.
    if (rc == 100) {
        eof = true;
        row.assign(s.aliases.size(), Field::null());
        closeCursor();
        return;
    }
    if (rc != 0) throwStatus(status);
    eof = false;
    for (int i = 0; i < s.out.count(); ++i)
        row[static_cast<std::size_t>(i)] = readValue(s.out, i, conn->db(), &runTr);
}

// Can be called repeatedly, since the flag is cleared first. DSQL_close ends the cursor but keeps
// the statement prepared for another run; a failure is ignored because callers include noexcept
// cleanup.
void Query::Impl::closeCursor() noexcept {
    if (!cursorOpen) return;
    cursorOpen = false;
    if (statement == nullptr || statement->stmt == 0) return;
    ISC_STATUS_ARRAY ignored;
    client().isc_dsql_free_statement(ignored, &statement->stmt, DSQL_close);
}

// The cursor is closed first, while the statement pointer is still there to close it with.
void Query::Impl::release() noexcept {
    closeCursor();
    active = false;
    eof = true;
    if (statement != nullptr && owner != nullptr) owner->giveBack(*statement);
    statement = nullptr;
    owner = nullptr;
}

// Unlike release, drops the statement without giving it back to its owner.
void Query::Impl::forget() noexcept {
    closeCursor();
    active = false;
    eof = true;
    statement = nullptr;
    owner = nullptr;
}

// Only the wanted name is converted, so the stored names must be in upper case to match. Aliases
// win over column names: with aliases {B, C} and columns {A, B}, "b" gives 0, not 1. Among equal
// names the first wins.
int Query::Impl::columnIndex(std::string_view name) const {
    if (statement == nullptr) return -1;
    const std::string wanted = upperAscii(name);
    const auto& aliases = statement->aliases;
    for (std::size_t i = 0; i < aliases.size(); ++i) {
        if (aliases[i] == wanted) return static_cast<int>(i);
    }
    const auto& columns = statement->columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == wanted) return static_cast<int>(i);
    }
    return -1;
}

Query::Query(Connection& connection, Transaction& transaction)
    : connection_(connection), transaction_(transaction), impl_(std::make_unique<Impl>()) {
    impl_->conn = &connection.impl();
    impl_->trans = &transaction.impl();
    // The connection keeps a bare pointer, which the destructor has to take out again.
    impl_->conn->queries.push_back(impl_.get());
}

Query::~Query() {
    Impl& q = *impl_;
    if (q.conn == nullptr) return;
    q.release();
    auto& list = q.conn->queries;
    list.erase(std::remove(list.begin(), list.end(), &q), list.end());
}

// Clears all parameter values, even when the new text uses the same names.
void Query::setSql(std::string sql) {
    close();
    impl_->parsed = parseNamedParams(sql);
    impl_->values.assign(impl_->parsed.names.size(), Param{});
    // The comparison is on the rewritten SQL, so a change of parameter names alone keeps the
    // prepared statement.
    if (impl_->statement != nullptr && impl_->statement->sql != impl_->parsed.sql) impl_->release();
    sql_ = std::move(sql);
}

// The reference holds until setSql replaces the values.
Param& Query::param(std::string_view name) {
    const int index = findName(impl_->parsed, name);
    if (index < 0) throw std::logic_error("Parameter '" + std::string(name) + "' not found");
    return impl_->values[static_cast<std::size_t>(index)];
}

std::vector<std::string> Query::paramNames() const {
    return impl_->parsed.names;
}

void Query::open() {
    impl_->execute(true);
}

bool Query::eof() const {
    return !impl_->active || impl_->eof;
}

// Unlike execute, this repeats nothing: a lost attachment is only marked, and the error goes to
// the caller.
void Query::next() {
    Impl& q = *impl_;
    if (!q.active || q.eof) return;
    try {
        q.fetch();
    } catch (const DatabaseError& e) {
        if (attachmentLost(e) && q.conn != nullptr && q.conn->current != nullptr)
            q.conn->current->lost = true;
        throw;
    }
}

// Keeps the statement checked out, so that opening again need not fetch it anew.
void Query::close() {
    Impl& q = *impl_;
    q.closeCursor();
    q.active = false;
    q.eof = true;
}

void Query::execute() {
    impl_->execute(false);
}

bool Query::active() const {
    return impl_->active;
}

Field Query::field(std::string_view column) const {
    const Impl& q = *impl_;
    if (!q.active)
        throw std::logic_error("Query is not open (reading '" + std::string(column) + "')");
    const int index = q.columnIndex(column);
    if (index < 0) throw std::logic_error("Field '" + std::string(column) + "' not found");
    // Past the last row a known column reads as null, while an unknown name has already thrown.
    return q.eof ? Field::null() : q.row[static_cast<std::size_t>(index)];
}

int Query::columnIndex(std::string_view column) const {
    const Impl& q = *impl_;
    if (!q.active)
        throw std::logic_error("Query is not open (reading '" + std::string(column) + "')");
    const int index = q.columnIndex(column);
    if (index < 0) throw std::logic_error("Field '" + std::string(column) + "' not found");
    return index;
}

// The reference points into the current row, whose values the next fetch overwrites; kNull is
// static so that it outlives the call.
const Field& Query::fieldAt(int index) const {
    static const Field kNull = Field::null();
    const Impl& q = *impl_;
    if (!q.active || index < 0 || static_cast<std::size_t>(index) >= q.row.size())
        throw std::logic_error("Query has no open column " + std::to_string(index));
    return q.eof ? kNull : q.row[static_cast<std::size_t>(index)];
}

// Empty until a first run has checked out a statement.
std::vector<std::string> Query::columnNames() const {
    return impl_->statement != nullptr ? impl_->statement->displayNames
                                       : std::vector<std::string>{};
}

}  // namespace valtriq::hostdb
