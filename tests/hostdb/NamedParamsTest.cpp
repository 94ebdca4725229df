// Named parameters: the text Firebird gets, and what a statement does with the values.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "hostdb/NamedParams.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::hostdb {
namespace {

// Each row pairs a statement with the three results of parseNamedParams: the text with question
// marks, the distinct names and the order in which the marks use them. Cases without a real
// parameter must come back with their text unchanged and both lists empty.
TEST(NamedParams, BecomePositionalOutsideQuotesAndComments) {
    struct Case {
        const char* sql;
        const char* positional;
        std::vector<std::string> names;
        // One entry per question mark, in order, holding an index into names. With names
        // Quantidade and Loja, the list 0, 0, 1, 0, 0 says that the third mark takes Loja and the
        // other four share Quantidade.
        std::vector<std::size_t> occurrences;
    };
    // A name keeps the spelling of its first occurrence, so :Codigo followed by :codigo yields
    // Codigo alone. A doubled quote does not end a literal, which is why :y after it''s stays
    // text. An unterminated literal runs to the end of the statement, and a colon followed by a
    // blank is no parameter.
    const Case cases[] = {
        {"where a = :Codigo and b = :codigo", "where a = ? and b = ?", {"Codigo"}, {0, 0}},
        {"set q1 = :Quantidade, q2 = :QUANTIDADE, x = :Loja, q3 = :quantidade, q4 = :Quantidade",
         "set q1 = ?, q2 = ?, x = ?, q3 = ?, q4 = ?",
         {"Quantidade", "Loja"},
         {0, 0, 1, 0, 0}},
        {"select ':x', 'it''s :y', :z", "select ':x', 'it''s :y', ?", {"z"}, {0}},
        {"select \"A:b\" from \"T\"\":c\" where d = :d",
         "select \"A:b\" from \"T\"\":c\" where d = ?",
         {"d"},
         {0}},
        {"select 1 -- :gone\n, :kept", "select 1 -- :gone\n, ?", {"kept"}, {0}},
        {"select /* :gone\n :also */ :kept_1", "select /* :gone\n :also */ ?", {"kept_1"}, {0}},
        {"select time '10:30' from x", "select time '10:30' from x", {}, {}},
        {"select 'unterminated :x", "select 'unterminated :x", {}, {}},
        {"a = : b", "a = : b", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const NamedSql parsed = parseNamedParams(c.sql);
        EXPECT_EQ(parsed.sql, c.positional);
        EXPECT_EQ(parsed.names, c.names);
        EXPECT_EQ(parsed.occurrences, c.occurrences);
    }
}

class NamedParamsDb : public ::testing::Test {
  protected:
    // The transaction is started here, so the tests can go straight to setSql; one that wants its
    // writes seen through db has to commit them itself.
    void SetUp() override {
        db.exec(
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, Q1 INTEGER, Q2 INTEGER, "
            "Q3 INTEGER, NOTE VARCHAR(40))");
        connection.setDatabaseName(db.path());
        connection.open();
        tr.start();
    }
    // Declaration order matters: the transaction and the query are built on the connection, and
    // members are destroyed in reverse, so both go before the connection and the database it
    // points at.
    test::FixtureDatabase db;
    test::FixtureConnection connection;
    Transaction tr{connection};
    Query q{connection, tr};
};

TEST_F(NamedParamsDb, RepeatedNameInAnyCaseGetsTheOneValue) {
    // Five marks reach Firebird from two names. The :quant inside the literal must be stored as
    // written, and :Note sits in a trailing comment, so it needs no value.
    q.setSql(
        "INSERT INTO T (ID, Q1, Q2, Q3, NOTE) VALUES (:Id, :Quant, :QUANT, :quant, "
        "':quant -- not a parameter') -- :Note");
    q.param("id").setInteger(1);
    q.param("Quant").setInteger(7);
    q.execute();
    tr.commit();
    const auto rows = db.rows("SELECT * FROM T");
    ASSERT_EQ(rows.size(), 1u);
    for (const char* column : {"Q1", "Q2", "Q3"}) EXPECT_EQ(rows[0][column].asInteger(), 7);
    EXPECT_EQ(rows[0]["NOTE"].asText(), ":quant -- not a parameter");
}

TEST_F(NamedParamsDb, UnknownNameIsAProgrammingError) {
    q.setSql("SELECT ':inside' FROM RDB$DATABASE /* :comment */ WHERE 1 = :One");
    EXPECT_EQ(q.paramNames(), std::vector<std::string>{"One"});
    // The first two names do occur in the text, but within a literal and a comment, so they must
    // be refused just like Two, which is not there at all.
    for (const char* name : {"inside", "comment", "Two"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(q.param(name), std::logic_error);
    }
}

TEST_F(NamedParamsDb, UnsetParameterBindsNull) {
    // The casts and the IIF use the same name twice, so both marks have to receive the null of the
    // one value that was never set.
    q.setSql(
        "SELECT CAST(:Missing AS INTEGER) AS R, IIF(:Missing IS NULL, 'null', 'set') AS W "
        "FROM RDB$DATABASE");
    q.open();
    EXPECT_TRUE(q.field("R").isNull());
    EXPECT_EQ(q.field("W").asText(), "null");
}

TEST_F(NamedParamsDb, NewTextForgetsTheOldValues) {
    q.setSql("SELECT CAST(:V AS INTEGER) AS R FROM RDB$DATABASE");
    q.param("V").setInteger(5);
    q.open();
    EXPECT_EQ(q.field("R").asInteger(), 5);
    // The text is identical to the one before, so this shows that setSql drops the values even
    // when nothing in the statement changed.
    q.setSql("SELECT CAST(:V AS INTEGER) AS R FROM RDB$DATABASE");
    q.open();
    EXPECT_TRUE(q.field("R").isNull());
}

}  // namespace
}  // namespace valtriq::hostdb
