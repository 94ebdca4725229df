// Logins through the Firebird server on 127.0.0.1 (started by scripts/firebird-server.sh).

#include <gtest/gtest.h>

#include <string>

#include "hostdb/Database.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::hostdb {
namespace {

using test::FixtureDatabase;

// Opens connections through the server with a right and a wrong password. Before each test SetUp
// fills a table on the fixture's own connection, grants reading to PUBLIC so that the server login
// can select from it, and only then releases the file. login sets up and opens the connection it
// is given, and lets a failure through to the test.
class Server : public ::testing::Test {
  protected:
    void SetUp() override {
        db.exec(
            "CREATE TABLE T (NAME VARCHAR(20)); INSERT INTO T VALUES ('through the server');"
            "GRANT SELECT ON T TO PUBLIC;");
        db.release();  // the server takes the file
    }
    void login(Connection& c, const std::string& where, const std::string& password) {
        c.setDatabaseName(where);
        // Start from no parameters, so that a connection used before brings no earlier login
        // along.
        c.clearParams();
        c.addParam("user_name=" + user.user);
        c.addParam("password=" + password);
        c.open();
    }
    test::ServerLogin user = test::serverLogin();
    FixtureDatabase db{test::Schema::Empty, true};
};

TEST_F(Server, OpensServerPathWithTheRightLogin) {
    for (const std::string host : {"127.0.0.1:", "localhost:"}) {
        SCOPED_TRACE(host);
        Connection c;
        login(c, host + db.serverFile(), user.password);
        Transaction tr(c);
        Query q(c, tr);
        tr.start();
        // CURRENT_USER is worked out by the server, so it tells who was really logged in.
        q.setSql("SELECT NAME, CURRENT_USER AS WHO FROM T");
        q.open();
        EXPECT_EQ(q.field("NAME").asText(), "through the server");
        EXPECT_EQ(q.field("WHO").asText(), user.user);
    }
}

TEST_F(Server, WrongPasswordFailsWithFirebirdsTextAndWithoutThePassword) {
    const std::string wrong = user.password + "Wr0ngX";
    Connection c;
    try {
        login(c, db.serverPath(), wrong);
        ADD_FAILURE() << "logged in with a wrong password";
    } catch (const DatabaseError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("Your user name and password are not defined"), std::string::npos)
            << text;
        EXPECT_EQ(text.find(wrong), std::string::npos);
        // The wrong password begins with the right one, so this also finds a message that repeats
        // only that part. It needs a password that is not empty, as an empty text is found at 0.
        EXPECT_EQ(text.find(user.password), std::string::npos);
        EXPECT_NE(e.gdsCode(), 0);
    }
    EXPECT_FALSE(c.connected());
}

}  // namespace
}  // namespace valtriq::hostdb
