// Spreadsheets as a spreadsheet application saved them, and as written here cell by cell,
// read through the one interface the import uses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "batch/files/SheetError.h"
#include "batch/files/Spreadsheet.h"
#include "tests/batch/CellCases.h"
#include "tests/batch/ListFileFixture.h"
#include "tests/batch/WrittenWorkbook.h"
#include "tests/support/TempDir.h"

namespace valtriq::batch {
namespace {

namespace fs = std::filesystem;
using test::CellCase;
using test::ErrorValue;
using test::expectCell;
using test::Expected;
using test::Nothing;
using test::TempDir;
using test::writeBytes;

const fs::path kFixtures = VALTRIQ_BATCH_FIXTURES;

// The first worksheet of supplier.fods as the application saved it. Dates are serial numbers
// (15/01/2024 is 45306); formulas give their cached results.
std::vector<CellCase> supplierSheet() {
    return {
        {"A", 1, "Codigo"},
        {"H", 1, "Zero"},
        {"A", 2, 1234567.0},
        {"B", 2, "VARENS"},
        {"C", 2, 12.5},
        {"D", 2, 25.0},  // =C2*2
        {"E", 2, "Preço Ação"},
        {"F", 2, 45306.0},
        {"G", 2, Nothing{}},
        {"H", 2, 0.0},
        {"A", 3, 1234567.5},
        // The leading blank an .ods keeps as <text:s/> included: texts as written.
        {"B", 3, " dorvale "},
        {"C", 3, 0.1},
        {"D", 3, 0.3},            // =C3+0.2
        {"E", 3, "Preço Ação!"},  // =E2&"!"
        {"F", 3, -3.25},
        {"H", 3, 123456789012345.0},
        {"A", 4, "1234566"},
        {"D", 4, 1247.1678},  // =SUM(C2:C4)
        {"E", 4, "12,50"},
        {"F", 4, 0.00001},
        {"G", 4, 1e20},
        {"H", 4, 1234566.5},
        {"A", 5, Nothing{}},
        {"XFD", 1048576, Nothing{}},
    };
}

// The second worksheet: a true/false cell reads as 1, a formula on the first sheet gives its
// result, =1/0 gives its error, ="" is an empty text. (In Excel 2003 XML the application
// saves the error as the text "#DIV/0!".)
std::vector<CellCase> otherSheet(SheetFormat format) {
    const bool xml2003 = format == SheetFormat::ExcelXml;
    return {
        {"A", 1, "segunda"},
        {"C", 1, 1.0},
        {"B", 2, 42.0},
        {"B", 3, 125.0},
        {"A", 4, xml2003 ? Expected("#DIV/0!") : ErrorValue{"#DIV/0!"}},
        {"B", 4, std::string()},
    };
}

TEST(SheetReader, SavedWorkbooksGiveTheirCellsAndFormulaResults) {
    for (const auto& [name, format] :
         {std::pair{"supplier.xlsx", SheetFormat::Xlsx},
          std::pair{"supplier.ods", SheetFormat::Ods}, std::pair{"supplier.xls", SheetFormat::Xls},
          std::pair{"supplier-2003.xml", SheetFormat::ExcelXml}}) {
        SCOPED_TRACE(name);
        auto book = openSpreadsheet(kFixtures / name);
        EXPECT_EQ(book->format(), format);
        ASSERT_EQ(book->sheetCount(), 2);
        const Worksheet first = book->worksheet(1);
        EXPECT_EQ(first.name(), "Precos");
        for (const CellCase& c : supplierSheet()) expectCell(first, c);
        const Worksheet second = book->worksheet(2);
        EXPECT_EQ(second.name(), "Cálculo");
        for (const CellCase& c : otherSheet(format)) expectCell(second, c);
    }
}

TEST(SheetReader, ACommaSeparatedExportIsOneSheetOfNumbersAndTexts) {
    // The application's own export: Windows-1252 text, comma separators, numbers as shown.
    auto book = openSpreadsheet(kFixtures / "supplier.csv");
    EXPECT_EQ(book->format(), SheetFormat::Csv);
    ASSERT_EQ(book->sheetCount(), 1);
    const Worksheet sheet = book->worksheet(1);
    EXPECT_EQ(sheet.name(), "supplier");
    const CellCase cases[] = {
        {"A", 1, "Codigo"},     {"A", 2, 1234567.0},     {"C", 2, 12.5},      {"D", 2, 25.0},
        {"E", 2, "Preço Ação"}, {"F", 2, "01/15/2024"},  {"G", 2, Nothing{}}, {"H", 2, 0.0},
        {"B", 3, " dorvale "},  {"E", 3, "Preço Ação!"}, {"F", 3, -3.25},     {"A", 4, 1234566.0},
        {"E", 4, "12,50"},      {"F", 4, 0.00001},       {"G", 4, 1e20},      {"A", 5, Nothing{}},
    };
    for (const CellCase& c : cases) expectCell(sheet, c);
}

TEST(SheetReader, SemicolonSeparatedTextHasCommaDecimals) {
    // As a Brazilian spreadsheet application saves a list: semicolons, comma decimals,
    // Windows-1252, CRLF line ends.
    TempDir dir;
    const fs::path file = dir.path() / "lista.csv";
    writeBytes(file,
               "C\xF3"
               "digo;Pre\xE7o;Obs\r\n"
               "1234567;12,5;\"a;b\"\r\n"
               "1234568;12.5;\"diz \"\"sim\"\"\"\r\n"
               ";-0,25;\r\n");
    const Worksheet sheet = openSpreadsheet(file)->worksheet(1);
    const CellCase cases[] = {
        {"A", 1, "Código"}, {"B", 1, "Preço"},   {"A", 2, 1234567.0},     {"B", 2, 12.5},
        {"C", 2, "a;b"},    {"B", 3, "12.5"},    {"C", 3, "diz \"sim\""}, {"A", 4, Nothing{}},
        {"B", 4, -0.25},    {"C", 4, Nothing{}},
    };
    for (const CellCase& c : cases) expectCell(sheet, c);
}

TEST(SheetReader, FormulasWithoutCachedResultsAreCalculated) {
    // supplier.xlsx with D2's and E3's results taken out, D3's result changed to 0.75, D4
    // made =C4/0 without a result and H2 made =FOOBAR(1) with the result 7.
    const Worksheet sheet = openSpreadsheet(kFixtures / "formula-nocache.xlsx")->worksheet(1);
    const CellCase cases[] = {
        {"D", 2, 25.0},                   // calculated
        {"E", 3, "Preço Ação!"},          // calculated text
        {"D", 3, 0.75},                   // the cached result wins over the calculation
        {"H", 2, 7.0},                    // a function nobody here knows, with its cached result
        {"D", 4, ErrorValue{"#DIV/0!"}},  // calculates to #DIV/0!
        {"C", 2, 12.5},
    };
    for (const CellCase& c : cases) expectCell(sheet, c);
}

TEST(SheetReader, WrittenWorkbooksWithSharedAndInlineStrings) {
    using test::WrittenDate;
    using test::WrittenFormula;
    const std::vector<test::WrittenSheet> sheets{
        {"Lista",
         {{0, 0, std::string("Código")},
          {0, 1, std::string("Preço Ação")},
          {1, 0, 1010011.0},
          {1, 1, 19.9},
          {1, 2, WrittenFormula{"=B2*2", 39.8}},
          {1, 3, WrittenDate{2024, 1, 15}},
          {1, 4, true},
          {1, 27, std::string("AB")},
          {2, 0, std::string("")}}},
        {"Segunda", {{0, 0, 7.0}}},
    };
    for (bool inlineStrings : {false, true}) {
        SCOPED_TRACE(inlineStrings ? "inline strings" : "shared strings");
        TempDir dir;
        const fs::path file = dir.path() / "written.xlsx";
        test::writeWorkbook(file.string(), sheets, inlineStrings);
        auto book = openSpreadsheet(file);
        ASSERT_EQ(book->sheetCount(), 2);
        const Worksheet sheet = book->worksheet(1);
        const CellCase cases[] = {
            {"A", 1, "Código"}, {"B", 1, "Preço Ação"}, {"A", 2, 1010011.0},
            {"B", 2, 19.9},     {"C", 2, 39.8},         {"D", 2, 45306.0},
            {"E", 2, 1.0},      {"AB", 2, "AB"},        {"AA", 2, Nothing{}},
        };
        for (const CellCase& c : cases) expectCell(sheet, c);
        expectCell(book->worksheet(2), {"A", 1, 7.0});
    }
}

TEST(SheetReader, AddressesAreTheLettersAndTheRowAsTheyStand) {
    TempDir dir;
    const fs::path file = dir.path() / "a.xlsx";
    test::writeWorkbook(file.string(), {{"S", {{11, 27, 5.0}, {0, 16383, 6.0}}}});
    const Worksheet sheet = openSpreadsheet(file)->worksheet(1);
    EXPECT_EQ(sheet.cell("AB", 12).number(), 5.0);
    EXPECT_EQ(sheet.cell("ab", 12).number(), 5.0);
    EXPECT_EQ(sheet.cell("XFD", 1).number(), 6.0);
    EXPECT_TRUE(sheet.cell("AB", 13).isEmpty());
    // Not a column, or not a row: the message shows the address as it was formed.
    const std::pair<const char*, long long> wrong[] = {
        {" A", 1},   {"A ", 1}, {"A1", 2},      {"4", 1}, {"", 5},   {"XFE", 1},
        {"AAAA", 1}, {"A", 0},  {"A", 1048577}, {"Ç", 1}, {"A-", 3},
    };
    for (const auto& [letters, row] : wrong) {
        const std::string address = std::string(letters) + std::to_string(row);
        SCOPED_TRACE(address);
        try {
            sheet.cell(letters, row);
            ADD_FAILURE() << "no error";
        } catch (const SheetError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + address + "\""), std::string::npos)
                << e.what();
        }
    }
}

TEST(SheetReader, WorksheetNumbersCountFromOne) {
    for (const char* name :
         {"supplier.xlsx", "supplier.ods", "supplier.xls", "supplier.csv", "supplier-2003.xml"}) {
        SCOPED_TRACE(name);
        auto book = openSpreadsheet(kFixtures / name);
        const int count = book->sheetCount();
        EXPECT_NO_THROW(book->worksheet(count));
        for (int number : {0, count + 1, -1}) {
            try {
                book->worksheet(number);
                ADD_FAILURE() << "no error for " << number;
            } catch (const SheetError& e) {
                EXPECT_NE(std::string(e.what()).find("aba " + std::to_string(number)),
                          std::string::npos)
                    << e.what();
            }
        }
    }
}

TEST(SheetReader, TheContentDecidesNotTheName) {
    TempDir dir;
    fs::copy_file(kFixtures / "supplier.xlsx", dir.path() / "renamed.xls");
    fs::copy_file(kFixtures / "supplier.xls", dir.path() / "renamed.xlsx");
    fs::copy_file(kFixtures / "supplier.ods", dir.path() / "renamed");
    const std::pair<const char*, SheetFormat> cases[] = {
        {"renamed.xls", SheetFormat::Xlsx},
        {"renamed.xlsx", SheetFormat::Xls},
        {"renamed", SheetFormat::Ods},
    };
    for (const auto& [name, format] : cases) {
        SCOPED_TRACE(name);
        auto book = openSpreadsheet(dir.path() / name);
        EXPECT_EQ(book->format(), format);
        expectCell(book->worksheet(1), {"C", 2, 12.5});
    }
}

TEST(SheetReader, AnXlsWhoseSharedStringsHoldAnEmptyTextIsRead) {
    // As xlrd reads it; freexl refused the workbook.
    const Worksheet sheet = openSpreadsheet(kFixtures / "empty-text.xls")->worksheet(1);
    EXPECT_EQ(sheet.name(), "Precos");
    expectCell(sheet, {"A", 1, std::string()});
}

TEST(SheetReader, FilesThatAreNotSpreadsheetsAreRefused) {
    TempDir dir;
    writeBytes(dir.path() / "empty.xlsx", "");
    writeBytes(dir.path() / "image.xlsx", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    writeBytes(dir.path() / "lista.xml",
               "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"/>");
    writeBytes(dir.path() / "broken.xlsx", std::string("PK\x03\x04", 4) + "not really a zip");
    fs::create_directory(dir.path() / "folder.xlsx");
    const fs::path files[] = {
        dir.path() / "empty.xlsx",  dir.path() / "image.xlsx",  dir.path() / "lista.xml",
        dir.path() / "broken.xlsx", dir.path() / "folder.xlsx", dir.path() / "missing.xlsx",
        kFixtures / "plain.zip",  // a zip holding a text file
    };
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        try {
            openSpreadsheet(file)->worksheet(1);
            ADD_FAILURE() << "no error";
        } catch (const SheetError& e) {
            EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace valtriq::batch
