/*
 * Runs statements on one connection, opened by the constructor. Each call fetches its query from a
 * map keyed by the SQL text, binds its values and runs it, so a text is set only once. The caller
 * starts the transaction before these calls and commits it after them; none of them does so
 * itself.
 */
#include "bench/support/BareDatabase.h"

namespace valtriq::bench {

BareDatabase::BareDatabase(const std::string& path) {
    connection_.setDatabaseName(path);
    connection_.open();
}

hostdb::Query& BareDatabase::prepared(const std::string& sql) {
    // A new text gets an empty pointer here; q is a reference, so the query made below lands in
    // the map.
    auto& q = queries_[sql];
    if (!q) {
        q = std::make_unique<hostdb::Query>(connection_, tr_);
        q->setSql(sql);
    }
    return *q;
}

std::vector<hostdb::MapRow> BareDatabase::rows(const std::string& sql,
                                               const IntegerParams& params) {
    hostdb::Query& q = prepared(sql);
    for (const auto& [name, value] : params) q.param(name).setInteger(value);
    std::vector<hostdb::MapRow> result;
    for (q.open(); !q.eof(); q.next()) {
        hostdb::MapRow row;
        for (const std::string& column : q.columnNames()) row.set(column, q.field(column));
        result.push_back(std::move(row));
    }
    q.close();
    return result;
}

void BareDatabase::execute(const std::string& sql,
                           const std::function<void(hostdb::Query&)>& bind) {
    hostdb::Query& q = prepared(sql);
    bind(q);
    q.execute();
}

hostdb::Field BareDatabase::first(const std::string& sql,
                                  const std::function<void(hostdb::Query&)>& bind,
                                  const char* column) {
    hostdb::Query& q = prepared(sql);
    bind(q);
    q.open();
    hostdb::Field value = q.field(column);
    q.close();
    return value;
}

}  // namespace valtriq::bench
