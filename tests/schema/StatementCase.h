#pragma once
// One statement the workbench issues, with sample values for its parameters, and how to
// run it on a connection.

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "hostdb/Database.h"
#include "hostdb/Row.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::test {

// A sample value of a parameter or an expected column value.
struct Value {
    enum class Kind { Integer, Real, Text, Day, TimeOfDay };
    Value(long long v) : kind(Kind::Integer), integer(v) {}
    Value(int v) : kind(Kind::Integer), integer(v) {}
    Value(double v) : kind(Kind::Real), real(v) {}
    Value(std::string v) : kind(Kind::Text), text(std::move(v)) {}
    Value(const char* v) : kind(Kind::Text), text(v) {}
    Value(hostdb::Date v) : kind(Kind::Day), day(v) {}
    Value(std::chrono::seconds v) : kind(Kind::TimeOfDay), time(v) {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    std::string text;
    hostdb::Date day{};
    std::chrono::seconds time{};
};

struct Bind {
    const char* name;
    Value value;
};

inline constexpr int kNoRows = -1;

struct StatementCase {
    const char* name;  // the test's name: letters, digits and underscores
    Schema schema;
    std::string sql;
    std::vector<Bind> params;
    int rows;  // rows it returns, or kNoRows for a statement that returns none
    // A count over the database that the statement must leave at `checkCount`.
    const char* check = nullptr;
    long long checkCount = 0;
};

hostdb::Date today();
hostdb::Date daysBefore(int days);

// Prepares and runs the statement in a transaction of its own, committed; returns the
// number of rows it returned (kNoRows for a statement run without rows), and the rows in
// `read` when given.
int runStatement(hostdb::Connection& connection, const StatementCase& c,
                 std::vector<hostdb::MapRow>* read = nullptr);

// The statement name as a test name.
std::string caseName(const StatementCase& c);
// How a case names itself in the test list (its statement shows with a failure).
void PrintTo(const StatementCase& c, std::ostream* os);

}  // namespace valtriq::test
