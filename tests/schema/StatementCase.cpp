/*
 * Runs one StatementCase in its own transaction and supplies the dates the samples use.
 * runStatement binds each value by its kind, then either executes the statement or walks its rows,
 * and commits last; an exception on the way skips the commit.
 */
#include "tests/schema/StatementCase.h"

namespace valtriq::test {

// The floor drops the time of day and gives the UTC calendar day.
hostdb::Date today() {
    return hostdb::Date{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
}

hostdb::Date daysBefore(int days) {
    return hostdb::Date{std::chrono::sys_days(today()) - std::chrono::days(days)};
}

namespace {

void bind(hostdb::Param& p, const Value& v) {
    switch (v.kind) {
        case Value::Kind::Integer:
            p.setInteger(v.integer);
            break;
        case Value::Kind::Real:
            p.setDouble(v.real);
            break;
        case Value::Kind::Text:
            p.setText(v.text);
            break;
        case Value::Kind::Day:
            p.setDate(v.day);
            break;
        case Value::Kind::TimeOfDay:
            p.setTime(v.time);
            break;
    }
}

}  // namespace

int runStatement(hostdb::Connection& connection, const StatementCase& c,
                 std::vector<hostdb::MapRow>* read) {
    hostdb::Transaction tr(connection);
    hostdb::Query q(connection, tr);
    tr.start();
    q.setSql(c.sql);
    for (const Bind& b : c.params) bind(q.param(b.name), b.value);
    int rows = kNoRows;
    // The expected count picks the path: kNoRows executes, anything else opens a cursor, even 0.
    if (c.rows == kNoRows) {
        q.execute();
    } else {
        rows = 0;
        for (q.open(); !q.eof(); q.next()) {
            ++rows;
            if (read == nullptr) continue;
            hostdb::MapRow row;
            // Copies the fields now, because q.next() moves on to another row.
            for (const std::string& column : q.columnNames()) row.set(column, q.field(column));
            read->push_back(std::move(row));
        }
        q.close();
    }
    tr.commit();
    return rows;
}

std::string caseName(const StatementCase& c) {
    return c.name;
}

void PrintTo(const StatementCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace valtriq::test
