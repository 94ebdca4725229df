// The Windows batch on the Firebird server: valtriq-batch.exe, run under Wine from a host folder
// laid out as a store lays it out (the program, fbclient.dll, dbconfig.ini naming the demo's
// databases on 127.0.0.1), beside the Linux build's valtriq-batch on the same databases through
// the same server. The import gives the Linux program's output byte for byte and its exit
// status; a dry run changes nothing in the store; a real run writes the prices the Linux program
// writes into an identical fresh store. Run by a Windows build's CTest, which names the
// programs in the environment:
//   VALTRIQ_WINDOWS_BATCH     the Windows build's valtriq-batch.exe
//   VALTRIQ_WINDOWS_FBCLIENT  the fbclient.dll of the same bitness (tools/wine-fbclient)
//   VALTRIQ_WINE              wine; WINEPREFIX, WINEARCH and WINEDLLPATH as the build runs it
// and the server's test login in VALTRIQ_TEST_FB_USER and VALTRIQ_TEST_FB_PASSWORD.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// A demo folder whose databases both programs reach through the server: the Linux program by
// a dbconfig.ini of its own, the Windows one from a host folder beside it.
struct ServedDemo {
    fs::path folder;
    fs::path linuxConfig;
    fs::path host;
};

class BatchOnServer : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        login = new ServerLogin(serverLogin());
        dir = new TempDir(true);
        // One demo made, copied before anything opens it: the import and the dry run share
        // the first, each real run has a fresh copy of its own.
        const fs::path made = dir->path() / "demo";
        ASSERT_EQ(makeDemoFolder(made, login->user), 0);
        copyDemoFolder(made, dir->path() / "windows-run");
        copyDemoFolder(made, dir->path() / "linux-run");
        demos = new std::vector<ServedDemo>;
        for (const char* name : {"demo", "windows-run", "linux-run"})
            demos->push_back(serve(dir->path() / name));
    }
    static void TearDownTestSuite() {
        delete demos;
        delete dir;
        delete login;
    }

    static ServedDemo serve(const fs::path& folder) {
        ServedDemo d{folder, folder.string() + "-linux.ini", folder.string() + "-host"};
        std::ofstream(d.linuxConfig) << servedDemoConfig(folder);
        fs::create_directory(d.host);
        fs::copy_file(required("VALTRIQ_WINDOWS_BATCH"), d.host / "valtriq-batch.exe");
        fs::copy_file(required("VALTRIQ_WINDOWS_FBCLIENT"), d.host / "fbclient.dll");
        std::ofstream(d.host / "dbconfig.ini", std::ios::binary)
            << servedDemoConfig(folder, "\r\n");
        return d;
    }
    static const ServedDemo& demo(std::size_t i) { return (*demos)[i]; }

    // The demo's supplier sheet (or another) with the demo's layout at VARENS, and the
    // arguments after those; files named as each program names them.
    static std::string sheetArguments(const ServedDemo& d, const fs::path& sheet,
                                      const std::string& more, bool windows) {
        const auto name = [&](const fs::path& p) {
            return shellQuoted(windows ? windowsPath(p) : p.string());
        };
        return " --user " + login->user + " --store VARENS --sheet " + name(sheet) + " --layout " +
               name(d.folder / "config_columns.ini") + " " + more;
    }
    // The password reaches the programs through their environment only.
    static std::string withPassword() {
        return "VALTRIQ_PASSWORD=" + shellQuoted(login->password) + " ";
    }
    static CommandOutput linuxBatch(const ServedDemo& d, const fs::path& sheet,
                                    const std::string& more) {
        return runCommand(withPassword() + shellQuoted(VALTRIQ_BATCH_PROGRAM) + " --dbconfig " +
                          shellQuoted(d.linuxConfig.string()) +
                          sheetArguments(d, sheet, more, false) + " 2>/dev/null");
    }
    // Wine's own lines go to standard error, so only standard output is compared.
    static CommandOutput windowsBatch(const ServedDemo& d, const fs::path& sheet,
                                      const std::string& more) {
        return runCommand(withPassword() + "WINEDEBUG=-all " +
                          shellQuoted(required("VALTRIQ_WINE")) + " " +
                          shellQuoted(windowsPath(d.host / "valtriq-batch.exe")) + " --dbconfig " +
                          shellQuoted(windowsPath(d.host / "dbconfig.ini")) +
                          sheetArguments(d, sheet, more, true) + " 2>/dev/null");
    }

    // The first column of the first row, read from Linux through the server.
    static std::string read(const ServedDemo& d, const std::string& sql) {
        hostdb::Connection c;
        c.setDatabaseName("127.0.0.1:" + (d.folder / "varens.fdb").string());
        c.addParam("user_name=" + login->user);
        c.addParam("password=" + login->password);
        c.open();
        hostdb::Transaction tr(c);
        hostdb::Query q(c, tr);
        tr.start();
        q.setSql(sql);
        q.open();
        const std::string value = q.field(q.columnNames().front()).asText();
        tr.commit();
        return value;
    }
    // Every price, cost and margin of the store's products, and what else a run writes.
    static std::string storePrices(const ServedDemo& d) {
        std::string s;
        for (const char* sql :
             {"SELECT LIST(CODIGO || ':' || VARENS1 || '/' || VARENS2 || '/' || VARENS3 || '/' || "
              "VARENS4 || '/' || VARENS5 || '/' || VARENS6 || '/' || COALESCE(CUSTO_SAIDA, '') || "
              "'/' || COALESCE(QUANT1, ''), ';') FROM (SELECT * FROM PRODUTOS ORDER BY CODIGO)",
              "SELECT LIST(CODIGO || ':' || COALESCE(CALCULO_LOTE, '') || '/' || "
              "COALESCE(VLR_AVISTA, '') || '/' || COALESCE(LUCRO, ''), ';') FROM (SELECT * FROM "
              "CALCULO ORDER BY CODIGO)",
              "SELECT LIST(PRODUTO || ':' || COALESCE(FLAG1, '') || COALESCE(FLAG_ABC, ''), ';') "
              "FROM (SELECT * FROM N_PROMOCAO ORDER BY PRODUTO)",
              "SELECT LIST(CODIGO || ':' || COALESCE(TITULO, ''), ';') FROM (SELECT * FROM "
              "TABELA ORDER BY CODIGO)",
              "SELECT LIST(CODIGO_PROMOCIONAL || ':' || PRECO1, ';') FROM (SELECT * FROM "
              "PRECO_ANTERIOR ORDER BY 1)"})
            s += read(d, sql) + "\n";
        return s;
    }

    static ServerLogin* login;
    static TempDir* dir;
    static std::vector<ServedDemo>* demos;
};
ServerLogin* BatchOnServer::login = nullptr;
TempDir* BatchOnServer::dir = nullptr;
std::vector<ServedDemo>* BatchOnServer::demos = nullptr;

const std::string kRun = "--percent 5 --all --save-previous";

// The import alone over the demo's supplier sheet and over sample sheets of the project that
// the demo's layout reads otherwise: codes the store lacks, rows of other stores, a cell that
// ends the import, a worksheet the file lacks, a file that is no spreadsheet.
TEST_F(BatchOnServer, TheImportGivesTheLinuxProgramsOutputAndStatus) {
    const ServedDemo& d = demo(0);
    const fs::path files = VALTRIQ_BATCH_FIXTURES;
    const std::vector<fs::path> sheets = {d.folder / "fornecedor-demo.xlsx",
                                          files / "supplier.xlsx",
                                          files / "supplier.ods",
                                          files / "supplier.xls",
                                          files / "supplier.csv",
                                          files / "supplier-2003.xml",
                                          files / "sheets" / "openpyxl-precos.xlsx",
                                          files / "sheets" / "libreoffice-fontes.xls",
                                          files / "plain.zip"};
    const std::string before = storePrices(d);
    for (const fs::path& sheet : sheets) {
        SCOPED_TRACE(sheet.string());
        const CommandOutput linux = linuxBatch(d, sheet, kRun + " --import-only");
        const CommandOutput windows = windowsBatch(d, sheet, kRun + " --import-only");
        EXPECT_EQ(windows.status, linux.status);
        EXPECT_EQ(windows.text, linux.text);
    }
    // The demo's sheet fills the list: the comparison above is over rows, not two refusals.
    const CommandOutput out = windowsBatch(d, sheets.front(), kRun + " --import-only");
    ASSERT_EQ(out.status, 0);
    EXPECT_EQ(json::parse(out.text)["rows"].size(), 12u);
    EXPECT_EQ(storePrices(d), before);
}

// A dry run through the server under Wine: what a run would write, as the Linux program
// prints it, and not a price, cost or mark changed in the store.
TEST_F(BatchOnServer, ADryRunChangesNothingInTheStore) {
    const ServedDemo& d = demo(0);
    const fs::path sheet = d.folder / "fornecedor-demo.xlsx";
    const std::string before = storePrices(d);
    const CommandOutput windows = windowsBatch(d, sheet, kRun + " --dry-run");
    ASSERT_EQ(windows.status, 0) << windows.text;
    const json j = json::parse(windows.text);
    EXPECT_EQ(j["errors"], json::array());
    EXPECT_EQ(j["simulated"], 12);
    EXPECT_EQ(j["written"], 0);
    EXPECT_EQ(storePrices(d), before);
    const CommandOutput linux = linuxBatch(d, sheet, kRun + " --dry-run");
    EXPECT_EQ(windows.text, linux.text);
}

// The real run of the demo list, once by each program on identical fresh stores: the same
// prices, costs, margins and marks written, and the prices moved by it.
TEST_F(BatchOnServer, ARunWritesThePricesTheLinuxProgramWrites) {
    const ServedDemo& windowsDemo = demo(1);
    const ServedDemo& linuxDemo = demo(2);
    ASSERT_EQ(storePrices(windowsDemo), storePrices(linuxDemo));
    const std::string before = storePrices(windowsDemo);

    const CommandOutput windows =
        windowsBatch(windowsDemo, windowsDemo.folder / "fornecedor-demo.xlsx", kRun);
    ASSERT_EQ(windows.status, 0) << windows.text;
    const json j = json::parse(windows.text);
    EXPECT_EQ(j["errors"], json::array());
    EXPECT_EQ(j["written"], 12);
    const CommandOutput linux =
        linuxBatch(linuxDemo, linuxDemo.folder / "fornecedor-demo.xlsx", kRun);
    ASSERT_EQ(linux.status, 0) << linux.text;

    EXPECT_NE(storePrices(windowsDemo), before);
    EXPECT_EQ(storePrices(windowsDemo), storePrices(linuxDemo));
    // The cash price from the sheet, 31,40, rounded to the standard price 32,90.
    EXPECT_EQ(read(windowsDemo, "SELECT VARENS1 FROM PRODUTOS WHERE CODIGO = 1010011"), "32,9");
    EXPECT_EQ(read(windowsDemo,
                   "SELECT PRECO1 FROM PRECO_ANTERIOR WHERE CODIGO_PROMOCIONAL = "
                   "1010011"),
              "29,9");
}

}  // namespace
}  // namespace valtriq::test
