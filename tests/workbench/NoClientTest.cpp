// A machine without the Firebird client: the workbench does not open, and the one message
// names the client file it looked for. A client put in place afterwards is found by the next
// opening, without a new process. (A program of its own: the client is bound once per
// process, at its first connection.)

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assembly/OpenWorkbench.h"
#include "hostdb/Admin.h"
#include "hostdb/Client.h"
#include "model/ScriptedInteraction.h"
#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char* kMissingClient = "C:\\ausente\\fbclient.dll";
constexpr const char* kClient = "fbclient.dll";
#else
constexpr const char* kMissingClient = "/ausente/libfbclient.so.2";
constexpr const char* kClient = "libfbclient.so.2";
#endif

TEST(NoClient, TheWorkbenchDoesNotOpenAndTheMessageNamesTheClientFile) {
    TempDir hostFolder;
    const ScopedEnvironment home("QZV_HOME", hostFolder.path().string());
    const ScopedEnvironment missing("VALTRIQ_FBCLIENT", std::string(kMissingClient));
    const std::string database = (hostFolder.path() / "host.fdb").string();

    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal form{state, io};
    form.FormCreate();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            openWorkbench(form, {.caption = "Valtriq",
                                 .databaseName = database,
                                 .userName = "DEMO",
                                 .password = "senha"});
            FAIL() << "the workbench opened without a client";
        } catch (const hostdb::ClientNotFound& e) {
            const Message box = openFailure(e);
            EXPECT_NE(box.text.find(kMissingClient), std::string::npos) << box.text;
            EXPECT_NE(box.text.find("Firebird"), std::string::npos) << box.text;
            EXPECT_EQ(box.text.find("senha"), std::string::npos);
            EXPECT_EQ(box.icon, MessageIcon::Information);
        }
        EXPECT_FALSE(form.AIBQZV.connected());
    }
    EXPECT_TRUE(io.shown.empty());
    EXPECT_FALSE(fs::exists(hostFolder.path() / "QZVError.log"));

    // The client in place: the same form opens, its connection on the host database.
    const ScopedEnvironment present("VALTRIQ_FBCLIENT", std::string(kClient));
    try {
        hostdb::ClientLibrary::load({kClient});
    } catch (const hostdb::ClientNotFound&) {
        GTEST_SKIP() << "no Firebird client on this system to put in place";
    }
    hostdb::createDatabase(database);
    openWorkbench(form, {.caption = "Valtriq", .databaseName = database, .userName = "DEMO"});
    EXPECT_TRUE(form.AIBQZV.connected());
    EXPECT_EQ(form.AIBQZV.databaseName(), database);
    form.FormClose();
}

}  // namespace
}  // namespace valtriq::test
