/*
 * Checks what loadDbConfig takes from a dbconfig.ini into a WorkbenchState. Each test writes the
 * file byte for byte into a folder of its own, loads it into a fresh state and reads back the
 * support database and the paths that storeDatabase gives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "workbench/DbConfig.h"
#include "workbench/WorkbenchState.h"
#include "workbench/settings/IniError.h"

using namespace valtriq;

namespace {

struct DbConfigFile : ::testing::Test {
    // Process number and test name keep tests that run at the same time out of each other's
    // folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("valtriq-dbconfig-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path file = dir / "dbconfig.ini";

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Binary mode keeps line ends and zero bytes as given, which the encoding cases depend on.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
};

TEST_F(DbConfigFile, MissingFileChangesNothing) {
    WorkbenchState s;
    s.SupportDatabaseName = "kept";
    EXPECT_FALSE(loadDbConfig(file, s));
    EXPECT_EQ(s.SupportDatabaseName, "kept");
    EXPECT_EQ(s.StoreDatabaseName[0], "");
}

TEST_F(DbConfigFile, AFileThatCannotBeReadIsReportedNotTakenAsMissing) {
    // A folder with the file's name exists but cannot be read as a file, whatever rights the user
    // has.
    std::filesystem::create_directory(file);
    WorkbenchState s;
    s.SupportDatabaseName = "kept";
    EXPECT_THROW(loadDbConfig(file, s), settings::IniFileError);
    EXPECT_EQ(s.SupportDatabaseName, "kept");
}

TEST_F(DbConfigFile, OnlySupportGivenEveryStoreTakesItsDefault) {
    write("[DB]\r\nSUPORTE=srv:/data/suporte.fdb\r\n");
    WorkbenchState s;
    ASSERT_TRUE(loadDbConfig(file, s));
    EXPECT_EQ(s.SupportDatabaseName, "srv:/data/suporte.fdb");
    // VARENS has its default directly under the data folder; the other stores have theirs in a
    // folder named after the store in lower case.
    EXPECT_EQ(s.storeDatabase("VARENS"), "servidor:d:\\qzv\\dados\\qzv.fdb");
    EXPECT_EQ(s.storeDatabase("DORVALEX"), "servidor:d:\\qzv\\lojas\\dorvalex\\dados\\qzv.fdb");
    EXPECT_EQ(s.storeDatabase("TESMORA"), "servidor:d:\\qzv\\lojas\\tesmora\\dados\\qzv.fdb");
}

TEST_F(DbConfigFile, KeysAnyCaseBlanksAroundEqualsLinesWithoutEquals) {
    // Only keys under [db] count: the VARENS before it and the SIRFA in [DB2] must have no effect,
    // so SIRFA ends up with its default. The line without an equals sign is passed over and the
    // keys after it are still read.
    write(
        "; stores\n[Other]\nVARENS=/wrong.fdb\n[db]\n  suporte =  /s.fdb  \nthis line has no "
        "equals\nDorvale=/d.fdb\nvarens= /v.fdb\nLT-GIRVA=/lg.fdb\n[DB2]\nSIRFA=/wrong.fdb\n");
    WorkbenchState s;
    ASSERT_TRUE(loadDbConfig(file, s));
    EXPECT_EQ(s.SupportDatabaseName, "/s.fdb");
    EXPECT_EQ(s.storeDatabase("VARENS"), "/v.fdb");
    EXPECT_EQ(s.storeDatabase("DORVALEX"), "/d.fdb");  // the store's key is DORVALE
    EXPECT_EQ(s.storeDatabase("LT-GIRVA"), "/lg.fdb");
    EXPECT_EQ(s.storeDatabase("SIRFA"), "servidor:d:\\qzv\\lojas\\sirfa\\dados\\qzv.fdb");
}

TEST_F(DbConfigFile, ReadsTheFileAsWindowsEditorsSaveIt) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each ASCII character becomes two bytes, after a byte-order mark: D is 44 00 in little-endian
    // and 00 44 in big-endian.
    const auto utf16 = [](const std::string& ascii, bool littleEndian) {
        std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
        for (const char c : ascii) {
            out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
        }
        return out;
    };
    const std::string text = "[DB]\r\nSUPORTE=/s.fdb\r\nVARENS=/v.fdb\r\n";
    const Case cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + text},
        {"UTF-16 little-endian (Notepad's Unicode)", utf16(text, true)},
        {"UTF-16 big-endian", utf16(text, false)},
        {"lone carriage returns", "[DB]\rSUPORTE=/s.fdb\rVARENS=/v.fdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.bytes);
        WorkbenchState s;
        ASSERT_TRUE(loadDbConfig(file, s));
        EXPECT_EQ(s.SupportDatabaseName, "/s.fdb");
        EXPECT_EQ(s.storeDatabase("VARENS"), "/v.fdb");
    }
}

}  // namespace
