// The host's folder: the executable's own (on Windows from GetModuleFileNameW), or the one
// QZV_HOME names; and the files beside the host, dbconfig.ini read and QZVError.log
// written, in a folder whose name is beyond ASCII.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"
#include "workbench/DbConfig.h"
#include "workbench/ErrorLog.h"
#include "workbench/HostFolder.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;

TEST(HostFolder, IsTheRunningExecutablesFolderUnlessTheEnvironmentNamesAnother) {
    {
        const ScopedEnvironment unset("QZV_HOME", std::nullopt);
        EXPECT_TRUE(fs::equivalent(hostFolder(), VALTRIQ_TEST_PROGRAM_DIR)) << hostFolder();
    }
    TempDir other;
    const ScopedEnvironment named("QZV_HOME", other.path().string());
    EXPECT_EQ(hostFolder(), other.path());
}

TEST(HostFolder, AFolderNamedPrecosSaoJoaoHoldsTheHostsFiles) {
    TempDir base;
    const fs::path folder = base.path() / fs::path(u8"Preços São João");
    fs::create_directory(folder);
    const ScopedEnvironment named("QZV_HOME", base.path().string() + "/Preços São João");
    ASSERT_TRUE(fs::equivalent(hostFolder(), folder)) << hostFolder();

    // dbconfig.ini there, naming a database in a folder of the same name.
    std::ofstream(folder / "dbconfig.ini", std::ios::binary)
        << "[DB]\r\nSUPORTE=servidor:C:\\Preços São João\\qzvsuporte.fdb\r\n";
    WorkbenchState state;
    ASSERT_TRUE(loadDbConfig(hostFolder() / "dbconfig.ini", state));
    EXPECT_EQ(state.SupportDatabaseName, "servidor:C:\\Preços São João\\qzvsuporte.fdb");

    // The error log there, and nowhere else.
    LogError(hostFolder(), {"Falha na loja de São João", "Exception", "", "Valtriq"});
    std::ifstream log(folder / kErrorLogName, std::ios::binary);
    ASSERT_TRUE(log) << "no log in " << folder;
    const std::string bytes{std::istreambuf_iterator<char>(log), {}};
#ifdef _WIN32
    const std::string inTheLog = "S\xE3o Jo\xE3o";  // the ANSI code page, Windows-1252
#else
    const std::string inTheLog = "São João";
#endif
    EXPECT_NE(bytes.find("Descri"), std::string::npos);
    EXPECT_NE(bytes.find("Falha na loja de " + inTheLog + "\r\n"), std::string::npos) << bytes;
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(base.path())) {
        EXPECT_EQ(entry.path().filename(), fs::path(u8"Preços São João"));
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// A name the ANSI code page cannot hold: the path stays wide from the environment to the
// files (an 8-bit path on the way would have lost the letters).
TEST(HostFolder, AFolderWhoseNameIsBeyondTheAnsiCodePageHoldsTheHostsFilesToo) {
    TempDir base;
    const fs::path folder = base.path() / fs::path(u8"Loja Łódź");
    fs::create_directory(folder);
    const ScopedEnvironment named("QZV_HOME", base.path().string() + "/Loja Łódź");
    ASSERT_TRUE(fs::equivalent(hostFolder(), folder)) << hostFolder();
    std::ofstream(folder / "dbconfig.ini", std::ios::binary) << "[DB]\r\nSUPORTE=s:x.fdb\r\n";
    WorkbenchState state;
    ASSERT_TRUE(loadDbConfig(hostFolder() / "dbconfig.ini", state));
    EXPECT_EQ(state.SupportDatabaseName, "s:x.fdb");
    LogError(hostFolder(), {"m", "Exception", "", "Valtriq"});
    EXPECT_TRUE(fs::exists(folder / kErrorLogName));
}

}  // namespace
}  // namespace valtriq::test
