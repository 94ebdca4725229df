// One connection re-pointed between databases, its transactions and units of work.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostdb/Database.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::hostdb {
namespace {

using test::FixtureDatabase;

// Checks what becomes of open transactions and statements when their connection is re-pointed,
// closed or cut off, which Firebird codes an error carries, and how a unit of work holds back the
// commits of several transactions. The tests write through the connection under test and count
// rows through the fixture database, so a count shows only what was really committed.
constexpr const char* kTable =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20), QTY INTEGER);";

// Also used on a connection that was never opened, so close must accept one.
void pointAt(Connection& c, const std::string& path) {
    c.close();
    c.setDatabaseName(path);
    c.open();
}

// Runs a whole transaction of its own: start rolls back whatever was still open on the same
// transaction, and commit makes the row visible to count, unless a unit of work is open on the
// connection.
void insert(Query& q, Transaction& tr, int id, const std::string& name, int qty = 0) {
    tr.start();
    q.setSql("INSERT INTO T (ID, NAME, QTY) VALUES (:Id, :Name, :Qty)");
    q.param("Id").setInteger(id);
    q.param("Name").setText(name);
    q.param("Qty").setInteger(qty);
    q.execute();
    tr.commit();
}

long long count(FixtureDatabase& db) {
    return db.scalar("SELECT COUNT(*) FROM T").asInteger();
}

TEST(Connection, RepointsBetweenDatabasesWithTheSameStatement) {
    FixtureDatabase a, b;
    a.exec(std::string(kTable) + "INSERT INTO T VALUES (1, 'store A', 0);");
    b.exec(std::string(kTable) + "INSERT INTO T VALUES (1, 'store B', 0);");
    a.release();
    b.release();

    test::FixtureConnection c;
    Transaction tr(c);
    Query q(c, tr);
    q.setSql("SELECT NAME FROM T WHERE ID = :Id");
    // Each database is visited twice, with the statement text set only once above. A statement
    // still tied to the previous database would return the other store's name.
    for (FixtureDatabase* db : {&a, &b, &a, &b}) {
        const std::string expected = db == &a ? "store A" : "store B";
        pointAt(c, db->path());
        EXPECT_FALSE(tr.active());
        EXPECT_FALSE(q.active());
        tr.start();  // left open: the next re-point must end it
        q.param("Id").setInteger(1);
        q.open();
        EXPECT_EQ(q.field("NAME").asText(), expected);
    }
    c.close();
    EXPECT_FALSE(c.connected());
    // A transaction does not open its connection by itself.
    EXPECT_THROW(tr.start(), DatabaseError);
}

TEST(Connection, OpeningAMissingFileFailsWithFirebirdsText) {
    test::TempDir dir;
    test::FixtureConnection c;
    c.setDatabaseName(dir.file("missing.fdb"));
    try {
        c.open();
        ADD_FAILURE() << "opened a missing file";
    } catch (const DatabaseError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("I/O error"), std::string::npos) << text;
        EXPECT_NE(text.find("missing.fdb"), std::string::npos) << text;
    }
    EXPECT_FALSE(c.connected());
}

// Two transactions, each with its query, on one connection. Members are destroyed in reverse
// order, so the queries and transactions go before the connection they refer to, and the database
// goes last.
class Pairs : public ::testing::Test {
  protected:
    void SetUp() override {
        db.exec(kTable);
        pointAt(c, db.path());
    }
    FixtureDatabase db;
    test::FixtureConnection c;
    Transaction trA{c};
    Query qA{c, trA};
    Transaction trB{c};
    Query qB{c, trB};
};

TEST_F(Pairs, StartRollsBackWhatWasNotCommitted) {
    trA.start();
    qA.setSql("INSERT INTO T (ID) VALUES (1)");
    qA.execute();
    // The first insert is still uncommitted here; this start discards it, so the commit below has
    // nothing to write and the count stays 0.
    trA.start();
    trA.commit();
    EXPECT_EQ(count(db), 0);
    insert(qA, trA, 2, "kept");
    EXPECT_EQ(count(db), 1);
}

TEST_F(Pairs, ClosingTheConnectionRollsBackOpenTransactions) {
    trA.start();
    qA.setSql("INSERT INTO T (ID) VALUES (1)");
    qA.execute();
    c.close();
    EXPECT_FALSE(trA.active());
    EXPECT_EQ(count(db), 0);
    c.open();  // queries and transactions work again on the reopened connection
    insert(qA, trA, 1, "again");
    EXPECT_EQ(count(db), 1);
}

TEST_F(Pairs, AConflictingWriteReportsDeadlock) {
    insert(qA, trA, 1, "row");
    test::FixtureConnection other;
    pointAt(other, db.path());
    Transaction trO(other);
    Query qO(other, trO);

    trA.start();
    qA.setSql("UPDATE T SET QTY = 1 WHERE ID = 1");
    qA.execute();
    trO.start();
    qO.setSql("UPDATE T SET QTY = 2 WHERE ID = 1");
    try {
        // Must fail at once instead of waiting: the test runs on one thread and trA commits only
        // further down, so a wait for its row lock would never end.
        qO.execute();
        ADD_FAILURE() << "no conflict";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("deadlock"), std::string::npos) << e.what();
        // deadlock, update conflict, concurrent transaction: the whole status, in order.
        EXPECT_EQ(e.gdsCodes(), (std::vector<long>{335544336, 335544451, 335544878}));
        // The single code is the first one of the list.
        EXPECT_EQ(e.gdsCode(), 335544336);
        EXPECT_TRUE(e.lostLock());
    }
    trA.commit();
    EXPECT_EQ(db.scalar("SELECT QTY FROM T").asInteger(), 1);
}

// A table that another connection is reading cannot be dropped: a lock conflict on the
// table, which is no lost lock of a row.
TEST_F(Pairs, ATableInUseIsNoLostLock) {
    insert(qA, trA, 1, "row");
    test::FixtureConnection other;
    pointAt(other, db.path());
    Transaction trO(other);
    Query qO(other, trO);
    trA.start();
    qA.setSql("SELECT ID FROM T");
    // The cursor and its transaction stay open, which keeps the table in use while the other
    // connection tries to drop it.
    qA.open();
    trO.start();
    qO.setSql("DROP TABLE T");
    try {
        qO.execute();
        // Inside the try as well, because Firebird carries out much of a DROP only at commit, so
        // the conflict may appear there and not at the statement.
        trO.commit();
        ADD_FAILURE() << "dropped a table in use";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.gdsCode(), 335544345) << e.what();  // lock conflict on no wait transaction
        EXPECT_FALSE(e.lostLock()) << e.what();
    }
}

TEST_F(Pairs, UnitOfWorkCommitsEveryPairTogether) {
    {
        Connection::UnitOfWork unit(c);
        insert(qA, trA, 1, "first");
        insert(qB, trB, 2, "second");
        EXPECT_EQ(count(db), 0);  // the pairs' commits wait for the unit
        unit.commit();
    }
    EXPECT_EQ(count(db), 2);
    insert(qA, trA, 3, "after the unit");  // commits on its own again
    EXPECT_EQ(count(db), 3);
}

TEST_F(Pairs, AnErrorHalfWayRollsBackTheWholeUnit) {
    // The trigger's body contains semicolons, so the terminator becomes ^ until the trigger has
    // been read whole.
    db.exec(R"(
        CREATE EXCEPTION E_NO_STOCK 'Sem estoque';
        SET TERM ^ ;
        CREATE TRIGGER T_QTY FOR T BEFORE INSERT AS
        BEGIN
            IF (NEW.QTY < 0) THEN EXCEPTION E_NO_STOCK;
        END^
        SET TERM ; ^
    )");
    struct Case {
        int id;
        int qty;
        const char* error;
    };
    const Case cases[] = {
        {1, 0, "violation of PRIMARY or UNIQUE KEY"},  // the same key twice
        {2, -1, "Sem estoque"},                        // the trigger's exception
    };
    // Both rounds insert keys 1 and 5 before failing. The second round gets as far as its own
    // error only if the first left neither row behind: with key 1 still there, it would report the
    // key violation instead of the trigger's text.
    for (const Case& c2 : cases) {
        SCOPED_TRACE(c2.error);
        try {
            // Declared inside the try, so the exception destroys the unit before the handler runs,
            // with its commit never reached.
            Connection::UnitOfWork unit(c);
            insert(qA, trA, 1, "first");
            insert(qB, trB, 5, "second");
            insert(qA, trA, c2.id, "fails", c2.qty);
            unit.commit();
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(c2.error), std::string::npos) << e.what();
        }
        EXPECT_EQ(count(db), 0);
    }
}

// The close takes the first insert with it, and the second must not be committed alone on the new
// connection. The error may come from that insert or from the unit's commit; the test accepts
// either, as long as the text says the work was rolled back.
TEST_F(Pairs, UnitOfWorkInterruptedByAReconnectCommitsNothing) {
    try {
        Connection::UnitOfWork unit(c);
        insert(qA, trA, 1, "lost");
        c.close();
        c.open();
        insert(qB, trB, 2, "after the reconnect");
        unit.commit();
        ADD_FAILURE() << "a unit cut in two committed";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("rolled back"), std::string::npos) << e.what();
    }
    EXPECT_EQ(count(db), 0);
}

}  // namespace
}  // namespace valtriq::hostdb
