// The Firebird client bound at run time: the first file of the list that loads with every
// function of the table is the one used; a list without one names every file and why it was
// passed over.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hostdb/Client.h"
#include "platform/Process.h"
#include "tests/support/Environment.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;
using hostdb::ClientLibrary;
using hostdb::ClientNotFound;

#ifdef _WIN32
const fs::path kMissing = "C:\\ausente\\fbclient.dll";
const fs::path kNotAClient = "kernel32.dll";  // loads, and has no isc_attach_database
const fs::path kClient = "fbclient.dll";
#else
const fs::path kMissing = "/ausente/libfbclient.so.2";
const fs::path kNotAClient = "libc.so.6";
const fs::path kClient = "libfbclient.so.2";
#endif

std::string failureOf(const std::vector<fs::path>& files) {
    try {
        ClientLibrary::load(files);
    } catch (const ClientNotFound& e) {
        return e.what();
    }
    return {};
}

TEST(ClientBinding, AListWithoutAClientNamesEveryFileTriedAndWhy) {
    const std::string text = failureOf({kMissing, kNotAClient});
    ASSERT_FALSE(text.empty()) << "a list without a client loaded one";
    EXPECT_EQ(text.rfind("Biblioteca cliente do Firebird não encontrada.", 0), 0u) << text;
    // One line per file, in the order tried, each with the loader's reason or the function
    // the file lacks.
    const std::string missingLine = "\n" + kMissing.string() + ": ";
    const std::string notAClientLine = "\n" + kNotAClient.string() + ": sem a função ";
    const auto missingAt = text.find(missingLine);
    const auto notAClientAt = text.find(notAClientLine);
    ASSERT_NE(missingAt, std::string::npos) << text;
    ASSERT_NE(notAClientAt, std::string::npos) << text;
    EXPECT_LT(missingAt, notAClientAt);
    EXPECT_GT(text.find('\n', missingAt + 1), missingAt + missingLine.size()) << "no reason given";
    EXPECT_NE(text.find("sem a função isc_attach_database"), std::string::npos) << text;
}

TEST(ClientBinding, AnEmptyListIsAClientNotFound) {
    EXPECT_THROW(ClientLibrary::load({}), ClientNotFound);
}

// What the table holds is the client's own functions, called with their own convention.
TEST(ClientBinding, TheFirstWholeClientOfTheListIsTheOneBoundAndItsFunctionsAnswer) {
    if (failureOf({kClient}).size() > 0) GTEST_SKIP() << "no Firebird client on this system";
    const ClientLibrary bound = ClientLibrary::load({kMissing, kNotAClient, kClient});
    EXPECT_EQ(bound.file(), kClient);
    const hostdb::ClientFunctions& fb = bound.functions();
    const char bytes[] = {0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(fb.isc_vax_integer(bytes, 4), 0x04030201);
    EXPECT_EQ(fb.isc_vax_integer(bytes, 2), 0x0201);
    // An attach to a file that is not there fails with Firebird's status and text.
    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    const std::string absent = (fs::temp_directory_path() / "valtriq-ausente.fdb").string();
    EXPECT_NE(fb.isc_attach_database(status, 0, absent.c_str(), &db, 0, nullptr), 0);
    EXPECT_EQ(db, isc_db_handle{});
    char line[512];
    const ISC_STATUS* cursor = status;
    ASSERT_GT(fb.fb_interpret(line, sizeof line, &cursor), 0);
    EXPECT_NE(std::string(line).find("valtriq-ausente.fdb"), std::string::npos) << line;
}

TEST(ClientBinding, TheFilesTriedAreTheHostFolderThenTheSearchPathOrTheOneTheAdministratorNames) {
    {
        const ScopedEnvironment unset("VALTRIQ_FBCLIENT", std::nullopt);
#ifdef _WIN32
        const fs::path host = platform::executableFolder();
        ASSERT_FALSE(host.empty());
        const std::vector<fs::path> expected{host / "fbclient.dll", "fbclient.dll",
                                             host / "gds32.dll", "gds32.dll"};
#else
        const std::vector<fs::path> expected{"libfbclient.so.2"};
#endif
        EXPECT_EQ(hostdb::clientFiles(), expected);
    }
    const ScopedEnvironment chosen("VALTRIQ_FBCLIENT", kMissing.string());
    EXPECT_EQ(hostdb::clientFiles(), std::vector<fs::path>{kMissing});
}

}  // namespace
}  // namespace valtriq::test
