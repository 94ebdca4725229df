// The memory the import of a supplier sheet takes against the sheet's rows: 10 000, 100 000
// and 1 000 000 rows of 15 columns (code, store, six prices, a quantity, five flags, a
// remark), each row a product of the store of its own, so that every sheet row gives one
// list row. `peak_MB` is how far the process's resident memory grew over the import (the
// sheet read, the families read, the list built); `list_B/row` the bytes the list's values
// take a row, and `peak_B/row` the peak over the rows.
//
//   batch_list_memory_bench
//
// The sheet and the store of a million rows are made once per run (a minute or two), in a
// folder of the system's temporary folder.

#include <benchmark/benchmark.h>

#include <xlsxwriter.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "batch/import/ImportSheet.h"
#include "bench/batch/PeakMemory.h"
#include "model/ScriptedInteraction.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"

namespace {

using namespace valtriq;
using namespace valtriq::batch;

constexpr long long kFirstCode = 1100001;

// Written row by row, the texts in the shared strings as spreadsheet programs keep them.
void writeSheet(const std::string& file, int rows) {
    lxw_workbook* book = workbook_new(file.c_str());
    if (book == nullptr) throw std::runtime_error("cannot write " + file);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Lista");
    for (lxw_col_t c = 0; c < 15; ++c)
        worksheet_write_string(sheet, 0, c, ("Coluna " + std::to_string(c + 1)).c_str(), nullptr);
    for (int r = 1; r <= rows; ++r) {
        const auto row = static_cast<lxw_row_t>(r);
        worksheet_write_number(sheet, row, 0, static_cast<double>(kFirstCode + r - 1), nullptr);
        worksheet_write_string(sheet, row, 1, "VARENS", nullptr);
        for (lxw_col_t c = 2; c < 8; ++c)
            worksheet_write_number(sheet, row, c, 10 + r % 997, nullptr);
        worksheet_write_number(sheet, row, 8, r % 24 + 1, nullptr);
        for (lxw_col_t c = 9; c < 14; ++c)
            worksheet_write_string(sheet, row, c, r % 3 == 0 ? "1" : "2", nullptr);
        worksheet_write_string(sheet, row, 14, ("Observação da linha " + std::to_string(r)).c_str(),
                               nullptr);
    }
    if (workbook_close(book) != LXW_NO_ERROR) throw std::runtime_error("cannot write " + file);
}

struct Scene {
    test::TempDir folder;
    test::FixtureDatabase db{test::Schema::Store};
    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal form{state, io};
    ColumnLayout layout;
    std::string sheet = folder.file("fornecedor.xlsx");

    explicit Scene(int rows) {
        db.exec(
            "SET TERM ^ ;\n"
            "EXECUTE BLOCK AS DECLARE i INTEGER = 0; DECLARE c INTEGER; BEGIN\n"
            "  WHILE (i < " +
            std::to_string(rows) +
            ") DO BEGIN\n"
            "    c = " +
            std::to_string(kFirstCode) +
            " + i;\n"
            "    INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, TIPO, COR,\n"
            "      VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6)\n"
            "      VALUES (:c, :c, 'NR', 'PNEU ' || :i, '90/90-18', 'PRETO',\n"
            "      100, 103, 106, 109, 112, 118);\n"
            "    i = i + 1;\n"
            "  END\n"
            "END^\n"
            "SET TERM ; ^\n");
        form.Repoint(db.path());
        writeSheet(sheet, rows);
        layout.Cabecalho = 1;
        layout.Aba = 1;
        layout.Codigo = 'A';
        layout.Empresa = 'B';
        layout.Flag = {"J", "K", "L", "M", "N", ""};
        layout.Obs = 'O';
        TTabela& normal = layout.group(PriceGroup::Normal);
        normal.Preco = {"C", "D", "E", "F", "G", "H"};
        normal.HasPrices = true;
        normal.RegraPrecoCalculo = RuleIndividual;
    }
};

void BM_ImportMemoryAgainstRows(benchmark::State& state) {
    const auto rows = static_cast<int>(state.range(0));
    const auto s = std::make_unique<Scene>(rows);
    std::size_t listRows = 0, listBytes = 0;
    double peak = 0;
    for (auto _ : state) {
        const bench::PeakMemory memory;
        const ImportSheet sheet = openImportSheet(s->sheet, s->layout);
        BatchList list;
        importSheetRows(s->form, ImportRequest{s->layout, *sheet.rows, "VARENS", 0},
                        rowsInto(list));
        listRows = list.size();
        listBytes = list.bytes();
        peak = std::max(peak, memory.grownMegabytes());
    }
    if (!s->io.shown.empty()) state.SkipWithError(s->io.shown.front().message.text.c_str());
    const double perRow = listRows ? 1.0 / static_cast<double>(listRows) : 0;
    state.counters["list_rows"] = static_cast<double>(listRows);
    state.counters["peak_MB"] = peak;
    state.counters["list_B/row"] = static_cast<double>(listBytes) * perRow;
    state.counters["peak_B/row"] = peak * 1024 * 1024 * perRow;
}
BENCHMARK(BM_ImportMemoryAgainstRows)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
