#pragma once
// Creating, dropping and filling databases: for the demo data, the tools and the tests.

#include <string>
#include <string_view>

#include "hostdb/Database.h"

namespace valtriq::hostdb {

// A login for the calls below through the server; none for a file opened embedded.
struct AdminLogin {
    std::string user;
    std::string password;
};

// Creates an empty database at a file path (embedded) or at "server:path" as the login's
// user, its owner: page size 8192, default character set WIN1252, dialect 3. Fails if the
// file exists.
void createDatabase(const std::string& path, const AdminLogin& login = {});
// Drops the database at a file path (embedded) or at "server:path", as the login's user.
// Nothing else may be attached to it.
void dropDatabase(const std::string& path, const AdminLogin& login = {});

// Runs an SQL script on an open connection, statement by statement, each committed on its
// own. Knows SET TERM, quotes and comments; COMMIT, ROLLBACK, CREATE DATABASE, CONNECT
// and the interactive SET commands of isql are passed over.
void runScript(Connection& connection, std::string_view script);

}  // namespace valtriq::hostdb
