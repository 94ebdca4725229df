// The import of a supplier list of 20 000 (and 200 000) rows by 15 columns into the batch
// list, on the VARENS demo database grown by as many families: opening the sheet, walking
// its rows, reading the families from the store and building the list rows. Once for a list
// of neighbouring codes (each with codes in the tables 50 000 and 70 000: three list rows a
// sheet row), once for codes 37 apart. Beside them the floor of reading such a sheet at all
// (`_Floor`: its parts unzipped and one SAX pass over them, by orcus), xlsx2csv converting
// the same file, and the family reads alone. `peak_MB` is how far the process's resident
// memory grew over one import.
//
//   batch_import_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <orcus/sax_parser.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include "batch/files/CellAddress.h"
#include "batch/import/FamilyLookup.h"
#include "batch/import/ImportSheet.h"
#include "batch/import/RowCells.h"
#include "bench/batch/PeakMemory.h"
#include "model/ScriptedInteraction.h"
#include "schema/demo/Catalog.h"
#include "tests/batch/WrittenWorkbook.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "tools/valtriq-demo-data/CalculatedStore.h"
#include "workbench/TFormPrincipal.h"

namespace {

using namespace valtriq;
using namespace valtriq::batch;

constexpr int kRows = 20000;
constexpr int kManyRows = 200000;
constexpr int kColumns = 15;
// Past the demo catalogue's codes: 20 000 neighbouring families, each a normal product with
// codes in the tables 50 000 and 70 000, and 20 000 normal products 37 codes apart.
constexpr long long kNeighbours = 4500001;
constexpr long long kScattered = 3100001;
constexpr long long kScatterStep = 37;

// Code, store, six prices, the promotional quantity, five flags (whole numbers, as the store
// keeps them), a remark.
void writeSupplierSheet(const std::string& file, const std::vector<long long>& codes) {
    const int rows = static_cast<int>(codes.size());
    test::WrittenSheet sheet{"Lista", {}};
    sheet.cells.reserve(static_cast<std::size_t>((rows + 1) * kColumns));
    for (int c = 0; c < kColumns; ++c) sheet.text(0, c, "Coluna " + columnLetters(c));
    for (int r = 1; r <= rows; ++r) {
        sheet.number(r, 0, static_cast<double>(codes[static_cast<std::size_t>(r - 1)]));
        sheet.text(r, 1, "VARENS");
        for (int c = 2; c < 8; ++c) sheet.number(r, c, 10.0 + r * 0.01 + c);
        sheet.number(r, 8, r % 24 + 1);
        for (int c = 9; c < 14; ++c) sheet.text(r, c, r % 3 == 0 ? "1" : "2");
        sheet.text(r, 14, "Observação da linha " + std::to_string(r));
    }
    test::writeWorkbook(file, {sheet});
}

struct Scene {
    test::TempDir folder;
    test::FixtureDatabase db{test::Schema::Store};
    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal form{state, io};
    ColumnLayout layout;
    std::vector<long long> neighbours, scattered;
    std::string neighboursFile = folder.file("fornecedor.xlsx");
    std::string scatteredFile = folder.file("espalhados.xlsx");

    // `families` families of neighbouring codes; the scattered ones only for the smaller scene,
    // whose codes stay below the neighbours'.
    explicit Scene(int families) {
        std::ostringstream rows;
        demo::writeCalculatedStore(rows, *demo::findStore("VARENS"), "DEMO");
        db.exec(rows.str());
        const std::string n = std::to_string(families);
        db.exec(
            "SET TERM ^ ;\n"
            "EXECUTE BLOCK AS DECLARE i INTEGER = 0; DECLARE c INTEGER; BEGIN\n"
            "  WHILE (i < " +
            n +
            ") DO BEGIN\n"
            "    c = " +
            std::to_string(kNeighbours) +
            " + i;\n"
            "    INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, TIPO, COR,\n"
            "      VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6)\n"
            "      VALUES (:c, :c, 'NR', 'PNEU ' || :i, '90/90-18', 'PRETO',\n"
            "      100, 103, 106, 109, 112, 118);\n"
            "    INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, VARENS2)\n"
            "      VALUES (:c + 1000000, :c, '50', 'PNEU ' || :i, 95);\n"
            "    INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, VARENS2)\n"
            "      VALUES (:c + 3000000, :c, '70', 'PNEU ' || :i, 97);\n"
            "    c = " +
            std::to_string(kScattered) + " + i * " + std::to_string(kScatterStep) +
            ";\n"
            "    IF (i < " +
            std::to_string(kRows) +
            ") THEN\n"
            "    INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, TABELA, NOME, TIPO, COR, "
            "VARENS2)\n"
            "      VALUES (:c, :c, 'NR', 'CAMARA ' || :i, 'ARO 18', '', 50);\n"
            "    i = i + 1;\n"
            "  END\n"
            "END^\n"
            "SET TERM ; ^\n");
        form.Repoint(db.path());

        for (long long i = 0; i < families; ++i) {
            neighbours.push_back(kNeighbours + i);
            if (i < kRows) scattered.push_back(kScattered + i * kScatterStep);
        }
        writeSupplierSheet(neighboursFile, neighbours);
        writeSupplierSheet(scatteredFile, scattered);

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
    }
};

// One scene per sheet size, made when a benchmark first needs it.
Scene& scene(int rows = kRows) {
    static std::map<int, std::unique_ptr<Scene>> scenes;
    auto& s = scenes[rows];
    if (!s) s = std::make_unique<Scene>(rows);
    return *s;
}

void importSheet(benchmark::State& state, Scene& s, const std::string& file) {
    std::size_t listRows = 0;
    double peak = 0;
    for (auto _ : state) {
        const bench::PeakMemory memory;
        const ImportSheet sheet = openImportSheet(file, s.layout);
        BatchList list;
        importSheetRows(s.form, ImportRequest{s.layout, *sheet.rows, "VARENS", 0}, rowsInto(list));
        listRows = list.size();
        peak = std::max(peak, memory.grownMegabytes());
    }
    if (!s.io.shown.empty()) state.SkipWithError(s.io.shown.front().message.text.c_str());
    state.counters["sheet_rows"] = static_cast<double>(s.neighbours.size());
    state.counters["list_rows"] = static_cast<double>(listRows);
    state.counters["peak_MB"] = peak;
}

// What a sheet costs to read at all: its worksheet and shared strings unzipped by orcus and
// one pass of orcus's SAX parser over each, doing nothing with what it reads.
struct NoHandler {
    void doctype(const orcus::sax::doctype_declaration&) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}
    void start_element(const orcus::sax::parser_element&) {}
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view, bool) {}
    void attribute(const orcus::sax::parser_attribute&) {}
};

std::string wholeFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void readFloor(benchmark::State& state, const std::string& file) {
    double peak = 0;
    for (auto _ : state) {
        const bench::PeakMemory memory;
        const std::string bytes = wholeFile(file);
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.data()),
                                              bytes.size());
        orcus::zip_archive zip(&stream);
        zip.load();
        for (const char* part : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
            std::vector<unsigned char> xml;
            zip.read_file_entry(part, xml);
            NoHandler handler;
            orcus::sax_parser<NoHandler> parser(reinterpret_cast<const char*>(xml.data()),
                                                xml.size(), handler);
            parser.parse();
        }
        peak = std::max(peak, memory.grownMegabytes());
    }
    state.counters["peak_MB"] = peak;
}

// The sheet alone as the import reads it: opened, its rows walked down to the first blank
// code cell, each cell the layout names read and converted; no store, no list.
void BM_ReadSheetOfNeighbouringCodes(benchmark::State& state) {
    Scene& s = scene(static_cast<int>(state.range(0)));
    double peak = 0, sum = 0;
    for (auto _ : state) {
        const bench::PeakMemory memory;
        const ImportSheet sheet = openImportSheet(s.neighboursFile, s.layout);
        RowCursor cursor(*sheet.rows);
        for (long long row = 2;; ++row) {
            SheetRow cells = cursor.take(row);
            const RowCells r(cells, *sheet.rows);
            if (r.textIsEmpty(s.layout.Codigo)) break;
            sum += static_cast<double>(r.code(s.layout.Codigo));
            for (const std::string& letters : s.layout.group(PriceGroup::Normal).Preco)
                if (!r.isBlank(letters)) sum += r.decimal(letters);
            for (const std::string* letters : {&s.layout.Empresa, &s.layout.Obs})
                sum += static_cast<double>(r.text(*letters).size());
            for (const std::string& letters : s.layout.Flag)
                if (!letters.empty() && !r.isBlank(letters)) sum += 1;
        }
        peak = std::max(peak, memory.grownMegabytes());
    }
    benchmark::DoNotOptimize(sum);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ReadSheetOfNeighbouringCodes)
    ->Arg(kRows)
    ->Arg(kManyRows)
    ->Unit(benchmark::kMillisecond);

// The whole import: the sheet opened and walked, the families read, the list rows built.
void BM_ImportSheetOfNeighbouringCodes(benchmark::State& state) {
    Scene& s = scene(static_cast<int>(state.range(0)));
    importSheet(state, s, s.neighboursFile);
}
BENCHMARK(BM_ImportSheetOfNeighbouringCodes)
    ->Arg(kRows)
    ->Arg(kManyRows)
    ->Unit(benchmark::kMillisecond);

void BM_ImportSheetOfNeighbouringCodes_Floor(benchmark::State& state) {
    readFloor(state, scene(static_cast<int>(state.range(0))).neighboursFile);
}
BENCHMARK(BM_ImportSheetOfNeighbouringCodes_Floor)
    ->Arg(kRows)
    ->Arg(kManyRows)
    ->Unit(benchmark::kMillisecond);

void BM_ImportSheetOfScatteredCodes(benchmark::State& state) {
    importSheet(state, scene(), scene().scatteredFile);
}
BENCHMARK(BM_ImportSheetOfScatteredCodes)->Unit(benchmark::kMillisecond);

// The same file (neighbouring codes) converted to CSV by xlsx2csv, for comparison.
void BM_Xlsx2csvConvertingTheSameFile(benchmark::State& state) {
    const std::string command = "xlsx2csv '" + scene().neighboursFile + "' > /dev/null 2>&1";
    if (std::system("command -v xlsx2csv > /dev/null 2>&1") != 0) {
        state.SkipWithError("xlsx2csv is not installed");
        return;
    }
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("xlsx2csv failed");
}
BENCHMARK(BM_Xlsx2csvConvertingTheSameFile)->Unit(benchmark::kMillisecond);

// The 20 000 families alone.
void readFamilies(benchmark::State& state, const std::vector<long long>& codes) {
    Scene& s = scene();
    std::size_t statements = 0;
    for (auto _ : state) {
        FamilyLookup lookup(s.form.Qry_Geral, s.form.Tra_Geral, s.layout);
        lookup.read(codes);
        statements = lookup.statements();
    }
    state.counters["statements"] = static_cast<double>(statements);
}
void BM_ReadFamiliesOfNeighbouringCodes(benchmark::State& state) {
    readFamilies(state, scene().neighbours);
}
BENCHMARK(BM_ReadFamiliesOfNeighbouringCodes)->Unit(benchmark::kMillisecond);
void BM_ReadFamiliesOfScatteredCodes(benchmark::State& state) {
    readFamilies(state, scene().scattered);
}
BENCHMARK(BM_ReadFamiliesOfScatteredCodes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
