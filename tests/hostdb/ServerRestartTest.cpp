// Kept attachments through a server that restarts under them: the next use attaches anew
// once and works, and work cut by the restart is gone whole and reported.

#include <gtest/gtest.h>

#include <string>

#include "hostdb/Database.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/PrivateServer.h"

namespace valtriq::hostdb {
namespace {

using test::FixtureDatabase;

class ServerRestart : public ::testing::Test {
  protected:
    void SetUp() override {
        for (FixtureDatabase* db : {&a, &b}) {
            db->exec(
                "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20));"
                "GRANT ALL ON T TO PUBLIC;");
            db->release();
        }
        insertOn(a, 1, "A");
        insertOn(b, 1, "B");
        c.addParam("user_name=" + server.user());
        c.addParam("password=" + server.password());
    }
    // A row written through the server on a connection of its own.
    void insertOn(FixtureDatabase& db, int id, const std::string& name) {
        Connection own;
        own.addParam("user_name=" + server.user());
        own.addParam("password=" + server.password());
        own.setDatabaseName(server.path(db.path()));
        own.open();
        Transaction t(own);
        Query iq(own, t);
        t.start();
        iq.setSql("INSERT INTO T (ID, NAME) VALUES (:Id, :Name)");
        iq.param("Id").setInteger(id);
        iq.param("Name").setText(name);
        iq.execute();
        t.commit();
    }
    void pointAt(FixtureDatabase& db) {
        c.close();
        c.setDatabaseName(server.path(db.path()));
        c.open();
    }
    long long count() {
        tr.start();
        q.setSql("SELECT COUNT(*) AS N FROM T");
        q.open();
        const long long n = q["N"].asInteger();
        tr.commit();
        return n;
    }
    std::string name() {
        tr.start();
        q.setSql("SELECT NAME FROM T WHERE ID = 1");
        q.open();
        const std::string n = q["NAME"].asText();
        tr.commit();
        return n;
    }

    test::PrivateServer server;
    FixtureDatabase a{test::Schema::Empty, true, "a.fdb"};
    FixtureDatabase b{test::Schema::Empty, true, "b.fdb"};
    Connection c;
    Transaction tr{c};
    Query q{c, tr};
};

TEST_F(ServerRestart, TheNextReadAttachesAnewAndWorks) {
    pointAt(a);
    EXPECT_EQ(name(), "A");
    pointAt(b);
    EXPECT_EQ(name(), "B");
    server.restart();
    // On the attachment the connection points at: the read finds it lost and runs again.
    EXPECT_EQ(name(), "B");
    // A kept one the connection returns to.
    pointAt(a);
    EXPECT_EQ(name(), "A");
    // And again, with nothing run in between.
    server.restart();
    pointAt(b);
    pointAt(a);
    EXPECT_EQ(name(), "A");
}

TEST_F(ServerRestart, AWriteCutByARestartIsNotWrittenAndTheNextOneIs) {
    pointAt(a);
    EXPECT_EQ(count(), 1);
    tr.start();
    q.setSql("INSERT INTO T (ID, NAME) VALUES (2, 'lost')");
    q.execute();
    server.restart();
    EXPECT_THROW(tr.commit(), DatabaseError);
    EXPECT_EQ(count(), 1);
    tr.start();
    q.setSql("INSERT INTO T (ID, NAME) VALUES (3, 'kept')");
    q.execute();
    tr.commit();
    EXPECT_EQ(count(), 2);
}

TEST_F(ServerRestart, AUnitOfWorkCutByARestartWritesNothingAndSaysSo) {
    pointAt(a);
    const auto insert = [&](int id) {
        tr.start();
        q.setSql("INSERT INTO T (ID, NAME) VALUES (:Id, 'unit')");
        q.param("Id").setInteger(id);
        q.execute();
        tr.commit();
    };
    struct Cut {
        const char* when;
        bool writeAfter;  // a write comes after the restart, or only the commit
    };
    for (const Cut cut : {Cut{"between two writes", true}, Cut{"before the commit", false}}) {
        SCOPED_TRACE(cut.when);
        try {
            Connection::UnitOfWork unit(c);
            insert(10);
            insert(11);
            server.restart();
            if (cut.writeAfter) insert(12);
            unit.commit();
            ADD_FAILURE() << "a unit cut by a restart committed";
        } catch (const DatabaseError& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
        }
        EXPECT_EQ(count(), 1);
    }
    // The next unit works whole.
    Connection::UnitOfWork unit(c);
    insert(20);
    insert(21);
    unit.commit();
    EXPECT_EQ(count(), 3);
}

// A server that does not come back: the kept attachment fails as a first attach fails, and
// the connection is closed; once the server is back the database opens again.
TEST_F(ServerRestart, AServerThatStaysDownFailsAsAFirstOpen) {
    pointAt(b);
    pointAt(a);
    server.kill();
    std::string first;
    try {
        Connection fresh;
        fresh.addParam("user_name=" + server.user());
        fresh.addParam("password=" + server.password());
        fresh.setDatabaseName(server.path(b.path()));
        fresh.open();
    } catch (const DatabaseError& e) {
        first = e.what();
    }
    ASSERT_FALSE(first.empty());
    try {
        pointAt(b);
        ADD_FAILURE() << "opened a database with the server down";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), first);
    }
    EXPECT_FALSE(c.connected());
    server.start();
    pointAt(b);
    EXPECT_EQ(name(), "B");
}

}  // namespace
}  // namespace valtriq::hostdb
