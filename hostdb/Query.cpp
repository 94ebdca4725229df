#include <algorithm>

#include "hostdb/Impl.h"
#include "hostdb/Status.h"
#include "hostdb/Values.h"

namespace valtriq::hostdb {

namespace {

int statementTypeOf(isc_stmt_handle* stmt) {
    ISC_STATUS_ARRAY status;
    const char items[] = {isc_info_sql_stmt_type};
    char buffer[16];
    if (isc_dsql_sql_info(status, stmt, sizeof items, items, sizeof buffer, buffer))
        throwStatus(status);
    if (buffer[0] != isc_info_sql_stmt_type) return 0;
    const auto length = static_cast<short>(isc_vax_integer(buffer + 1, 2));
    return static_cast<int>(isc_vax_integer(buffer + 3, length));
}

bool returnsCursor(int type) {
    return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
}

}  // namespace

void Query::Impl::prepare() {
    if (conn == nullptr) throwNotConnected();
    conn->requireConnected();
    if (trans == nullptr || !trans->active) throw DatabaseError("Transaction is not active");
    if (parsed.positional > 0)
        throw std::logic_error("Positional parameters (?) are not supported; name them");
    if (stmt != 0 && preparedSql == parsed.sql) return;
    drop();

    ISC_STATUS_ARRAY status;
    if (isc_dsql_allocate_statement(status, &conn->db, &stmt)) throwStatus(status);
    out.reserve(20);
    if (isc_dsql_prepare(status, trans->handle(), &stmt, 0, parsed.sql.c_str(), SQL_DIALECT_V6,
                         out.get())) {
        ISC_STATUS_ARRAY ignored;
        isc_dsql_free_statement(ignored, &stmt, DSQL_drop);
        stmt = 0;
        throwStatus(status);
    }
    if (out.count() > out.capacity()) {
        out.reserve(out.count());
        if (isc_dsql_describe(status, &stmt, SQL_DIALECT_V6, out.get())) throwStatus(status);
    }
    attachOutput(out);
    in.reserve(static_cast<int>(parsed.occurrences.size()));
    if (isc_dsql_describe_bind(status, &stmt, SQL_DIALECT_V6, in.get())) throwStatus(status);
    if (in.count() > in.capacity()) {
        in.reserve(in.count());
        if (isc_dsql_describe_bind(status, &stmt, SQL_DIALECT_V6, in.get())) throwStatus(status);
    }
    describedIn.assign(in.get()->sqlvar, in.get()->sqlvar + in.count());
    statementType = statementTypeOf(&stmt);
    preparedSql = parsed.sql;

    aliases.clear();
    columns.clear();
    displayNames.clear();
    for (int i = 0; i < out.count(); ++i) {
        const XSQLVAR& v = out.var(i);
        const std::string alias(v.aliasname, static_cast<std::size_t>(v.aliasname_length));
        aliases.push_back(upperAscii(alias));
        columns.push_back(
            upperAscii(std::string(v.sqlname, static_cast<std::size_t>(v.sqlname_length))));
        displayNames.push_back(alias);
    }
}

void Query::Impl::bind() {
    if (static_cast<std::size_t>(in.count()) != parsed.occurrences.size())
        throw std::logic_error("The statement's parameters do not match its named parameters");
    for (int i = 0; i < in.count(); ++i) {
        const Param& p = values[parsed.occurrences[static_cast<std::size_t>(i)]];
        in.var(i) = describedIn[static_cast<std::size_t>(i)];
        bindValue(in, i, p.value(), &conn->db, trans->handle());
    }
}

void Query::Impl::execute(bool wantRows) {
    closeCursor();
    active = false;
    eof = true;
    prepare();
    bind();
    row.assign(aliases.size(), Field::null());
    runTr = *trans->handle();
    XSQLDA* input = in.count() > 0 ? in.get() : nullptr;
    ISC_STATUS_ARRAY status;
    if (returnsCursor(statementType)) {
        if (isc_dsql_execute(status, &runTr, &stmt, SQL_DIALECT_V6, input)) throwStatus(status);
        cursorOpen = true;
        if (!wantRows) {
            closeCursor();
            return;
        }
        active = true;
        fetch();
    } else if (out.count() > 0) {
        // A procedure or a RETURNING clause: one row of output values.
        if (isc_dsql_execute2(status, &runTr, &stmt, SQL_DIALECT_V6, input, out.get()))
            throwStatus(status);
        if (!wantRows) return;
        active = true;
        eof = false;
        for (int i = 0; i < out.count(); ++i)
            row[static_cast<std::size_t>(i)] = readValue(out, i, &conn->db, &runTr);
    } else {
        if (isc_dsql_execute(status, &runTr, &stmt, SQL_DIALECT_V6, input)) throwStatus(status);
        active = wantRows;
    }
}

void Query::Impl::fetch() {
    if (!cursorOpen) {
        eof = true;
        row.assign(aliases.size(), Field::null());
        return;
    }
    ISC_STATUS_ARRAY status;
    const ISC_STATUS rc = isc_dsql_fetch(status, &stmt, SQL_DIALECT_V6, out.get());
    if (rc == 100) {
        eof = true;
        row.assign(aliases.size(), Field::null());
        closeCursor();
        return;
    }
    if (rc != 0) throwStatus(status);
    eof = false;
    for (int i = 0; i < out.count(); ++i)
        row[static_cast<std::size_t>(i)] = readValue(out, i, &conn->db, &runTr);
}

void Query::Impl::closeCursor() noexcept {
    if (!cursorOpen) return;
    cursorOpen = false;
    if (stmt == 0) return;
    ISC_STATUS_ARRAY ignored;
    isc_dsql_free_statement(ignored, &stmt, DSQL_close);
}

void Query::Impl::drop() noexcept {
    closeCursor();
    active = false;
    eof = true;
    if (stmt != 0) {
        ISC_STATUS_ARRAY ignored;
        if (conn != nullptr && conn->db != 0) isc_dsql_free_statement(ignored, &stmt, DSQL_drop);
        stmt = 0;
    }
    preparedSql.clear();
}

int Query::Impl::columnIndex(std::string_view name) const {
    const std::string wanted = upperAscii(name);
    for (std::size_t i = 0; i < aliases.size(); ++i) {
        if (aliases[i] == wanted) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == wanted) return static_cast<int>(i);
    }
    return -1;
}

Query::Query(Connection& connection, Transaction& transaction)
    : connection_(connection), transaction_(transaction), impl_(std::make_unique<Impl>()) {
    impl_->conn = &connection.impl();
    impl_->trans = &transaction.impl();
    impl_->conn->queries.push_back(impl_.get());
}

Query::~Query() {
    Impl& q = *impl_;
    if (q.conn == nullptr) return;
    q.drop();
    auto& list = q.conn->queries;
    list.erase(std::remove(list.begin(), list.end(), &q), list.end());
}

void Query::setSql(std::string sql) {
    close();
    impl_->parsed = parseNamedParams(sql);
    impl_->values.assign(impl_->parsed.names.size(), Param{});
    sql_ = std::move(sql);
}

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

void Query::next() {
    Impl& q = *impl_;
    if (!q.active || q.eof) return;
    q.fetch();
}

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

const Field& Query::fieldAt(int index) const {
    static const Field kNull = Field::null();
    const Impl& q = *impl_;
    if (!q.active || index < 0 || static_cast<std::size_t>(index) >= q.row.size())
        throw std::logic_error("Query has no open column " + std::to_string(index));
    return q.eof ? kNull : q.row[static_cast<std::size_t>(index)];
}

std::vector<std::string> Query::columnNames() const {
    return impl_->displayNames;
}

}  // namespace valtriq::hostdb
