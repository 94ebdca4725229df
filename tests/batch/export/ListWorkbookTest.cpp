// A batch list written as an .xlsx workbook and read back with the batch's own sheet reader:
// titles, numbers as numbers with floats shown to two decimals, texts as texts, empty cells
// for nulls; the file replaced whole or not at all.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/export/ListWorkbook.h"
#include "batch/files/Spreadsheet.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/TempDir.h"

namespace valtriq::batch {
namespace {

namespace fs = std::filesystem;

BatchList sampleList() {
    BatchList list;
    std::size_t r = list.append();
    list.set(r, Field::Codigo, 1000001LL);
    list.set(r, Field::Produto, std::string("FAROL DIANTEIRO ÁGUIA"));
    list.set(r, Field::NovoPreco1, 12.345);
    list.set(r, Field::Lucro, -3.5);
    list.set(r, Field::Calculado, std::string("NÃO"));
    list.set(r, Field::Flag6, 7LL);
    list.set(r, Field::Quantidade, std::string("0012"));
    r = list.append();  // only a code: the other cells stay empty
    list.set(r, Field::Codigo, 5000001LL);
    return list;
}

const Field kColumns[] = {Field::Codigo,    Field::Produto, Field::NovoPreco1, Field::Lucro,
                          Field::Calculado, Field::Flag6,   Field::Quantidade};

// What the reader sees in a cell: "n:12.345", "t:NÃO" or "-".
std::string cellText(const SheetCell& c) {
    if (c.isNumber()) {
        // The shortest text that reads back to the same double.
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, c.number()).ptr;
        return "n:" + std::string(buf, end);
    }
    if (c.isText()) return "t:" + c.text();
    return "-";
}

std::vector<std::string> rowText(const Worksheet& sheet, long long row, int columns) {
    std::vector<std::string> cells;
    for (int c = 0; c < columns; ++c) cells.push_back(cellText(sheet.cellAt(row, c)));
    return cells;
}

TEST(ListWorkbook, TitlesThenOneRowPerListRowWithNumbersAsNumbersAndTextsAsText) {
    test::TempDir dir;
    const fs::path file = dir.path() / "resultado.xlsx";
    writeListWorkbook(sampleList(), withGridTitles(kColumns), file);

    const auto book = openSpreadsheet(file);
    ASSERT_EQ(book->format(), SheetFormat::Xlsx);
    ASSERT_EQ(book->sheetCount(), 1);
    const Worksheet sheet = book->worksheet(1);
    EXPECT_EQ(sheet.rowCount(), 3);
    using Row = std::vector<std::string>;
    EXPECT_EQ(rowText(sheet, 0, 7), (Row{"t:Código", "t:Produto", "t:NovoPreco1", "t:Lucro",
                                         "t:Gravado", "t:Flag 6", "t:Qtd."}));
    // The float keeps its whole value: two decimals are only how it is shown.
    EXPECT_EQ(rowText(sheet, 1, 7), (Row{"n:1000001", "t:FAROL DIANTEIRO ÁGUIA", "n:12.345",
                                         "n:-3.5", "t:NÃO", "n:7", "t:0012"}));
    EXPECT_EQ(rowText(sheet, 2, 7), (Row{"n:5000001", "-", "-", "-", "-", "-", "-"}));
}

TEST(ListWorkbook, OnlyTheGivenColumnsInTheGivenOrderUnderTheGivenTitles) {
    test::TempDir dir;
    const fs::path file = dir.path() / "colunas.xlsx";
    const std::vector<ExportColumn> columns{{Field::Lucro, "Margem"}, {Field::Codigo, "Código"}};
    writeListWorkbook(sampleList(), columns, file);
    const Worksheet sheet = openSpreadsheet(file)->worksheet(1);
    EXPECT_EQ(sheet.columnCount(), 2);
    EXPECT_EQ(rowText(sheet, 0, 2), (std::vector<std::string>{"t:Margem", "t:Código"}));
    EXPECT_EQ(rowText(sheet, 1, 2), (std::vector<std::string>{"n:-3.5", "n:1000001"}));
}

// The workbook's own parts, unzipped: which cells are shown with the "0.00" format.
std::string part(const fs::path& file, const char* name) {
    return test::runCommand("unzip -p " + test::shellQuoted(file.string()) + " " + name).text;
}

TEST(ListWorkbook, FloatsAreShownWithTwoDecimalsAndIntegersWithout) {
    if (std::system("command -v unzip > /dev/null 2>&1") != 0) GTEST_SKIP() << "no unzip";
    test::TempDir dir;
    const fs::path file = dir.path() / "formato.xlsx";
    writeListWorkbook(sampleList(), withGridTitles(kColumns), file);

    pugi::xml_document styles, sheet;
    ASSERT_TRUE(styles.load_string(part(file, "xl/styles.xml").c_str()));
    ASSERT_TRUE(sheet.load_string(part(file, "xl/worksheets/sheet1.xml").c_str()));
    const pugi::xml_node format = styles.select_node("//numFmt[@formatCode='0.00']").node();
    ASSERT_TRUE(format) << "no \"0.00\" format in the workbook";
    const std::string formatId = format.attribute("numFmtId").value();
    std::vector<bool> twoDecimals;  // per cell style
    for (pugi::xml_node xf : styles.select_node("//cellXfs").node().children("xf"))
        twoDecimals.push_back(formatId == xf.attribute("numFmtId").value());

    std::string shown;  // per cell of the first list row: 2 for two decimals, . otherwise
    for (pugi::xml_node c : sheet.select_node("//row[@r='2']").node().children("c")) {
        const auto style = static_cast<std::size_t>(c.attribute("s").as_int(0));
        shown += style < twoDecimals.size() && twoDecimals[style] ? '2' : '.';
    }
    EXPECT_EQ(shown, "..22...");
}

TEST(ListWorkbook, AnExistingFileIsReplacedWhole) {
    test::TempDir dir;
    const fs::path file = dir.path() / "lista.xlsx";
    writeListWorkbook(sampleList(), withGridTitles(kColumns), file);
    BatchList shorter;
    shorter.set(shorter.append(), Field::Codigo, 2000002LL);
    writeListWorkbook(shorter, withGridTitles(kColumns), file);
    const Worksheet sheet = openSpreadsheet(file)->worksheet(1);
    EXPECT_EQ(sheet.rowCount(), 2);
    EXPECT_EQ(cellText(sheet.cellAt(1, 0)), "n:2000002");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "a temporary file was left behind";
}

TEST(ListWorkbook, AFileThatCannotBeWrittenIsAnErrorNamingItAndLeavesNothingBehind) {
    test::TempDir dir;
    const fs::path nowhere = dir.path() / "sem-pasta" / "lista.xlsx";
    EXPECT_THROW(writeListWorkbook(sampleList(), withGridTitles(kColumns), nowhere), WorkbookError);

    // A folder where the file should go: the workbook cannot take its place.
    const fs::path folder = dir.path() / "lista.xlsx";
    fs::create_directory(folder);
    try {
        writeListWorkbook(sampleList(), withGridTitles(kColumns), folder);
        ADD_FAILURE() << "no error";
    } catch (const WorkbookError& e) {
        EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "a temporary file was left behind";
}

}  // namespace
}  // namespace valtriq::batch
