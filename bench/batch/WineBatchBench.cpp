// valtriq-batch of the Linux build beside valtriq-batch.exe of a Windows build under Wine, both
// on the same demo databases through the Firebird server on 127.0.0.1, each run as a process
// as a buyer runs it (the start of the program and of Wine included):
//   BM_Import/...    --import-only of a supplier sheet of 20 000 rows by 15 columns, each row
//                    a family of three codes (60 000 list rows), its 62 MB of JSON written to
//                    a file (BM_ImportPiped: read from a pipe by this process);
//   BM_DryRun/...    --dry-run of a list of 2 000 rows: the demo catalogue's products at
//                    VARENS, round and round, with the supplier's 5 %;
// and, to tell where a difference lies, the parts of the import:
//   BM_DemoImport/...  --import-only of the demo's sheet of 12 rows: the program's and Wine's
//                      start and the workbench opened on the server, next to nothing read;
//   BM_DumpSheet/...   --dump-sheet of the 20 000-row sheet: the sheet read and printed, no
//                      database.
// The Windows build's figures are to stay within 1.5 times the Linux build's. Run by
// scripts/bench-windows-batch.sh, which names the Windows program in the environment as the
// Windows build's CTest names it for windows.batch_on_server (VALTRIQ_WINDOWS_BATCH,
// VALTRIQ_WINDOWS_FBCLIENT, VALTRIQ_WINE, WINEPREFIX, WINEARCH, WINEDLLPATH), with the
// server's test login in VALTRIQ_TEST_FB_USER and VALTRIQ_TEST_FB_PASSWORD.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "batch/list/ColumnLayout.h"
#include "hostdb/Admin.h"
#include "hostdb/Database.h"
#include "schema/demo/Catalog.h"
#include "tests/batch/WrittenWorkbook.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"

namespace {

using namespace valtriq;
using namespace valtriq::batch;
namespace fs = std::filesystem;

constexpr int kImportRows = 20000;
constexpr int kDryRunRows = 2000;
constexpr long long kFirstCode = 4500001;  // past the demo catalogue's codes

std::string required(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        throw std::runtime_error(std::string(name) +
                                 " is not set: run scripts/bench-windows-batch.sh");
    return value;
}

std::string windowsPath(const fs::path& path) {
    std::string p = "Z:" + fs::absolute(path).string();
    for (char& c : p)
        if (c == '/') c = '\\';
    return p;
}

// The import's families: a normal code with its codes in tables 50 000 and 70 000.
void addFamilies(const std::string& database, const test::ServerLogin& login) {
    hostdb::Connection c;
    c.setDatabaseName(database);
    c.addParam("user_name=" + login.user);
    c.addParam("password=" + login.password);
    c.open();
    hostdb::runScript(
        c,
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE i INTEGER = 0; DECLARE c INTEGER; BEGIN\n"
        "  WHILE (i < " +
            std::to_string(kImportRows) + ") DO BEGIN\n    c = " + std::to_string(kFirstCode) +
            " + i;\n"
            "    INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, TIPO, COR,\n"
            "      VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6)\n"
            "      VALUES (:c, :c, 'NR', 'PNEU ' || :i, '90/90-18', 'PRETO',\n"
            "      100, 103, 106, 109, 112, 118);\n"
            "    INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, VARENS2)\n"
            "      VALUES (:c + 1000000, :c, '50', 'PNEU ' || :i, 95);\n"
            "    INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, VARENS2)\n"
            "      VALUES (:c + 3000000, :c, '70', 'PNEU ' || :i, 97);\n"
            "    i = i + 1;\n"
            "  END\n"
            "END^\n"
            "SET TERM ; ^\n");
}

// Code, store, six prices, the promotional quantity, five flags, a remark.
void writeImportSheet(const std::string& file) {
    test::WrittenSheet sheet{"Lista", {}};
    for (int c = 0; c < 15; ++c) sheet.text(0, c, "Coluna " + std::to_string(c + 1));
    for (int r = 1; r <= kImportRows; ++r) {
        sheet.number(r, 0, static_cast<double>(kFirstCode + r - 1));
        sheet.text(r, 1, "VARENS");
        for (int c = 2; c < 8; ++c) sheet.number(r, c, 10.0 + r * 0.01 + c);
        sheet.number(r, 8, r % 24 + 1);
        for (int c = 9; c < 14; ++c) sheet.text(r, c, r % 3 == 0 ? "1" : "2");
        sheet.text(r, 14, "Observação da linha " + std::to_string(r));
    }
    test::writeWorkbook(file, {sheet});
}

void writeImportLayout(const std::string& file) {
    ColumnLayout layout;
    layout.Cabecalho = 1;
    layout.Aba = 1;
    layout.Codigo = 'A';
    layout.Empresa = 'B';
    layout.Flag = {"J", "K", "L", "M", "N", ""};
    layout.Obs = 'O';
    for (PriceGroup g : {PriceGroup::Normal, PriceGroup::T50000, PriceGroup::T70000}) {
        TTabela& t = layout.group(g);
        t.Preco = {"C", "D", "E", "F", "G", "H"};
        t.HasPrices = true;
        t.RegraPrecoCalculo = RuleIndividual;
        if (g != PriceGroup::Normal) t.Quantidade = 'I';
    }
    SaveColumnLayout(file, layout);
}

// The demo sheet's columns (the demo's layout reads it): code, store, cash price.
void writeDryRunSheet(const std::string& file) {
    test::WrittenSheet sheet{"Lista", {}};
    for (int c = 0; c < 3; ++c) sheet.text(0, c, "Coluna " + std::to_string(c + 1));
    const auto& products = demo::catalog();
    for (int r = 1; r <= kDryRunRows; ++r) {
        const demo::DemoProduct& p = products[static_cast<std::size_t>(r - 1) % products.size()];
        sheet.number(r, 0, p.code);
        sheet.text(r, 1, "VARENS");
        sheet.number(r, 2, std::round(p.price * 105) / 100);
    }
    test::writeWorkbook(file, {sheet});
}

struct Scene {
    test::ServerLogin login = test::serverLogin();
    test::TempDir dir{true};
    fs::path demo = dir.path() / "demo";
    fs::path host = dir.path() / "host";
    fs::path linuxConfig = dir.path() / "dbconfig-linux.ini";
    std::string importSheet = dir.file("fornecedor-20000.xlsx");
    std::string importLayout = dir.file("config_columns-20000.ini");
    std::string dryRunSheet = dir.file("fornecedor-2000.xlsx");
    fs::path outputFile = dir.path() / "saida.json";

    Scene() {
        if (test::makeDemoFolder(demo, login.user) != 0)
            throw std::runtime_error("the demo folder was not made");
        std::ofstream(linuxConfig) << test::servedDemoConfig(demo);
        fs::create_directory(host);
        fs::copy_file(required("VALTRIQ_WINDOWS_BATCH"), host / "valtriq-batch.exe");
        fs::copy_file(required("VALTRIQ_WINDOWS_FBCLIENT"), host / "fbclient.dll");
        std::ofstream(host / "dbconfig.ini", std::ios::binary)
            << test::servedDemoConfig(demo, "\r\n");
        addFamilies("127.0.0.1:" + (demo / "varens.fdb").string(), login);
        writeImportSheet(importSheet);
        writeImportLayout(importLayout);
        writeDryRunSheet(dryRunSheet);
    }

    std::string name(bool windows, const fs::path& p) const {
        return test::shellQuoted(windows ? windowsPath(p) : p.string());
    }
    // One run of either program with these arguments; its exit status. Its output goes to
    // outputFile, as a script keeps it (the figures are then the program's), or with `piped`
    // through a pipe this process reads, as the tests read it, into the result's text.
    test::CommandOutput run(bool windows, const std::string& arguments, bool piped) const {
        std::string command = "VALTRIQ_PASSWORD=" + test::shellQuoted(login.password) + " ";
        if (windows)
            command += "WINEDEBUG=-all " + test::shellQuoted(required("VALTRIQ_WINE")) + " " +
                       name(true, host / "valtriq-batch.exe");
        else
            command += test::shellQuoted(VALTRIQ_BATCH_PROGRAM);
        command += " " + arguments + " 2>/dev/null";
        if (piped) return test::runCommand(command);
        return test::runCommand(command + " >" + test::shellQuoted(outputFile.string()));
    }
    // The arguments of a run over a sheet with a layout at VARENS.
    std::string sheetRun(bool windows, const std::string& sheet, const std::string& layout,
                         const std::string& more) const {
        return "--dbconfig " + name(windows, windows ? host / "dbconfig.ini" : linuxConfig) +
               " --user " + login.user + " --store VARENS --sheet " + name(windows, sheet) +
               " --layout " + name(windows, layout) + " " + more;
    }
};

Scene& scene() {
    static const std::unique_ptr<Scene> s = std::make_unique<Scene>();
    return *s;
}

// Runs the program with the arguments for the benchmark's build (windows:1 the Windows one).
template <typename Arguments>
void measure(benchmark::State& state, Arguments arguments, bool piped = false) {
    const Scene& s = scene();
    const bool windows = state.range(0) == 1;
    const std::string args = arguments(s, windows);
    double rows = 0;
    for (auto _ : state) {
        const test::CommandOutput out = s.run(windows, args, piped);
        if (out.status != 0) {
            state.SkipWithError("the program's run failed");
            return;
        }
        state.PauseTiming();
        const std::string text = piped ? out.text : test::readFile(s.outputFile);
        const nlohmann::json j = nlohmann::json::parse(text);
        rows = static_cast<double>(j.contains("rows") ? j["rows"].size() : 0);
        state.counters["output_MB"] = static_cast<double>(text.size()) / 1e6;
        state.ResumeTiming();
    }
    state.counters["list_rows"] = rows;
}

void BM_Import(benchmark::State& state) {
    measure(state, [](const Scene& s, bool windows) {
        return s.sheetRun(windows, s.importSheet, s.importLayout, "--all --import-only");
    });
}
BENCHMARK(BM_Import)
    ->ArgName("windows")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

void BM_ImportPiped(benchmark::State& state) {
    measure(
        state,
        [](const Scene& s, bool windows) {
            return s.sheetRun(windows, s.importSheet, s.importLayout, "--all --import-only");
        },
        true);
}
BENCHMARK(BM_ImportPiped)
    ->ArgName("windows")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

void BM_DryRun(benchmark::State& state) {
    measure(state, [](const Scene& s, bool windows) {
        return s.sheetRun(windows, s.dryRunSheet, (s.demo / "config_columns.ini").string(),
                          "--all --dry-run");
    });
}
BENCHMARK(BM_DryRun)
    ->ArgName("windows")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

void BM_DemoImport(benchmark::State& state) {
    measure(state, [](const Scene& s, bool windows) {
        return s.sheetRun(windows, (s.demo / "fornecedor-demo.xlsx").string(),
                          (s.demo / "config_columns.ini").string(), "--all --import-only");
    });
}
BENCHMARK(BM_DemoImport)
    ->ArgName("windows")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_DumpSheet(benchmark::State& state) {
    measure(state, [](const Scene& s, bool windows) {
        return "--dump-sheet " + s.name(windows, s.importSheet);
    });
}
BENCHMARK(BM_DumpSheet)
    ->ArgName("windows")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
