// A supplier list of 20 000 rows by 15 columns read cell by cell as the import reads it,
// against xlsx2csv converting the same file; and a 20 000-row batch list opened and saved.
//
//   batch_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "batch/files/CellAddress.h"
#include "batch/files/ListFile.h"
#include "batch/files/SheetValues.h"
#include "batch/files/Spreadsheet.h"
#include "tests/batch/WrittenWorkbook.h"
#include "tests/support/TempDir.h"

namespace {

using namespace valtriq;
using namespace valtriq::batch;

// Counts data rows only. The sheet also has a header, so it holds 20 001 rows and 300 015 cells,
// while the "cells" counters below report 300 000.
constexpr int kRows = 20000;
constexpr int kColumns = 15;

// Header line, then per row: code, store, six prices, quantity, flags, notes and a remark.
const test::TempDir& folder() {
    // Made at first use and kept until the process ends. Both input files and the saved copy live
    // in it, so their paths stay valid for all the benchmarks of a run.
    static const test::TempDir dir;
    return dir;
}

// The static's lambda runs once, at the first call, and later calls just hand back the path. Each
// benchmark calls this before its timed loop, so building the workbook never counts in a
// measurement.
const std::string& supplierXlsx() {
    static const std::string file = [] {
        const std::string path = folder().file("fornecedor.xlsx");
        test::WrittenSheet sheet{"Lista", {}};
        sheet.cells.reserve(static_cast<std::size_t>((kRows + 1) * kColumns));
        for (int c = 0; c < kColumns; ++c)
            sheet.cells.emplace_back(0, c, "Coluna " + columnLetters(c));
        // Rows and columns are zero-based here: row 0 is the header and r = 1 is the first data
        // row, which readRows() addresses as row 2 of column "A".
        for (int r = 1; r <= kRows; ++r) {
            sheet.cells.emplace_back(r, 0, static_cast<double>(1000000 + r));
            sheet.cells.emplace_back(r, 1, std::string("VARENS"));
            // Prices differ by row and by column, so the cells do not repeat one number: r = 1, c
            // = 2 gives 12.01 and r = 20000, c = 7 gives 217.
            for (int c = 2; c < 8; ++c) sheet.cells.emplace_back(r, c, 10.0 + r * 0.01 + c);
            sheet.cells.emplace_back(r, 8, static_cast<double>(r % 24));
            for (int c = 9; c < 14; ++c)
                sheet.cells.emplace_back(r, c, std::string(r % 3 == 0 ? "S" : "N"));
            sheet.cells.emplace_back(r, 14, "Observação da linha " + std::to_string(r));
        }
        test::writeWorkbook(path, {sheet});
        return path;
    }();
    return file;
}

// Built once at the first call, like the workbook. The texts carry accented letters, so the file
// holds more than plain ASCII.
const std::string& listFile() {
    static const std::string file = [] {
        BatchList list;
        list.reserve(kRows);
        for (int r = 0; r < kRows; ++r) {
            const std::size_t i = list.append();
            list.set(i, Field::Codigo, 1000000LL + r);
            list.set(i, Field::CodRef, 1000000LL + r);
            list.set(i, Field::Produto, "PNEU 90/90-18 TRASEIRO AÇÃO " + std::to_string(r));
            list.set(i, Field::Empresa, std::string("VARENS"));
            list.set(i, Field::Perc, 0LL);
            // Each new price lies 1.0 above its current one: for r = 0 and p = 1 they are 11.0 and
            // 12.0.
            for (int p = 1; p <= 6; ++p) {
                list.set(i, preco(p), 10.0 + r * 0.01 + p);
                list.set(i, novoPreco(p), 11.0 + r * 0.01 + p);
            }
            list.set(i, Field::Lucro, 23.45);
            list.set(i, Field::CustoSaida, 7.89);
            list.set(i, Field::Calculado, std::string("NÃO"));
            list.set(i, Field::ABC, std::string("-"));
            list.set(i, Field::Obs, std::string("-"));
            list.set(i, Field::RegraPrecoCalculo, 0LL);
        }
        const std::string path = folder().file("lista.xml");
        writeListFile(list, path);
        return path;
    }();
    return file;
}

// Ready-made column names, so the timed loop does not build a string for each cell. The list must
// keep kColumns names: a missing one would leave an empty string, and readRows() would ask for a
// cell without a column.
const std::string kLetters[kColumns] = {"A", "B", "C", "D", "E", "F", "G", "H",
                                        "I", "J", "K", "L", "M", "N", "O"};

// What the import does with a row: blank checks, the code, the texts.
double readRows(const Worksheet& sheet) {
    // The sum has no meaning of its own. It makes the result depend on what was read, so the
    // compiler cannot drop the lookups once the caller passes it to DoNotOptimize.
    double sum = 0;
    // Sheet rows count from 1 here, so the data runs from row 2 to row 20 001 and the header is
    // left out.
    for (long long row = 2; row <= kRows + 1; ++row) {
        sum += static_cast<double>(codeFromCell(sheet.cell(kLetters[0], row)));
        for (int c = 1; c < kColumns; ++c) {
            const SheetCell& cell = sheet.cell(kLetters[c], row);
            // Adds the length in bytes, so an accented letter in UTF-8 counts as two.
            if (!IsBlankCell(cell)) sum += static_cast<double>(cellText(cell).size());
        }
    }
    return sum;
}

void BM_OpenXlsxAndLoadSheet(benchmark::State& state) {
    const std::string& file = supplierXlsx();
    for (auto _ : state) benchmark::DoNotOptimize(openSpreadsheet(file)->worksheet(1));
}
BENCHMARK(BM_OpenXlsxAndLoadSheet)->Unit(benchmark::kMillisecond);

void BM_ReadXlsxCellByCell(benchmark::State& state) {
    const std::string& file = supplierXlsx();
    for (auto _ : state) {
        // The sheet is an object of its own, read after the handle returned by openSpreadsheet()
        // has gone at the end of this statement.
        const Worksheet sheet = openSpreadsheet(file)->worksheet(1);
        benchmark::DoNotOptimize(readRows(sheet));
    }
    state.counters["cells"] = kRows * kColumns;
}
BENCHMARK(BM_ReadXlsxCellByCell)->Unit(benchmark::kMillisecond);

// The sheet is opened once, outside the loop, so this times the lookups alone. The gap to
// BM_ReadXlsxCellByCell is roughly the cost of opening and loading.
void BM_CellByCellOfALoadedSheet(benchmark::State& state) {
    const Worksheet sheet = openSpreadsheet(supplierXlsx())->worksheet(1);
    for (auto _ : state) benchmark::DoNotOptimize(readRows(sheet));
    state.counters["cells"] = kRows * kColumns;
}
BENCHMARK(BM_CellByCellOfALoadedSheet)->Unit(benchmark::kMillisecond);

// The same file converted to CSV by xlsx2csv, for comparison.
void BM_Xlsx2csvConvertingTheSameFile(benchmark::State& state) {
    // The quotes keep the path one shell word. The time measured includes starting a shell and the
    // converter in each iteration, which the in-process benchmarks do not pay.
    const std::string command = "xlsx2csv '" + supplierXlsx() + "' > /dev/null 2>&1";
    // Tested before the loop, so a machine without the tool reports a skipped benchmark.
    // SkipWithError does not leave the function by itself, hence the return.
    if (std::system("command -v xlsx2csv > /dev/null 2>&1") != 0) {
        state.SkipWithError("xlsx2csv is not installed");
        return;
    }
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("xlsx2csv failed");
}
BENCHMARK(BM_Xlsx2csvConvertingTheSameFile)->Unit(benchmark::kMillisecond);

void BM_OpenListFile(benchmark::State& state) {
    const std::string& file = listFile();
    for (auto _ : state) benchmark::DoNotOptimize(readListFile(file));
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_OpenListFile)->Unit(benchmark::kMillisecond);

void BM_SaveListFile(benchmark::State& state) {
    // The list comes from the generated file, read once outside the loop. Saving goes to another
    // name, so the input of BM_OpenListFile stays as it was; each iteration writes over the copy
    // of the one before.
    const BatchList list = readListFile(listFile());
    const std::string file = folder().file("salva.xml");
    for (auto _ : state) writeListFile(list, file);
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_SaveListFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
