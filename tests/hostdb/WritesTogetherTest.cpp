// The writes of a unit of work sent together: they wait until something must come after
// them (a read of the unit, its commit), then go as one EXECUTE BLOCK of theirs, in their
// order, every value reaching its column as it would have on its own; inner units keep
// their savepoints; a write that fails fails the unit.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "hostdb/Database.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::hostdb {
namespace {

using test::FixtureDatabase;

class WritesTogether : public ::testing::Test {
  protected:
    void SetUp() override {
        db.exec(
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, N NUMERIC(15, 2), D DOUBLE "
            "PRECISION, S VARCHAR(10), C CHAR(3), DT DATE, TM TIME, Q SMALLINT)");
        c.setDatabaseName(db.path());
        c.open();
    }

    void write(const std::string& sql, const std::function<void(Query&)>& bind) {
        t.start();
        q.setSql(sql);
        bind(q);
        q.execute();
        t.commit();
    }
    void insert(int id, const std::string& s = "x") {
        write("INSERT INTO T (ID, S) VALUES (:Id, :S)", [&](Query& w) {
            w.param("Id").setInteger(id);
            w.param("S").setText(s);
        });
    }
    // What another attachment sees: only what was committed.
    std::string committed() { return db.scalar("SELECT LIST(ID, ' ') FROM T").asText(); }
    // What the unit itself reads, its writes before the read sent first.
    std::string readInUnit() {
        t.start();
        q.setSql("SELECT LIST(ID, ' ') L FROM (SELECT ID FROM T ORDER BY ID)");
        q.open();
        const std::string ids = q["L"].asText();
        q.close();
        t.commit();
        return ids;
    }

    FixtureDatabase db;
    test::FixtureConnection c;
    Transaction t{c};
    Query q{c, t};
};

TEST_F(WritesTogether, EachValueReachesItsColumnAsOnItsOwnAndInTheirOrder) {
    const auto writes = [this] {
        write(
            "INSERT INTO T (ID, N, D, S, C, DT, TM, Q) VALUES (:Id, :N, :D, :S, :C, :Dt, :Tm, :Q)",
            [](Query& w) {
                w.param("Id").setInteger(1);
                w.param("N").setDouble(12.345);  // rounded by the column
                w.param("D").setDouble(0.1 + 0.2);
                w.param("S").setText("AÇÃO €");
                w.param("C").setText("S");
                w.param("Dt").setDate(Date{std::chrono::year{2026} / 12 / 31});
                w.param("Tm").setTime(std::chrono::seconds(13 * 3600 + 5 * 60 + 9));
                w.param("Q").setText("12");  // a text into a number, converted by the server
            });
        // A parameter named twice, a null, a quoted question mark and colon in a text.
        write("INSERT INTO T (ID, N, S) VALUES (:Id, :Id * 10, :S || '?:Id')", [](Query& w) {
            w.param("Id").setInteger(2);
            w.param("S").setNull();
        });
        write("INSERT INTO T (ID, S) VALUES (:Id, '?:Id' || :S)", [](Query& w) {
            w.param("Id").setInteger(3);
            w.param("S").setText("!");
        });
        write("UPDATE T SET S = :S WHERE ID = :Id", [](Query& w) {
            w.param("S").setText("depois");
            w.param("Id").setInteger(1);
        });
        write("DELETE FROM T WHERE ID = :Id", [](Query& w) { w.param("Id").setInteger(99); });
    };
    const auto everything = [this] {
        std::string all;
        for (const MapRow& r : db.rows("SELECT * FROM T ORDER BY ID"))
            for (const char* column : {"ID", "N", "D", "S", "C", "DT", "TM", "Q"})
                all += r[column].asText() + "|";
        return all;
    };
    {
        Connection::UnitOfWork unit(c);
        writes();
        unit.commit();
    }
    const std::string alone = everything();
    db.exec("DELETE FROM T");
    Connection::UnitOfWork unit(c);
    unit.sendWritesTogether();
    writes();
    EXPECT_EQ(committed(), "");
    unit.commit();
    EXPECT_EQ(everything(), alone);
    EXPECT_EQ(db.scalar("SELECT S FROM T WHERE ID = 1").asText(), "depois");  // in their order
    EXPECT_EQ(db.scalar("SELECT S FROM T WHERE ID = 3").asText(), "?:Id!");
    EXPECT_EQ(db.scalar("SELECT Q FROM T WHERE ID = 1").asInteger(), 12);
}

TEST_F(WritesTogether, AReadOfTheUnitSeesTheWritesBeforeIt) {
    Connection::UnitOfWork unit(c);
    unit.sendWritesTogether();
    insert(1);
    insert(2);
    EXPECT_EQ(readInUnit(), "1 2");
    insert(3);
    EXPECT_EQ(committed(), "");
    unit.commit();
    EXPECT_EQ(db.scalar("SELECT LIST(ID, ' ') FROM (SELECT ID FROM T ORDER BY ID)").asText(),
              "1 2 3");
}

TEST_F(WritesTogether, AnInnerUnitEndedWithoutACommitTakesOutOnlyItsOwnWrites) {
    struct Case {
        const char* what;
        bool readInside;  // its writes were sent (and its savepoint set) before it ended
        bool commitInner;
        const char* left;
    };
    const Case cases[] = {
        {"rolled back, nothing of it sent", false, false, "1 4"},
        {"rolled back after a read sent its writes", true, false, "1 4"},
        {"committed into the outer unit", false, true, "1 2 3 4"},
        {"committed after a read", true, true, "1 2 3 4"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        db.exec("DELETE FROM T");
        {
            Connection::UnitOfWork unit(c);
            unit.sendWritesTogether();
            insert(1);
            {
                Connection::UnitOfWork inner(c);
                insert(2);
                if (k.readInside) {
                    EXPECT_EQ(readInUnit(), "1 2");
                }
                insert(3);
                if (k.commitInner) inner.commit();
            }
            insert(4);
            EXPECT_EQ(readInUnit(), k.left);
            unit.commit();
        }
        EXPECT_EQ(db.scalar("SELECT LIST(ID, ' ') FROM (SELECT ID FROM T ORDER BY ID)").asText(),
                  k.left);
    }
}

TEST_F(WritesTogether, AWriteThatFailsFailsTheUnitWithFirebirdsCodes) {
    db.exec("INSERT INTO T (ID) VALUES (1)");
    {
        Connection::UnitOfWork unit(c);
        unit.sendWritesTogether();
        insert(2);
        insert(1);  // the key is taken: only the commit, which sends it, tells
        try {
            unit.commit();
            ADD_FAILURE() << "committed";
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find("PRIMARY"), std::string::npos) << e.what();
            EXPECT_FALSE(e.gdsCodes().empty());
        }
        EXPECT_THROW(unit.commit(), DatabaseError);  // the unit cannot commit after it
    }
    EXPECT_EQ(committed(), "1");

    // A text the column's character set cannot hold keeps Firebird's own code, as when the
    // write goes alone.
    db.exec("CREATE TABLE W (S VARCHAR(10) CHARACTER SET WIN1252)");
    Connection::UnitOfWork unit(c);
    unit.sendWritesTogether();
    insert(3);
    write("INSERT INTO W (S) VALUES (:S)", [](Query& w) { w.param("S").setText("日本"); });
    try {
        unit.commit();
        ADD_FAILURE() << "committed";
    } catch (const DatabaseError& e) {
        const std::vector<long>& codes = e.gdsCodes();
        EXPECT_NE(std::find(codes.begin(), codes.end(), 335544565L),
                  codes.end())  // transliteration
            << e.what();
    }
}

// A unit inside one that never commits (a dry run around its rows): the inner unit that
// asked sends its writes as it commits, so that a failure is its own, and the unit around
// it goes on after it.
TEST_F(WritesTogether, AnInnerUnitThatAskedSendsItsWritesAsItCommits) {
    db.exec("INSERT INTO T (ID) VALUES (9)");
    Connection::UnitOfWork dryRun(c);
    {
        Connection::UnitOfWork row(c);
        row.sendWritesTogether();
        insert(1);
        insert(2);
        row.commit();
    }
    EXPECT_EQ(readInUnit(), "1 2 9");
    {
        Connection::UnitOfWork row(c);
        row.sendWritesTogether();
        insert(3);
        insert(9);  // the key is taken
        EXPECT_THROW(row.commit(), DatabaseError);
    }
    insert(4);  // not sent together any more: at once
    EXPECT_EQ(readInUnit(), "1 2 4 9");
    EXPECT_THROW(insert(9), DatabaseError);
    EXPECT_EQ(committed(), "9");
}

TEST_F(WritesTogether, WithoutItEachWriteGoesAtOnce) {
    Connection::UnitOfWork unit(c);
    insert(1);
    EXPECT_THROW(insert(1), DatabaseError);  // the key is taken, told at once
    unit.commit();
    EXPECT_EQ(committed(), "1");
}

}  // namespace
}  // namespace valtriq::hostdb
