#pragma once
// A Firebird server of the test's own, which the test may stop, kill and start again without
// touching the system's server: the system's server program with a root folder of its own
// (its configuration, a security database with one login, copies of the engine's plug-ins
// and character sets), listening on a free port of 127.0.0.1. Runs as the test's user, so
// it opens the files a test made. A database must not be open embedded while the server
// has it: release() a FixtureDatabase before the server opens it.
//
//   PrivateServer server;
//   FixtureDatabase db(Schema::Store);
//   db.release();
//   connection.setDatabaseName(server.path(db.path()));   // "127.0.0.1/PORT:/tmp/..."
//   server.restart();                                      // as a crash and a restart

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace valtriq::test {

class PrivateServer {
  public:
    PrivateServer();  // started; throws when it cannot be
    ~PrivateServer();
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    // The connection string of a database file through this server.
    std::string path(const std::string& file) const;
    const std::string& user() const { return user_; }
    const std::string& password() const { return password_; }

    // The server process ends at once, as when it crashes: its connections are cut.
    void kill();
    // Starts it (again); returns when it answers on its port.
    void start();
    // kill() and start(): what its clients see of a restarted server.
    void restart();
    // Where it keeps Firebird's lock files: a folder of its root, shared with no other
    // Firebird process.
    std::filesystem::path lockFolder() const;

  private:
    void makeRoot();
    TempDir root_;
    std::string user_ = "VALTRIQ_OWN";
    std::string password_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace valtriq::test
