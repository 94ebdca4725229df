/*
 * Keeps one database attachment together with its read transaction and a cache of prepared
 * statements. A checkout looks for an idle statement with the same SQL text or prepares a new one
 * on the read transaction, which starts when first needed. Giving a statement back only marks it
 * idle, so the next checkout of that text saves a prepare. Detaching frees statements, transaction
 * and database, in that order. The error tests at file level sort failures by their Firebird
 * codes.
 */
#include <algorithm>

#include "hostdb/Client.h"
#include "hostdb/Impl.h"
#include "hostdb/Status.h"
#include "hostdb/Values.h"

namespace valtriq::hostdb {

namespace {

// Prepared statements kept per attachment; the least recently used idle one goes first.
constexpr std::size_t kKeptStatements = 64;

bool hasCode(const DatabaseError& error, std::initializer_list<long> codes) {
    for (long code : error.gdsCodes())
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) return true;
    return false;
}

// The reply is the item's byte, a two-byte length and the value, low byte first: a plain select
// gives the item, 04 00, then 01 00 00 00, which is 1. Another first byte yields 0, which
// returnsCursor() does not count as a cursor.
int statementTypeOf(isc_stmt_handle* stmt) {
    ISC_STATUS_ARRAY status;
    const char items[] = {isc_info_sql_stmt_type};
    char buffer[16];
    if (client().isc_dsql_sql_info(status, stmt, sizeof items, items, sizeof buffer, buffer))
        throwStatus(status);
    if (buffer[0] != isc_info_sql_stmt_type) return 0;
    const auto length = static_cast<short>(client().isc_vax_integer(buffer + 1, 2));
    return static_cast<int>(client().isc_vax_integer(buffer + 3, length));
}

void freeStatement(Statement& s) noexcept {
    if (s.stmt == 0) return;
    ISC_STATUS_ARRAY ignored;
    client().isc_dsql_free_statement(ignored, &s.stmt, DSQL_drop);
    // Cleared even when the client reports an error, so a second call does nothing.
    s.stmt = 0;
}

// Fills a statement from its SQL: handle, output and input descriptions, type and column names. On
// a client error the handle is freed before the exception leaves.
void prepare(Statement& s, isc_db_handle* db, isc_tr_handle* tr) {
    ISC_STATUS_ARRAY status;
    if (client().isc_dsql_allocate_statement(status, db, &s.stmt)) throwStatus(status);
    s.out.reserve(20);
    if (client().isc_dsql_prepare(status, tr, &s.stmt, 0, s.sql.c_str(), SQL_DIALECT_V6,
                                  s.out.get())) {
        freeStatement(s);
        throwStatus(status);
    }
    try {
        // The first prepare has room for 20 columns. With 25, the client reports the count but
        // cannot describe them all, so the area grows to 25 and is described again. The parameters
        // below go the same way from 8.
        if (s.out.count() > s.out.capacity()) {
            s.out.reserve(s.out.count());
            if (client().isc_dsql_describe(status, &s.stmt, SQL_DIALECT_V6, s.out.get()))
                throwStatus(status);
        }
        attachOutput(s.out);
        s.in.reserve(8);
        if (client().isc_dsql_describe_bind(status, &s.stmt, SQL_DIALECT_V6, s.in.get()))
            throwStatus(status);
        if (s.in.count() > s.in.capacity()) {
            s.in.reserve(s.in.count());
            if (client().isc_dsql_describe_bind(status, &s.stmt, SQL_DIALECT_V6, s.in.get()))
                throwStatus(status);
        }
        s.describedIn.assign(s.in.get()->sqlvar, s.in.get()->sqlvar + s.in.count());
        s.type = statementTypeOf(&s.stmt);
    } catch (...) {
        freeStatement(s);
        throw;
    }
    // The three lists share the column's index. Aliases and column names are put in upper case,
    // while the display name keeps the alias as the server gave it.
    for (int i = 0; i < s.out.count(); ++i) {
        const XSQLVAR& v = s.out.var(i);
        const std::string alias(v.aliasname, static_cast<std::size_t>(v.aliasname_length));
        s.aliases.push_back(upperAscii(alias));
        s.columns.push_back(
            upperAscii(std::string(v.sqlname, static_cast<std::size_t>(v.sqlname_length))));
        s.displayNames.push_back(alias);
    }
}

}  // namespace

bool attachmentLost(const DatabaseError& error) {
    return hasCode(error,
                   {isc_network_error, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
                    isc_conn_lost, isc_att_shutdown, isc_shutdown, isc_bad_db_handle});
}

bool wroteWhileReading(const DatabaseError& error) {
    return hasCode(error, {isc_read_only_trans});
}

bool Statement::returnsCursor() const {
    return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
}

void Attachment::attach(const std::vector<char>& dpb) {
    ISC_STATUS_ARRAY status;
    // A local handle, so a failed attach leaves db and the lost mark as they were.
    isc_db_handle handle = 0;
    if (client().isc_attach_database(status, 0, databaseName.c_str(), &handle,
                                     static_cast<short>(dpb.size()), dpb.data()))
        throwStatus(status);
    db = handle;
    lost = false;
}

void Attachment::detach() noexcept {
    // Statements and the transaction go before the database, because Firebird refuses to detach
    // while a transaction is open. The client zeroes a handle on success; after a failure it is
    // zeroed here, so the attachment ends up empty even when the server is gone.
    for (auto& s : statements) freeStatement(*s);
    statements.clear();
    ISC_STATUS_ARRAY status;
    if (readTr != 0 && client().isc_rollback_transaction(status, &readTr)) readTr = 0;
    if (db != 0 && client().isc_detach_database(status, &db)) db = 0;
}

bool Attachment::answers() noexcept {
    ISC_STATUS_ARRAY status;
    return db != 0 && client().fb_ping(status, &db) == 0;
}

isc_tr_handle* Attachment::readTransaction() {
    if (readTr == 0) {
        ISC_STATUS_ARRAY status;
        if (client().isc_start_transaction(status, &readTr, 1, &db,
                                           static_cast<unsigned short>(sizeof kReadTpb), kReadTpb))
            throwStatus(status);
    }
    return &readTr;
}

Statement& Attachment::checkout(const std::string& sql) {
    Statement* idle = nullptr;
    for (auto& s : statements)
        if (!s->inUse && s->sql == sql) idle = s.get();
    if (idle == nullptr) {
        auto fresh = std::make_unique<Statement>();
        fresh->sql = sql;
        prepare(*fresh, &db, readTransaction());
        // Joins the cache after it was prepared, so SQL that fails leaves no entry behind.
        statements.push_back(std::move(fresh));
        idle = statements.back().get();
        // The 65th statement pushes out the idle one with the smallest lastUse. The new one is not
        // marked in use yet and has to be excluded by name. When the others are all in use, none
        // goes and the cache stays larger for now.
        if (statements.size() > kKeptStatements) {
            auto oldest = statements.end();
            for (auto it = statements.begin(); it != statements.end(); ++it)
                if (!(*it)->inUse && it->get() != idle &&
                    (oldest == statements.end() || (*it)->lastUse < (*oldest)->lastUse))
                    oldest = it;
            if (oldest != statements.end()) {
                freeStatement(**oldest);
                statements.erase(oldest);
            }
        }
    }
    idle->inUse = true;
    idle->lastUse = ++uses;
    return *idle;
}

void Attachment::giveBack(Statement& statement) noexcept {
    statement.inUse = false;
}

}  // namespace valtriq::hostdb
