// A unit of work committed in two phases: its transaction's number, prepared and then
// committed in one process, and, left prepared by a process that ended in between, found in
// limbo and ended as its owner decided.

#include <gtest/gtest.h>

#include "hostdb/Database.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/PreparedTransaction.h"

namespace valtriq::hostdb {
namespace {

using test::FixtureDatabase;

TEST(TwoPhase, AUnitHasATransactionOnceItWritesAndIsCommittedAfterItIsPrepared) {
    FixtureDatabase db;
    db.exec("CREATE TABLE T (ID INTEGER)");
    Connection& c = db.connection();
    {
        Connection::UnitOfWork unit(c);
        EXPECT_EQ(unit.transactionId(), std::nullopt);  // nothing ran yet
        unit.prepare();                                 // nothing to prepare
        unit.commit();
    }
    Connection::UnitOfWork unit(c);
    Transaction t(c);
    Query q(c, t);
    t.start();
    q.setSql("INSERT INTO T (ID) VALUES (1)");
    q.execute();
    t.commit();
    const auto id = unit.transactionId();
    ASSERT_TRUE(id.has_value());
    EXPECT_GT(*id, 0);
    unit.prepare();
    unit.commit();
    EXPECT_TRUE(c.limboTransactions().empty());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T").asInteger(), 1);
}

TEST(TwoPhase, AUnitLeftPreparedByAProcessThatEndedIsEndedAsDecided) {
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        FixtureDatabase db;
        db.exec("CREATE TABLE T (ID INTEGER)");
        db.release();
        const std::int64_t id = test::leavePrepared(db.path(), "INSERT INTO T (ID) VALUES (7)");
        Connection& c = db.connection();
        EXPECT_EQ(c.limboTransactions(), std::vector<std::int64_t>{id});
        c.resolveLimbo(id, commit);
        EXPECT_TRUE(c.limboTransactions().empty());
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T").asInteger(), commit ? 1 : 0);
        EXPECT_THROW(c.resolveLimbo(id, commit), DatabaseError);  // no longer in limbo
    }
}

}  // namespace
}  // namespace valtriq::hostdb
