#pragma once
// A fresh embedded Firebird database for one test, made from the project's schema (or from
// nothing), removed with its folder when the test ends.
//
// In the Windows build under Wine the client is Linux's, reached through a bridge: it cannot
// open a Windows path, so there every fixture database is made, used and dropped through
// the Firebird server on 127.0.0.1 with the server's test login (serverLogin()), in the
// server's own temporary folder; path() is then that server connection string, and a test's
// connection gets the login as a FixtureConnection.
//
//   FixtureDatabase db(Schema::Store);
//   db.exec("INSERT INTO PRODUTOS (CODIGO) VALUES (1000001)");
//   EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM PRODUTOS").asInteger(), 1);

#include <string>
#include <string_view>
#include <vector>

#include "hostdb/Admin.h"
#include "hostdb/Database.h"
#include "hostdb/Row.h"
#include "tests/support/TempDir.h"

namespace valtriq::test {

enum class Schema { Empty, Store, Support };

// Where the schema script of a kind of database lives in the source tree.
std::string schemaFile(Schema schema);

class FixtureDatabase {
  public:
    // openToServer: the file lies in a folder the Firebird server can use ("127.0.0.1:" +
    // path()); call release() before the server opens it. The file name may name folders
    // below the fixture's own ("Dados/qzv.fdb").
    explicit FixtureDatabase(Schema schema = Schema::Empty, bool openToServer = false,
                             std::string_view fileName = "test.fdb");

    // What a connection opens it by: the file (embedded), or through the server under Wine.
    const std::string& path() const { return path_; }
    // The file as the server names it, and the connection string through the server.
    const std::string& serverFile() const { return serverFile_; }
    std::string serverPath() const { return "127.0.0.1:" + serverFile_; }

    // The fixture's own embedded connection, opened when needed.
    hostdb::Connection& connection();
    // Lets go of the fixture's attachment so that another process may take the file.
    void release() { connection_.detachAll(); }

    // Runs SQL (one statement or a script), each statement committed.
    void exec(std::string_view sql);
    // The first column of the first row (null when there is no row).
    hostdb::Field scalar(std::string_view sql);
    std::vector<hostdb::MapRow> rows(std::string_view sql);

  private:
    // Drops a database made through the server when the fixture goes (the server's user
    // owns the file, and only the server may remove it).
    struct ServerDrop {
        std::string where;
        ~ServerDrop();
    };

    TempDir dir_;
    std::string path_;
    std::string serverFile_;
    ServerDrop drop_;
    hostdb::Connection connection_;
};

// Whether fixture databases are reached through the server (the Windows build under Wine).
constexpr bool kFixturesThroughServer =
#ifdef _WIN32
    true;
#else
    false;
#endif

// The login hostdb::createDatabase and dropDatabase need for a fixture's path(): none
// embedded, the server's test login through the server.
hostdb::AdminLogin fixtureAdminLogin();

// A connection with the login fixture databases need: none when they are opened embedded,
// the server's test login when they are reached through the server.
class FixtureConnection : public hostdb::Connection {
  public:
    FixtureConnection();
};

// The first column of the first row of a statement on a database file that no fixture
// owns (a demo folder, say), read on a connection of its own (null when there is no row).
hostdb::Field scalarIn(const std::string& path, std::string_view sql);

// The login of the Firebird server's test user, from VALTRIQ_TEST_FB_USER and
// VALTRIQ_TEST_FB_PASSWORD. Throws, saying how to get them, when they are not set.
struct ServerLogin {
    std::string user;
    std::string password;
};
ServerLogin serverLogin();

}  // namespace valtriq::test
