// The Windows workbench on the Firebird server: valtriq-calc.exe, run under Wine from a host
// folder laid out as a store lays it out (the program, fbclient.dll, dbconfig.ini naming the
// stores on 127.0.0.1), loads product 1010011, reprices it and saves; the store database is
// then read from Linux, through the server. Run by a Windows build's CTest, which names the
// program and the client in the environment:
//   VALTRIQ_WINDOWS_CALC      the Windows build's valtriq-calc.exe
//   VALTRIQ_WINDOWS_FBCLIENT  the fbclient.dll of the same bitness (tools/wine-fbclient)
//   VALTRIQ_WINE              wine; WINEPREFIX, WINEARCH and WINEDLLPATH as the build runs it
// and the server's test login in VALTRIQ_TEST_FB_USER and VALTRIQ_TEST_FB_PASSWORD.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "hostdb/Database.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "tests/wine/WineProgram.h"

namespace valtriq::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class CalcOnServer : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        login = new ServerLogin(serverLogin());
        dir = new TempDir(true);
        const fs::path demo = dir->path() / "demo";
        ASSERT_EQ(makeDemoFolder(demo, login->user), 0);
        // The host's folder: the program and the client beside it, and the stores named
        // through the server, whose own user opens the files.
        const fs::path host = dir->path() / "host";
        fs::create_directory(host);
        fs::copy_file(required("VALTRIQ_WINDOWS_CALC"), host / "valtriq-calc.exe");
        fs::copy_file(required("VALTRIQ_WINDOWS_FBCLIENT"), host / "fbclient.dll");
        std::ofstream(host / "dbconfig.ini", std::ios::binary) << servedDemoConfig(demo, "\r\n");
        varens = new std::string("127.0.0.1:" + (demo / "varens.fdb").string());
    }
    static void TearDownTestSuite() {
        delete varens;
        delete dir;
        delete login;
    }

    // One run of the Windows program over a case, with this password; what it printed, its
    // errors with it when asked (Wine's own lines among them, so not for the JSON).
    static CommandOutput calc(const json& theCase, const std::string& password, bool withErrors) {
        const fs::path host = dir->path() / "host";
        const fs::path file = dir->path() / "case.json";
        std::ofstream(file) << theCase.dump();
        // The password reaches the program through its environment only, never its arguments.
        const ScopedPassword scoped(password);
        return runCommand("WINEDEBUG=-all " + shellQuoted(required("VALTRIQ_WINE")) + " " +
                          shellQuoted(windowsPath(host / "valtriq-calc.exe")) + " --dbconfig " +
                          shellQuoted(windowsPath(host / "dbconfig.ini")) + " --user " +
                          login->user + " " + shellQuoted(windowsPath(file)) +
                          (withErrors ? " 2>&1" : " 2>/dev/null"));
    }
    static json calc(const json& theCase) {
        const CommandOutput out = calc(theCase, login->password, false);
        EXPECT_EQ(out.status, 0) << out.text;
        return json::parse(out.text);
    }

    // The first column of the first row, read from Linux through the server.
    static hostdb::Field read(const std::string& sql) {
        hostdb::Connection c;
        c.setDatabaseName(*varens);
        c.addParam("user_name=" + login->user);
        c.addParam("password=" + login->password);
        c.open();
        hostdb::Transaction tr(c);
        hostdb::Query q(c, tr);
        tr.start();
        q.setSql(sql);
        q.open();
        hostdb::Field value = q.field(q.columnNames().front());
        tr.commit();
        return value;
    }

    struct ScopedPassword {
        explicit ScopedPassword(const std::string& password) {
            ::setenv("VALTRIQ_PASSWORD", password.c_str(), 1);
        }
        ~ScopedPassword() { ::unsetenv("VALTRIQ_PASSWORD"); }
    };

    static ServerLogin* login;
    static TempDir* dir;
    static std::string* varens;
};
ServerLogin* CalcOnServer::login = nullptr;
TempDir* CalcOnServer::dir = nullptr;
std::string* CalcOnServer::varens = nullptr;

const json kReprice = json::array({json{{"focus", "VlCalculado1"}},
                                   json{{"text", json::array({"VlCalculado1", "57,30"})}},
                                   json{{"focus", "VlCalculado2"}}});

TEST_F(CalcOnServer, LoadsRepricesAndSaves1010011IntoTheStore) {
    const std::string loggedBySelf =
        "select count(*) from log_calculo where codigo = 1010011 and "
        "usuario = '" +
        login->user + "'";
    ASSERT_EQ(read(loggedBySelf).asInteger(), 0);

    // The repricing alone, as the buyer sees it before F5: the load filled the form from the
    // store, and the cash price, rounded to a price point, moved the term prices; the store
    // still holds the old ones.
    const double before = read("select varens1 from produtos where codigo = 1010011").asDouble();
    const json shown = calc({{"store", "VARENS"}, {"code", "1010011"}, {"events", kReprice}});
    ASSERT_EQ(shown["errors"], json::array()) << shown.dump(2);
    const json& f = shown["fields"];
    ASSERT_NE(f["VlCalculado1"]["value"].get<double>(), before);
    ASSERT_NE(f["VlCalculado2"]["value"].get<double>(), f["VlCalculado1"]["value"].get<double>());
    ASSERT_EQ(read("select varens1 from produtos where codigo = 1010011").asDouble(), before);

    json events = kReprice;
    events.push_back({{"key", json::array({"VlCalculado2", "F5"})}});
    const json saved = calc({{"store", "VARENS"}, {"code", "1010011"}, {"events", events}});
    ASSERT_EQ(saved["errors"], json::array()) << saved.dump(2);

    const char* columns[] = {"Varens1", "Varens2", "Varens3", "Varens4", "Varens5", "Varens6"};
    const char* fields[] = {"VlCalculado1", "VlCalculado2", "VlCalculado3",
                            "VlCalculado4", "VlBalcao5",    "VlBalcao6"};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(
            read(std::string("select ") + columns[i] + " from produtos where codigo = 1010011")
                .asDouble(),
            f[fields[i]]["value"].get<double>())
            << columns[i];
    EXPECT_DOUBLE_EQ(read("select custo_saida from produtos where codigo = 1010011").asDouble(),
                     f["eCusto"]["value"].get<double>());
    EXPECT_DOUBLE_EQ(read("select lucro from calculo where codigo = 1010011").asDouble(),
                     f["eLucro"]["value"].get<double>());
    // The store's log names the login that saved, as the server knows it.
    EXPECT_EQ(read(loggedBySelf).asInteger(), 1);
}

// A wrong password: the server's refusal stops the run before anything is shown, in the
// server's words as the bridge hands them over, and the password is never printed.
TEST_F(CalcOnServer, ARefusedLoginStopsTheRunWithTheServersText) {
    const std::string wrong = login->password + "-trocada";
    const CommandOutput out = calc({{"store", "VARENS"}, {"code", "1010011"}}, wrong, true);
    EXPECT_NE(out.status, 0);
    EXPECT_NE(out.text.find("user name and password are not defined"), std::string::npos)
        << out.text;
    EXPECT_EQ(out.text.find(wrong), std::string::npos);
}

}  // namespace
}  // namespace valtriq::test
