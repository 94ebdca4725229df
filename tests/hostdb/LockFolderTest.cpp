// The test rig's own Firebird lock folders: a CTest run keeps the lock files of its embedded
// attachments in a folder of the run's own, and a private server keeps its own in its root,
// so that a process killed while it held one of Firebird's mutexes cannot freeze the other
// Firebird users of the machine.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/FixtureDatabase.h"
#include "tests/support/PrivateServer.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

// Firebird's lock and event files are named "fb12_..." and "fb_...".
bool holdsFirebirdFiles(const fs::path& folder) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().rfind("fb", 0) == 0) return true;
    return false;
}

TEST(LockFolder, AnEmbeddedAttachmentOfThisRunKeepsItsLockFilesInTheRunsOwnFolder) {
    const char* lock = std::getenv("FIREBIRD_LOCK");
    ASSERT_NE(lock, nullptr) << "CTest hands every test FIREBIRD_LOCK";
    const fs::path folder(lock);
    // Not Firebird's machine-wide default, which every other process shares.
    EXPECT_NE(fs::weakly_canonical(folder), fs::weakly_canonical("/tmp/firebird"));
    EXPECT_EQ(folder.filename().string().rfind("run-", 0), 0u) << folder;
    FixtureDatabase db(Schema::Empty);
    db.exec("CREATE TABLE T (ID INTEGER)");
    EXPECT_TRUE(holdsFirebirdFiles(folder)) << folder;
}

TEST(LockFolder, APrivateServerKeepsItsLockFilesInItsOwnRoot) {
    PrivateServer server;
    FixtureDatabase db(Schema::Empty);
    db.exec("CREATE TABLE T (ID INTEGER); GRANT ALL ON T TO PUBLIC;");
    db.release();
    hostdb::Connection c;
    c.addParam("user_name=" + server.user());
    c.addParam("password=" + server.password());
    c.setDatabaseName(server.path(db.path()));
    c.open();
    EXPECT_TRUE(holdsFirebirdFiles(server.lockFolder())) << server.lockFolder();
    c.detachAll();
}

}  // namespace
}  // namespace valtriq::test
