// Supplier sheets as the programs suppliers use write them (openpyxl, XlsxWriter, LibreOffice,
// Gnumeric; files/sheets/make_fixtures.py made them once), each cell read as an independent
// reader (openpyxl, xlrd, odfpy) reads it from the same file, or as the spreadsheet program
// shows it where that reader differs; and the files no reader here reads, refused with the
// reason and what the buyer can do.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "batch/files/SheetError.h"
#include "batch/files/Spreadsheet.h"
#include "tests/batch/CellCases.h"
#include "tests/batch/ListFileFixture.h"
#include "tests/support/TempDir.h"

namespace valtriq::batch {
namespace {

namespace fs = std::filesystem;
using test::CellCase;
using test::ErrorValue;
using test::expectCell;
using test::Fails;
using test::Nothing;

const fs::path kSheets = fs::path(VALTRIQ_BATCH_FIXTURES) / "sheets";

struct SheetCase {
    const char* file;
    int worksheet;
    const char* name;
    std::vector<CellCase> cells;
};

// The list of fontes.fods as LibreOffice saves it: results of functions ixion lacks (MOD,
// TEXT, ROUNDDOWN, SQRT, ABS) kept in the file, an empty text, an error result.
std::vector<CellCase> fontesPrecos(double d2, double c4, double d4) {
    return {
        {"A", 1, "Código"}, {"A", 2, 1010011.0}, {"B", 2, "VARENS"},
        {"C", 2, 19.9},     {"D", 2, d2},        {"E", 2, "020"},
        {"C", 3, 8.9},      {"D", 3, 19.9},      {"E", 3, std::string()},
        {"C", 4, c4},       {"D", 4, d4},        {"E", 4, ErrorValue{"#DIV/0!"}},
    };
}

// Its second sheet: two paragraphs, three spaces, C1 merged over D1 (whose hidden text
// LibreOffice keeps), 7 after them.
std::vector<CellCase> fontesTextos() {
    return {
        {"A", 1, "primeira linha\nsegunda linha"},
        {"B", 1, "três   espaços"},
        {"C", 1, "mesclada"},
        {"D", 1, Nothing{}},
        {"E", 1, 7.0},
    };
}

// The list openpyxl writes: texts inline, no shared strings, parts named by absolute paths,
// formulas without results, an error constant, defined names "Preço_ação" and "\Lista".
std::vector<CellCase> openpyxlPrecos() {
    return {
        {"A", 1, "Código"},
        {"A", 2, 1010011.0},
        {"B", 2, "VARENS"},
        {"C", 2, 19.9},
        {"D", 2, "Ação"},
        {"D", 3, Nothing{}},
        {"C", 4, 39.8},  // =C2*2 without a result (openpyxl reads none): calculated
        {"C", 5, ErrorValue{"#DIV/0!"}},
        {"C", 6, Fails{}},  // =MOD(C3,7) without a result: ixion has no MOD
        {"D", 6, "sem cálculo"},
    };
}

TEST(SupplierSheets, EveryCellReadsAsTheProgramThatOpensTheFileShowsIt) {
    const std::vector<SheetCase> cases{
        {"openpyxl-precos.xlsx", 1, "Preços", openpyxlPrecos()},
        // XlsxWriter's constant-memory mode: inline texts, a rich text among them.
        {"xlsxwriter-constante.xlsx",
         1,
         "Lista",
         {{"D", 2, "Preço promocional já"}, {"B", 3, "DORVALE"}, {"C", 3, 45.5}}},
        // Shared strings as Excel writes them: empty ones, a text before the runs of a rich
        // text, phonetic runs (left out), an escaped carriage return (openpyxl leaves the
        // escape; Excel shows the character).
        {"textos-excel.xlsx",
         1,
         "Textos",
         {{"A", 1, "UM"},
          {"A", 2, std::string()},
          {"A", 3, std::string()},
          {"A", 4, "Preço à vista"},
          {"A", 5, "東京"},
          {"A", 6, "linha 1\r\nlinha 2"}}},
        // Tabs moved in Excel: sheet ids out of tab order, and a calculation chain.
        {"abas-movidas.xlsx", 1, "Preços", {{"C", 1, 20.0}, {"C", 2, 40.0}}},
        {"abas-movidas.xlsx", 2, "Custos", {{"C", 1, 10.0}, {"C", 2, 4.0}}},
        {"libreoffice-fontes.xlsx", 1, "Preços",
         fontesPrecos(1.99999999999977, 28.8, 2.99999999999977)},
        {"libreoffice-fontes.xlsm", 1, "Preços",
         fontesPrecos(1.99999999999977, 28.8, 2.99999999999977)},
        {"libreoffice-fontes.ods", 1, "Preços",
         fontesPrecos(1.99999999999977, 28.8, 2.99999999999977)},
        {"libreoffice-fontes.ods", 2, "Textos", fontesTextos()},
        {"libreoffice-fontes.xls", 1, "Preços",
         fontesPrecos(1.9999999999997726, 28.799999999999997, 2.9999999999997726)},
        // xlrd gives D1 the hidden text of the cell C1 covers; Excel shows it covered.
        {"libreoffice-fontes.xls", 2, "Textos", fontesTextos()},
        // Excel's form of the same list: R1C1 formulas, the error typed as one.
        {"excel2003.xml", 1, "Preços", fontesPrecos(1.99999999999977, 28.8, 2.99999999999977)},
        {"excel2003.xml",
         2,
         "Textos",
         {{"A", 1, "primeira linha\nsegunda linha"}, {"C", 1, "mesclada"}, {"E", 1, 7.0}}},
        // Gnumeric's .xls of the openpyxl list, with its results: the error constant is one.
        {"gnumeric-precos.xls",
         1,
         "Preços",
         {{"D", 2, "Ação"}, {"C", 4, 39.8}, {"C", 5, ErrorValue{"#DIV/0!"}}, {"C", 6, 3.5}}},
        // The same as Excel 95 writes it (BIFF7, Windows-1252).
        {"gnumeric-excel95.xls",
         1,
         "Preços",
         {{"A", 1, "Código"},
          {"D", 2, "Ação"},
          {"C", 5, ErrorValue{"#DIV/0!"}},
          {"D", 6, "sem cálculo"}}},
        // A semicolon CSV in Windows-1252 with decimal commas under a title line.
        {"titulo.csv",
         1,
         "titulo",
         {{"A", 1, "MOTOPEÇAS DISTRIBUIDORA - TABELA JANEIRO 2027"},
          {"A", 4, "Código"},
          {"C", 4, "Preço"},
          {"A", 5, 1010011.0},
          {"C", 5, 1234.56},
          {"D", 5, "ação, com vírgula"},
          {"C", 6, 19.9},
          {"D", 6, Nothing{}}}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::unique_ptr<Spreadsheet> book = openSpreadsheet(kSheets / c.file);
        const Worksheet sheet = book->worksheet(c.worksheet);
        EXPECT_EQ(sheet.name(), c.name);
        for (const CellCase& cell : c.cells) expectCell(sheet, cell);
    }
}

// What cannot be read is refused with the reason in the buyer's words and what to do; the
// reader's own words, if any, come after them.
TEST(SupplierSheets, WhatNoReaderHereReadsIsRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"senha.ods", "a planilha está protegida por senha; abra-a no LibreOffice, tire a senha"},
        {"binaria.xlsb",
         "é uma pasta de trabalho binária do Excel (.xlsb), que o leitor não lê; "
         "abra-a no Excel e salve-a como .xlsx"},
        {"excel4.xls", "é uma planilha do Excel 2.x a 4.x, um formato antigo que o leitor não lê"},
        // A worksheet inflating to a thousand times its size: a real sheet never does.
        {"bomba.xlsx",
         "uma parte do arquivo descompactada passa do que uma planilha desse "
         "tamanho pode ter"},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        try {
            openSpreadsheet(kSheets / file)->worksheet(1);
            ADD_FAILURE() << "read";
        } catch (const SheetError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind(
                          "Não foi possível ler a planilha " + (kSheets / file).string() + ": ", 0),
                      0u)
                << what;
            EXPECT_NE(what.find(reason), std::string::npos) << what;
        }
    }
}

// 0 when the sheet's A2 reads 1010011, 1 when it reads otherwise, 2 when the reader refuses
// the file, 3 for any other failure.
int readOutcome(const fs::path& file) {
    try {
        const Worksheet sheet = openSpreadsheet(file)->worksheet(1);
        return sheet.cell("A", 2).number() == 1010011.0 ? 0 : 1;
    } catch (const SheetError&) {
        return 2;
    } catch (...) {
        return 3;
    }
}

#ifdef _WIN32
// Windows has no fork: the sheet is read in this process, without a ceiling on its memory.
int readWithin512Megabytes(const fs::path& file) {
    return readOutcome(file);
}
#else
// Reading a sheet in a child process whose address space is held to 512 MB: a reader that
// believed the sizes a zip's directory declares (4 GiB here), or inflated a bomb whole, runs
// out of it.
int readWithin512Megabytes(const fs::path& file) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{512u << 20, 512u << 20};
        ::setrlimit(RLIMIT_AS, &limit);
        ::_exit(readOutcome(file));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

TEST(SupplierSheets, AZipsDeclaredSizesAreNotTrusted) {
    EXPECT_EQ(readWithin512Megabytes(kSheets / "tamanho-falso.xlsx"), 0);  // read
    EXPECT_EQ(readWithin512Megabytes(kSheets / "bomba.xlsx"), 2);          // refused
}

}  // namespace
}  // namespace valtriq::batch
