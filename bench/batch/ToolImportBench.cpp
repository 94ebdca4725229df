// valtriq-batch --import-only of a supplier sheet of 200 000 rows by 15 columns (each row a
// family of three codes: 600 000 list rows) on the demo data set: the workbench opened as the
// program opens it, the list window filled by the import and closed, the working list written,
// the list printed as JSON (to /dev/null). Beside it the import alone (_ImportAlone: the sheet
// opened, the families read and the list rows built on the same store), which the program is
// to keep within 1.3 times, in time and in memory. `peak_MB` is how far the process's
// resident memory grew over one run.
//
//   batch_tool_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "batch/import/ImportSheet.h"
#include "batch/list/ColumnLayout.h"
#include "bench/batch/PeakMemory.h"
#include "bench/support/DemoFolder.h"
#include "hostdb/Admin.h"
#include "hostdb/Database.h"
#include "model/ScriptedInteraction.h"
#include "tests/batch/WrittenWorkbook.h"
#include "tests/support/TempDir.h"
#include "tools/valtriq-batch/Run.h"
#include "workbench/TFormPrincipal.h"

namespace {

using namespace valtriq;
using namespace valtriq::batch;

constexpr int kRows = 200000;
constexpr long long kFirstCode = 4500001;  // past the demo catalogue's codes

void addFamilies(const std::string& database) {
    hostdb::Connection c;
    c.setDatabaseName(database);
    c.addParam("user_name=DEMO");
    c.open();
    hostdb::runScript(
        c,
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE i INTEGER = 0; DECLARE c INTEGER; BEGIN\n"
        "  WHILE (i < " +
            std::to_string(kRows) +
            ") DO BEGIN\n"
            "    c = " +
            std::to_string(kFirstCode) +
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
void writeSheet(const std::string& file) {
    test::WrittenSheet sheet{"Lista", {}};
    sheet.cells.reserve(static_cast<std::size_t>((kRows + 1) * 15));
    for (int c = 0; c < 15; ++c) sheet.text(0, c, "Coluna " + std::to_string(c + 1));
    for (int r = 1; r <= kRows; ++r) {
        sheet.number(r, 0, static_cast<double>(kFirstCode + r - 1));
        sheet.text(r, 1, "VARENS");
        for (int c = 2; c < 8; ++c) sheet.number(r, c, 10.0 + r * 0.01 + c);
        sheet.number(r, 8, r % 24 + 1);
        for (int c = 9; c < 14; ++c) sheet.text(r, c, r % 3 == 0 ? "1" : "2");
        sheet.text(r, 14, "Observação da linha " + std::to_string(r));
    }
    test::writeWorkbook(file, {sheet});
}

ColumnLayout sheetLayout() {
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
    return layout;
}

struct Scene {
    bench::DemoFolder demo;
    test::TempDir folder;
    std::string sheet = folder.file("fornecedor.xlsx");
    std::string layoutFile = folder.file("config_columns.ini");
    ColumnLayout layout = sheetLayout();

    Scene() {
        addFamilies(demo.store("VARENS"));
        writeSheet(sheet);
        SaveColumnLayout(layoutFile, layout);
    }
};

Scene& scene() {
    static const std::unique_ptr<Scene> s = std::make_unique<Scene>();
    return *s;
}

void report(benchmark::State& state, double peak, std::size_t rows) {
    state.counters["peak_MB"] = peak;
    state.counters["list_rows"] = static_cast<double>(rows);
}

void BM_ToolImportOnly(benchmark::State& state) {
    Scene& s = scene();
    batchtool::Options o;
    o.dbconfig = s.demo.dbConfig();
    o.user = "DEMO";
    o.store = "VARENS";
    o.sheet = s.sheet;
    o.layout = s.layoutFile;
    o.finish = batchtool::Finish::ImportOnly;
    double peak = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const bench::PeakMemory memory;
        {
            const batchtool::RunResult result = batchtool::runBatch(o, "demo");
            std::ofstream out("/dev/null");
            batchtool::writeReport(result.report, out);
            out << "\n";
            rows = result.report.rows.size();
            if (result.status != 0) state.SkipWithError("the program's run failed");
        }
        peak = std::max(peak, memory.grownMegabytes());
    }
    report(state, peak, rows);
}
BENCHMARK(BM_ToolImportOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_ToolImportOnly_ImportAlone(benchmark::State& state) {
    Scene& s = scene();
    WorkbenchState ws;
    ScriptedInteraction io;
    TFormPrincipal form{ws, io};
    form.Repoint(s.demo.store("VARENS"));
    double peak = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const bench::PeakMemory memory;
        {
            const ImportSheet sheet = openImportSheet(s.sheet, s.layout);
            BatchList list;
            importSheetRows(form, ImportRequest{s.layout, *sheet.rows, "VARENS", 0},
                            rowsInto(list));
            rows = list.size();
        }
        peak = std::max(peak, memory.grownMegabytes());
    }
    if (!io.shown.empty()) state.SkipWithError(io.shown.front().message.text.c_str());
    report(state, peak, rows);
}
BENCHMARK(BM_ToolImportOnly_ImportAlone)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
