// A connection keeps an attachment per database it was pointed at, and reads share one
// read-committed transaction of it: re-pointing reuses what is kept, and nothing of that
// may change what a statement sees or what a write locks.

#include <gtest/gtest.h>

#include <string>

#include "hostdb/Database.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::hostdb {
namespace {

using test::FixtureDatabase;

constexpr const char* kTable =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, QTY INTEGER);"
    "INSERT INTO T VALUES (1, 0);";

void pointAt(Connection& c, const std::string& path) {
    c.close();
    c.setDatabaseName(path);
    c.open();
}

// One value read on a pair, the pair's transaction (re)started first.
Field readOne(Transaction& tr, Query& q, const std::string& sql) {
    tr.start();
    q.setSql(sql);
    q.open();
    Field value = q.field(q.columnNames().front());
    q.close();
    return value;
}

class Kept : public ::testing::Test {
  protected:
    void SetUp() override {
        a.exec(kTable);
        b.exec(kTable);
        pointAt(c, a.path());
    }
    long long attachmentId() {
        return readOne(tr, q, "SELECT CURRENT_CONNECTION FROM RDB$DATABASE").asInteger();
    }
    FixtureDatabase a, b;
    test::FixtureConnection c;
    Transaction tr{c};
    Query q{c, tr};
};

TEST_F(Kept, ADatabaseOpenedAgainIsTheAttachmentItHad) {
    const long long onA = attachmentId();
    pointAt(c, b.path());
    const long long onB = attachmentId();  // numbered by its own database
    pointAt(c, a.path());
    EXPECT_EQ(attachmentId(), onA);
    pointAt(c, b.path());
    EXPECT_EQ(attachmentId(), onB);

    // Let go of, the database is attached anew; the other stays kept.
    c.detach();
    EXPECT_FALSE(c.connected());
    c.open();
    EXPECT_NE(attachmentId(), onB);
    pointAt(c, a.path());
    EXPECT_EQ(attachmentId(), onA);
    c.detach(a.path());
    EXPECT_FALSE(c.connected());
    c.open();
    EXPECT_NE(attachmentId(), onA);
}

// A kept attachment belongs to the login it was made with.
TEST_F(Kept, AnotherLoginGetsAnAttachmentOfItsOwn) {
    const auto user = [&] {
        return readOne(tr, q, "SELECT CURRENT_USER FROM RDB$DATABASE").asText();
    };
    c.close();
    c.addParam("user_name=ANA");
    c.open();
    EXPECT_EQ(user(), "ANA");
    pointAt(c, b.path());
    c.clearParams();
    c.addParam("user_name=BETO");
    pointAt(c, a.path());
    EXPECT_EQ(user(), "BETO");
}

TEST_F(Kept, EveryReadSeesWhatOthersCommittedBeforeIt) {
    test::FixtureConnection other;
    pointAt(other, a.path());
    Transaction otherTr(other);
    Query otherQ(other, otherTr);
    const auto otherSets = [&](int qty, bool commit) {
        otherTr.start();
        otherQ.setSql("UPDATE T SET QTY = :Qty WHERE ID = 1");
        otherQ.param("Qty").setInteger(qty);
        otherQ.execute();
        if (commit) otherTr.commit();
    };
    const std::string sql = "SELECT QTY FROM T WHERE ID = 1";
    EXPECT_EQ(readOne(tr, q, sql).asInteger(), 0);
    otherSets(5, true);
    EXPECT_EQ(readOne(tr, q, sql).asInteger(), 5);
    // In the same transaction too, and after the connection went elsewhere and back.
    q.open();
    EXPECT_EQ(q.field("QTY").asInteger(), 5);
    otherSets(6, true);
    q.open();
    EXPECT_EQ(q.field("QTY").asInteger(), 6);
    pointAt(c, b.path());
    otherSets(7, true);
    pointAt(c, a.path());
    EXPECT_EQ(readOne(tr, q, sql).asInteger(), 7);
    // What is not committed is not seen.
    otherSets(8, false);
    EXPECT_EQ(readOne(tr, q, sql).asInteger(), 7);
    otherTr.commit();
    EXPECT_EQ(readOne(tr, q, sql).asInteger(), 8);
}

// A pair that wrote reads its own writes; another pair of the same connection does not see
// them before they are committed, and a restart takes them back.
TEST_F(Kept, AWriteIsSeenByItsOwnPairOnly) {
    Transaction tr2(c);
    Query q2(c, tr2);
    const std::string sql = "SELECT QTY FROM T WHERE ID = 1";
    EXPECT_EQ(readOne(tr2, q2, sql).asInteger(), 0);
    tr.start();
    q.setSql("UPDATE T SET QTY = 3 WHERE ID = 1");
    q.execute();
    q.setSql(sql);
    q.open();
    EXPECT_EQ(q.field("QTY").asInteger(), 3);
    EXPECT_EQ(readOne(tr2, q2, sql).asInteger(), 0);
    EXPECT_EQ(a.scalar(sql).asInteger(), 0);
    tr.start();  // what was not committed is rolled back
    EXPECT_EQ(readOne(tr, q, sql).asInteger(), 0);

    tr.start();
    q.setSql("UPDATE T SET QTY = 4 WHERE ID = 1");
    q.execute();
    tr.commit();
    EXPECT_EQ(readOne(tr2, q2, sql).asInteger(), 4);
    EXPECT_EQ(a.scalar(sql).asInteger(), 4);
}

// A read that locks takes a transaction that may write: the row stays locked against other
// writers until the pair commits, then they may write it.
TEST_F(Kept, ASelectWithLockHoldsTheRowUntilItsPairCommits) {
    test::FixtureConnection other;
    pointAt(other, a.path());
    Transaction otherTr(other);
    Query otherQ(other, otherTr);
    const auto otherWrites = [&] {
        otherTr.start();
        otherQ.setSql("UPDATE T SET QTY = 9 WHERE ID = 1");
        otherQ.execute();
        otherTr.commit();
    };
    for (int round = 0; round < 2; ++round) {  // the second time from the kept statement
        SCOPED_TRACE(round);
        tr.start();
        q.setSql("SELECT QTY FROM T WHERE ID = 1 WITH LOCK");
        q.open();
        ASSERT_FALSE(q.eof());
        try {
            otherWrites();
            ADD_FAILURE() << "the locked row was written";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.lostLock()) << e.what();
        }
        otherTr.rollback();
        tr.commit();
        otherWrites();
    }
    EXPECT_EQ(a.scalar("SELECT QTY FROM T").asInteger(), 9);
}

// Each statement is prepared once on each attachment and run again with new parameters,
// by the query that prepared it or by another one with the same text.
TEST_F(Kept, AStatementIsPreparedOncePerAttachment) {
    const std::string sql = "SELECT QTY FROM T WHERE ID = :Id";
    const auto run = [&](Query& query, int id) {
        tr.start();
        query.setSql(sql);
        query.param("Id").setInteger(id);
        query.open();
        query.close();
    };
    for (int round = 0; round < 3; ++round) {
        run(q, round);
        q.setSql("SELECT COUNT(*) FROM T");  // another text in between
        Query another(c, tr);
        run(another, round);
        pointAt(c, b.path());
        run(q, round);
        pointAt(c, a.path());
    }
    const long long id = attachmentId();
    test::FixtureConnection watcher;
    pointAt(watcher, a.path());
    Transaction wt(watcher);
    Query wq(watcher, wt);
    wt.start();
    wq.setSql(
        "SELECT COUNT(*) AS N FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = :Id AND "
        "MON$SQL_TEXT = :Sql");
    wq.param("Id").setInteger(id);
    wq.param("Sql").setText("SELECT QTY FROM T WHERE ID = ?");
    wq.open();
    EXPECT_EQ(wq.field("N").asInteger(), 1);
}

}  // namespace
}  // namespace valtriq::hostdb
