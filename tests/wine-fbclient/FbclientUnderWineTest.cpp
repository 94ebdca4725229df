// fbclient.dll for Wine (tools/wine-fbclient), 64-bit and 32-bit: a Windows program loads it
// under Wine and works on a database of the Firebird server on 127.0.0.1 (see
// windows/main.cpp); what it wrote is then read here through Linux's own client.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "hostdb/Database.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/wine-fbclient/Expected.h"

namespace valtriq::winetest {
namespace {

using test::FixtureDatabase;

struct Build {
    const char* name;  // as in the program's file name
};
void PrintTo(const Build& build, std::ostream* out) {
    *out << build.name;
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

class UnderWine : public ::testing::TestWithParam<Build> {
  protected:
    // The program creates its table, which the server's test login may not do unless the
    // database's owner lets it.
    void SetUp() override {
        const bool plainName = !user.user.empty() &&
                               std::all_of(user.user.begin(), user.user.end(), [](unsigned char c) {
                                   return std::isalnum(c) || c == '_';
                               });
        ASSERT_TRUE(plainName) << "the test login's name is not a plain identifier";
        db.exec("GRANT CREATE TABLE TO USER " + user.user);
        db.release();
    }

    test::CommandOutput runProgram() const {
        const std::string program = std::string(VALTRIQ_WINE_TEST_PROGRAM_DIR) +
                                    "/wine-fbclient-test-" + GetParam().name + ".exe";
        // The login reaches the program through the environment the tests run in.
        return test::runCommand("WINEPREFIX=" + quoted(VALTRIQ_WINE_PREFIX) +
                                " WINEDLLPATH=" + quoted(VALTRIQ_WINE_FBCLIENT_DIR) +
                                " WINEDEBUG=-all " + quoted(VALTRIQ_WINE) + " " + quoted(program) +
                                " " + quoted(db.serverPath()) + " 2>&1");
    }

    test::ServerLogin user = test::serverLogin();
    FixtureDatabase db{test::Schema::Empty, true};
};

TEST_P(UnderWine, ProgramWritesAndReadsOnTheServer) {
    const test::CommandOutput out = runProgram();
    EXPECT_EQ(out.status, 0) << out.text;
    EXPECT_NE(out.text.find(" passed, 0 failed"), std::string::npos) << out.text;

    hostdb::Connection c;
    c.setDatabaseName(db.serverPath());
    c.addParam("user_name=" + user.user);
    c.addParam("password=" + user.password);
    c.open();
    hostdb::Transaction tr(c);
    hostdb::Query q(c, tr);
    tr.start();
    q.setSql(
        "SELECT ID, PRICE * 1000 AS MILLI, NAME, OCTET_LENGTH(NAME) AS STORED, SINCE, NOTE "
        "FROM WINE_T ORDER BY ID");
    int rows = 0;
    for (q.open(); !q.eof(); q.next()) {
        ++rows;
        const auto id = static_cast<int>(q.field("ID").asInteger());
        SCOPED_TRACE("row " + std::to_string(id));
        ASSERT_TRUE(id == kRowWin1252 || id == kRowUtf8);
        EXPECT_EQ(q.field("MILLI").asDouble(), kPrices[id] * 1000);
        // Whichever connection wrote it, the database holds the text in WIN1252, one byte a
        // letter, and hands it to this UTF8 connection as UTF-8.
        EXPECT_EQ(q.field("NAME").asText(), kNameUtf8);
        EXPECT_EQ(q.field("STORED").asInteger(), static_cast<long long>(sizeof kNameWin1252 - 1));
        const hostdb::Date leapDay{std::chrono::year{2024}, std::chrono::February,
                                   std::chrono::day{29}};
        EXPECT_EQ(q.field("SINCE").asDate(), leapDay);
        EXPECT_TRUE(q.field("NOTE").asText() == blobBytes(kBlobLengths[id]))
            << q.field("NOTE").asText().size() << " bytes";
    }
    EXPECT_EQ(rows, 2);
}

INSTANTIATE_TEST_SUITE_P(Builds, UnderWine, ::testing::Values(Build{"x86_64"}, Build{"i686"}),
                         [](const auto& build) { return std::string(build.param.name); });

}  // namespace
}  // namespace valtriq::winetest
