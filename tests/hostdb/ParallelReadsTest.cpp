// Reads of several databases at once, each on a thread and an attachment of its own that the
// connection keeps for such reads.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "hostdb/Database.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::hostdb {
namespace {

using test::FixtureDatabase;

// Checks that Connection::readEach runs a callback for each database name on threads of its own
// while the main connection stays where it was. The fixture builds three databases, each with a
// single row that names it, and readWho turns one read into a Seen: what was read, over which
// attachment, as which user and on which thread. The tests compare these records between databases
// and between repeated calls, and look at the returned exception_ptr list, which lines up with the
// names by index.
struct Seen {
    std::string name;
    long long attachment = 0;
    std::string user;
    std::thread::id thread;
};

// The values are copied into Seen before the commit, because ending the transaction also ends the
// query and its fields cannot be read after that.
Seen readWho(Connection& c) {
    c.open();
    Transaction tr(c);
    Query q(c, tr);
    tr.start();
    q.setSql("SELECT NAME, CURRENT_CONNECTION AS ID, CURRENT_USER AS WHO FROM T");
    q.open();
    Seen seen{q["NAME"].asText(), q["ID"].asInteger(), q["WHO"].asText(),
              std::this_thread::get_id()};
    tr.commit();
    return seen;
}

class ParallelReads : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            auto db = std::make_unique<FixtureDatabase>();
            // The reads log in as COMPRADOR, so T is granted to PUBLIC and does not depend on who
            // created it. Database i holds the one row 'store i'.
            db->exec(
                "CREATE TABLE T (NAME VARCHAR(20)); GRANT SELECT ON T TO PUBLIC; INSERT INTO T "
                "VALUES ('store " +
                std::to_string(i) + "');");
            databases.push_back(db->path());
            fixtures.push_back(std::move(db));
        }
        main.addParam("user_name=COMPRADOR");
        main.setDatabaseName(databases[0]);
        main.open();
    }
    std::vector<Seen> readAll(const std::vector<std::string>& names,
                              std::vector<std::exception_ptr>* errors = nullptr) {
        // Sized before the threads start, so each callback writes only its own element and no lock
        // is needed; nothing may resize the vector meanwhile. A read that throws leaves its
        // element at the defaults, an empty name and attachment 0.
        std::vector<Seen> seen(names.size());
        auto e = main.readEach(names, [&](std::size_t i, Connection& c) { seen[i] = readWho(c); });
        if (errors) *errors = e;
        return seen;
    }
    std::vector<std::unique_ptr<FixtureDatabase>> fixtures;
    std::vector<std::string> databases;
    Connection main;
};

TEST_F(ParallelReads, EachDatabaseOnAThreadAndAKeptAttachmentOfItsOwn) {
    Transaction tr(main);
    Query q(main, tr);
    tr.start();
    q.setSql("SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE");
    q.open();
    const long long mainAttachment = q["ID"].asInteger();
    tr.commit();

    std::vector<std::exception_ptr> errors;
    const std::vector<Seen> first = readAll(databases, &errors);
    const std::vector<Seen> second = readAll(databases);
    for (std::size_t i = 0; i < databases.size(); ++i) {
        SCOPED_TRACE(i);
        if (errors[i]) {
            try {
                std::rethrow_exception(errors[i]);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }
        EXPECT_EQ(first[i].name, "store " + std::to_string(i));
        EXPECT_EQ(first[i].user, "COMPRADOR");  // the main connection's login
        EXPECT_NE(first[i].thread, std::this_thread::get_id());
        EXPECT_EQ(second[i].attachment, first[i].attachment);  // kept for the next reads
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(first[j].thread, first[i].thread);
    }
    EXPECT_NE(first[0].attachment, mainAttachment);
    // The main connection is where it was, untouched.
    EXPECT_TRUE(main.connected());
    EXPECT_EQ(main.databaseName(), databases[0]);
}

TEST_F(ParallelReads, ADatabaseNamedTwiceIsReadOnOneThreadInOrderAndErrorsStayWithTheirRead) {
    const std::string missing = databases[1] + ".missing";
    // Pushed to without a lock, which holds only because just the reads of "store 2" push and they
    // share one thread. The missing database throws before threads[1] is assigned, so that slot
    // keeps its default id.
    std::vector<std::string> order;
    std::vector<std::thread::id> threads(4);
    const auto errors = main.readEach({databases[2], missing, databases[2], databases[0]},
                                      [&](std::size_t i, Connection& c) {
                                          const Seen seen = readWho(c);
                                          threads[i] = seen.thread;
                                          if (seen.name == "store 2")
                                              order.push_back(std::to_string(i));
                                      });
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_FALSE(errors[0]);
    EXPECT_FALSE(errors[2]);
    EXPECT_FALSE(errors[3]);
    ASSERT_TRUE(errors[1]);
    try {
        std::rethrow_exception(errors[1]);
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find(".missing"), std::string::npos) << e.what();
    }
    // These are the indexes in the list of names, not positions among the reads of that database:
    // calls 0 and 2 both name databases[2] and must run in that order.
    EXPECT_EQ(order, (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(threads[0], threads[2]);
    EXPECT_NE(threads[0], threads[3]);
}

}  // namespace
}  // namespace valtriq::hostdb
