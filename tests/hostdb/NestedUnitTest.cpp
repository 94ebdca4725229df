// Units of work opened inside one another on one connection: each inner unit is a savepoint
// of the one shared transaction, so an inner rollback takes out only its own writes and
// nothing is in the database before the outermost unit commits.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hostdb/Database.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::hostdb {
namespace {

using test::FixtureDatabase;

class NestedUnits : public ::testing::Test {
  protected:
    void SetUp() override {
        db.exec("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)");
        c.setDatabaseName(db.path());
        c.open();
    }

    // One statement committed on its own pair, as every writer of the workbench does;
    // inside a unit the commit waits for the unit. Odd ids go through pair A, even ones
    // through pair B, so the units join more than one transaction.
    void insert(int id) {
        Transaction& tr = id % 2 ? trA : trB;
        Query& q = id % 2 ? qA : qB;
        tr.start();
        q.setSql("INSERT INTO T (ID) VALUES (:Id)");
        q.param("Id").setInteger(id);
        q.execute();
        tr.commit();
    }

    // The ids another attachment sees: only what has been committed to the database.
    std::vector<long long> committed() {
        std::vector<long long> ids;
        for (const MapRow& r : db.rows("SELECT ID FROM T ORDER BY ID"))
            ids.push_back(r["ID"].asInteger());
        return ids;
    }

    FixtureDatabase db;
    test::FixtureConnection c;
    Transaction trA{c};
    Query qA{c, trA};
    Transaction trB{c};
    Query qB{c, trB};
};

using Ids = std::vector<long long>;

// The inner unit ends without a commit, by leaving its scope or by an error of its own
// statement, after the outer unit wrote or before it wrote anything (the shared transaction
// then starts inside the inner unit).
TEST_F(NestedUnits, AnInnerRollbackKeepsOnlyTheOuterWrites) {
    struct Case {
        const char* name;
        bool outerWritesFirst;
        bool innerFails;
    };
    const Case cases[] = {{"outer wrote first, inner left", true, false},
                          {"outer wrote first, inner failed", true, true},
                          {"inner wrote first, inner left", false, false},
                          {"inner wrote first, inner failed", false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        db.exec("DELETE FROM T");
        {
            Connection::UnitOfWork outer(c);
            if (k.outerWritesFirst) insert(1);
            try {
                Connection::UnitOfWork inner(c);
                insert(10);
                insert(11);
                if (k.innerFails) insert(10);  // the same key again
            } catch (const DatabaseError& e) {
                EXPECT_TRUE(k.innerFails) << e.what();
            }
            insert(3);  // the outer unit goes on after the inner one is gone
            EXPECT_EQ(committed(), Ids{});
            outer.commit();
        }
        EXPECT_EQ(committed(), k.outerWritesFirst ? Ids({1, 3}) : Ids({3}));
    }
}

TEST_F(NestedUnits, AnInnerCommitWaitsForTheOuterUnit) {
    {
        Connection::UnitOfWork outer(c);
        insert(1);
        {
            Connection::UnitOfWork inner(c);
            insert(2);
            inner.commit();
        }
        EXPECT_EQ(committed(), Ids{});
        insert(3);
    }  // the outer unit ends without a commit
    EXPECT_EQ(committed(), Ids{});

    insert(5);  // with no unit open, each write commits on its own again
    EXPECT_EQ(committed(), Ids{5});
}

// Three levels; the outermost always commits. What the middle unit undoes takes the
// innermost unit's writes with it, committed or not.
TEST_F(NestedUnits, ThreeLevelsKeepWhatEveryUnitAroundThemCommitted) {
    struct Case {
        bool innermostCommits;
        bool middleCommits;
        Ids kept;
    };
    const Case cases[] = {{true, true, {1, 2, 3, 4, 5}},
                          {false, true, {1, 2, 4, 5}},
                          {true, false, {1, 5}},
                          {false, false, {1, 5}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "innermost " << k.innermostCommits << ", middle " << k.middleCommits);
        db.exec("DELETE FROM T");
        {
            Connection::UnitOfWork outer(c);
            insert(1);
            {
                Connection::UnitOfWork middle(c);
                insert(2);
                {
                    Connection::UnitOfWork innermost(c);
                    insert(3);
                    if (k.innermostCommits) innermost.commit();
                }
                insert(4);
                if (k.middleCommits) middle.commit();
            }
            insert(5);
            EXPECT_EQ(committed(), Ids{});
            outer.commit();
        }
        EXPECT_EQ(committed(), k.kept);
    }
}

TEST_F(NestedUnits, AUnitCannotCommitWhileOneInsideItIsOpen) {
    Connection::UnitOfWork outer(c);
    insert(1);
    std::optional<Connection::UnitOfWork> inner;
    inner.emplace(c);
    insert(2);
    EXPECT_THROW(outer.commit(), std::logic_error);
    inner->commit();
    inner.reset();
    outer.commit();
    EXPECT_EQ(committed(), Ids({1, 2}));
}

// A close() while units are open rolls back the shared transaction: no unit may commit
// afterwards, not even with writes made after the connection was opened again.
TEST_F(NestedUnits, ACloseWhileNestedLosesEveryUnit) {
    int failedCommits = 0;
    try {
        Connection::UnitOfWork outer(c);
        insert(1);
        try {
            Connection::UnitOfWork inner(c);
            insert(2);
            c.close();
            c.open();
            insert(4);
            inner.commit();
        } catch (const DatabaseError& e) {
            ++failedCommits;
            EXPECT_NE(std::string(e.what()).find("rolled back"), std::string::npos) << e.what();
        }
        insert(3);
        outer.commit();
    } catch (const DatabaseError& e) {
        ++failedCommits;
        EXPECT_NE(std::string(e.what()).find("rolled back"), std::string::npos) << e.what();
    }
    EXPECT_EQ(failedCommits, 2);
    EXPECT_EQ(committed(), Ids{});

    // The next unit starts clean.
    {
        Connection::UnitOfWork outer(c);
        insert(6);
        {
            Connection::UnitOfWork inner(c);
            insert(7);
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(committed(), Ids({6, 7}));
}

}  // namespace
}  // namespace valtriq::hostdb
