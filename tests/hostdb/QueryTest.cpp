// Statements and values through a real embedded Firebird database.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "hostdb/Database.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::hostdb {
namespace {

using namespace std::chrono;
using test::FixtureDatabase;

class QueryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db.exec(R"(
            CREATE TABLE T (
                ID INTEGER NOT NULL PRIMARY KEY,
                S SMALLINT, I INTEGER, B BIGINT,
                N NUMERIC(15,2), D DECIMAL(18,4), N4 NUMERIC(4,1),
                F FLOAT, DP DOUBLE PRECISION,
                C CHAR(10), V VARCHAR(40),
                DT DATE, TM TIME, TS TIMESTAMP,
                M BLOB SUB_TYPE TEXT, BO BOOLEAN);
        )");
        connection.setDatabaseName(db.path());
        connection.open();
    }

    // Runs one statement in its own committed transaction.
    void run(const std::string& sql) {
        tr.start();
        q.setSql(sql);
        q.execute();
        tr.commit();
    }

    FixtureDatabase db;
    Connection connection;
    Transaction tr{connection};
    Query q{connection, tr};
};

TEST_F(QueryTest, ReadsEveryColumnType) {
    db.exec(R"(INSERT INTO T VALUES (1, -7, 123456, 9007199254740993, 1234.5, -12.3456, 99.9,
               1.5, 2.25, 'ab', 'NÃO Cálculos', '2026-02-28', '13:45:59',
               '2024-02-29 23:59:58', 'long text ÇÃ', TRUE))");
    tr.start();
    q.setSql("SELECT * FROM T");
    q.open();
    ASSERT_FALSE(q.eof());
    struct Case {
        const char* column;
        std::string text;
        double number;
    };
    const Case cases[] = {
        {"S", "-7", -7},          {"I", "123456", 123456},
        {"N", "1234,5", 1234.5},  {"D", "-12,3456", -12.3456},
        {"N4", "99,9", 99.9},     {"F", "1,5", 1.5},
        {"DP", "2,25", 2.25},     {"C", "ab", 0},
        {"V", "NÃO Cálculos", 0}, {"M", "long text ÇÃ", 0},
        {"BO", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(q.field(c.column).asText(), c.text);
        if (c.number != 0) {
            EXPECT_DOUBLE_EQ(q.field(c.column).asDouble(), c.number);
        }
    }
    EXPECT_EQ(q.field("B").asInteger(), 9007199254740993LL);
    EXPECT_EQ(q.field("DT").asDate(), Date{year{2026} / February / 28});
    EXPECT_EQ(q.field("DT").asText(), "28/02/2026");
    EXPECT_EQ(q.field("TM").asTime(), hours{13} + minutes{45} + seconds{59});
    EXPECT_EQ(q.field("TS").asTimestamp(),
              sys_days{year{2024} / February / 29} + hours{23} + minutes{59} + seconds{58});
    q.next();
    EXPECT_TRUE(q.eof());
}

}  // namespace
}  // namespace valtriq::hostdb
