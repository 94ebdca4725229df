/*
 * Creates a test database, runs SQL in it and takes it away again, either embedded in a temporary
 * folder or through the Firebird server, as kFixturesThroughServer decides at compile time. The
 * constructor picks the path, creates the file, gives the fixture's connection its login and runs
 * the schema script. After that exec, scalar and rows go through connection(), which attaches on
 * demand. Members are destroyed in reverse order, so the connection goes before ServerDrop drops
 * the database and before the temporary folder is removed.
 */
#include "tests/support/FixtureDatabase.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "hostdb/Admin.h"

namespace valtriq::test {

namespace fs = std::filesystem;

// Schema::Empty has no script and gives an empty string, so a caller tests for it before reading
// the file.
std::string schemaFile(Schema schema) {
    const fs::path dir = fs::path(VALTRIQ_SOURCE_DIR) / "schema";
    switch (schema) {
        case Schema::Store:
            return (dir / "store.sql").string();
        case Schema::Support:
            return (dir / "support.sql").string();
        case Schema::Empty:
            break;
    }
    return {};
}

namespace {

// A file name of its own in the server's temporary folder: a random number drawn once per
// process and a count, so that parallel test programs never meet.
std::string serverTemporaryFile(std::string_view fileName) {
    // Two 32-bit draws make one 64-bit number: the one multiplied by 4294967296 (2 to the 32nd)
    // fills the upper half, the other the lower. Draws of 1 and 5 give 4294967301.
    static const unsigned long long process =
        std::random_device{}() * 4294967296ull + std::random_device{}();
    static std::atomic<unsigned> made{0};
    std::string name(fileName);
    // Separators become dashes, so "Dados/qzv.fdb" turns into "Dados-qzv.fdb" and no subfolder has
    // to exist in /tmp.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '-');
    // The atomic increment hands each caller a count of its own, so fixtures made on several
    // threads get different names.
    return "/tmp/valtriq-wine-" + std::to_string(process) + "-" + std::to_string(made++) + "-" +
           name;
}

void addFixtureLogin(hostdb::Connection& c) {
    // Embedded use returns before serverLogin(), which would throw where the login variables are
    // not set.
    if (!kFixturesThroughServer) return;
    const ServerLogin login = serverLogin();
    c.addParam("user_name=" + login.user);
    c.addParam("password=" + login.password);
}

}  // namespace

FixtureDatabase::FixtureDatabase(Schema schema, bool openToServer, std::string_view fileName)
    : dir_(openToServer) {
    if (kFixturesThroughServer) {
        serverFile_ = serverTemporaryFile(fileName);
        path_ = "127.0.0.1:" + serverFile_;
        hostdb::createDatabase(path_, fixtureAdminLogin());
        // Set only once the database exists: when creating it throws, `where` is still empty and
        // nothing is dropped. When the schema script throws later, drop_ is already armed and
        // removes the database.
        drop_.where = path_;
    } else {
        path_ = serverFile_ = dir_.file(fileName);
        // The file name may contain folders; for "Dados/qzv.fdb" the folder Dados must exist
        // before the database is created in it.
        fs::create_directories(fs::path(path_).parent_path());
        hostdb::createDatabase(path_);
        // All rights less the three execute bits leave reading and writing for every user, mode
        // 0666.
        if (openToServer)
            fs::permissions(path_, fs::perms::all & ~fs::perms::owner_exec &
                                       ~fs::perms::group_exec & ~fs::perms::others_exec);
    }
    // The login has to be in place before the first call of connection(), which opens the
    // attachment.
    addFixtureLogin(connection_);
    if (schema != Schema::Empty) hostdb::runScript(connection(), readFile(schemaFile(schema)));
}

FixtureDatabase::ServerDrop::~ServerDrop() {
    if (where.empty()) return;
    // An exception leaving a destructor would end the test program, so a failed drop is swallowed.
    try {
        hostdb::dropDatabase(where, fixtureAdminLogin());
    } catch (const std::exception&) {
        // Still attached elsewhere: the file stays behind in the server's temporary folder.
    }
}

hostdb::AdminLogin fixtureAdminLogin() {
    if (!kFixturesThroughServer) return {};
    const ServerLogin login = serverLogin();
    return {login.user, login.password};
}

FixtureConnection::FixtureConnection() {
    addFixtureLogin(*this);
}

hostdb::Connection& FixtureDatabase::connection() {
    // Also attaches again when the connection was let go in between.
    if (!connection_.connected()) {
        connection_.setDatabaseName(path_);
        connection_.open();
    }
    return connection_;
}

void FixtureDatabase::exec(std::string_view sql) {
    hostdb::runScript(connection(), sql);
}

hostdb::Field FixtureDatabase::scalar(std::string_view sql) {
    hostdb::Transaction tr(connection());
    hostdb::Query q(connection_, tr);
    q.setSql(std::string(sql));
    tr.start();
    q.open();
    const std::vector<std::string> columns = q.columnNames();
    // A statement that returns no columns is a mistake in the test; without this check front()
    // would be called on an empty list.
    if (columns.empty()) throw std::logic_error("scalar() needs a statement with a column");
    // The value is taken into a local before the transaction is committed.
    hostdb::Field value = q.field(columns.front());
    tr.commit();
    return value;
}

std::vector<hostdb::MapRow> FixtureDatabase::rows(std::string_view sql) {
    hostdb::Transaction tr(connection());
    hostdb::Query q(connection_, tr);
    q.setSql(std::string(sql));
    tr.start();
    std::vector<hostdb::MapRow> result;
    for (q.open(); !q.eof(); q.next()) {
        hostdb::MapRow row;
        for (const std::string& column : q.columnNames()) row.set(column, q.field(column));
        result.push_back(std::move(row));
    }
    tr.commit();
    return result;
}

// The statement must return at least one column, as front() is taken unchecked. Connection,
// transaction and query are locals, so they go in reverse order when the function returns.
hostdb::Field scalarIn(const std::string& path, std::string_view sql) {
    FixtureConnection c;
    c.setDatabaseName(path);
    c.open();
    hostdb::Transaction tr(c);
    hostdb::Query q(c, tr);
    q.setSql(std::string(sql));
    tr.start();
    q.open();
    hostdb::Field value = q.field(q.columnNames().front());
    tr.commit();
    return value;
}

ServerLogin serverLogin() {
    const char* user = std::getenv("VALTRIQ_TEST_FB_USER");
    const char* password = std::getenv("VALTRIQ_TEST_FB_PASSWORD");
    // An empty user name counts as not set, while an empty password is accepted.
    if (user == nullptr || password == nullptr || *user == '\0') {
        throw std::runtime_error(
            "This test needs the Firebird server on 127.0.0.1 and its test login. Run "
            "scripts/firebird-server.sh as root, then export VALTRIQ_TEST_FB_USER=VALTRIQ_TEST "
            "and VALTRIQ_TEST_FB_PASSWORD=\"$(sudo cat /etc/firebird/3.0/valtriq-test.password)\" "
            "(scripts/test.sh does all of this)");
    }
    return {user, password};
}

}  // namespace valtriq::test
