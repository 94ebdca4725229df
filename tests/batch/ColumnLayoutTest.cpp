/*
 * Checks how the column layout travels between config_columns.ini and memory, and which price
 * group a product code falls in. The file tests write a small INI text or save a layout in a
 * temporary folder, load it and compare fields or whole layouts. Loading tells a missing file,
 * which changes nothing, from a missing key, which resets its field to a default. Whether a group
 * has prices is not stored: loading works it out from the price letters, so a layout changed in
 * memory must have the flag set before it equals the one read back.
 */
#include "batch/list/ColumnLayout.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace valtriq::batch {
namespace {

// Binary mode, so that the "\r\n" line ends written by the code under test are compared as they
// are.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk when the
// function returns.
void writeAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

TEST(ColumnLayoutFile, AMissingFileLeavesTheLayoutAsItWas) {
    test::TempDir dir;
    ColumnLayout layout;
    LoadColumnLayout(dir.path() / "config_columns.ini", layout);
    EXPECT_EQ(layout, ColumnLayout{});
    EXPECT_EQ(layout.Cabecalho, 0);
    EXPECT_EQ(layout.Aba, 0);

    // Nothing is reset when there is no file: a letter set before loading is still there
    // afterwards, unlike the missing keys of a file that exists.
    layout.Codigo = 'C';
    LoadColumnLayout(dir.path() / "config_columns.ini", layout);
    EXPECT_EQ(layout.Codigo, "C");
}

TEST(ColumnLayoutFile, APartialFileTakesTheDefaultsOfEveryMissingKey) {
    test::TempDir dir;
    const auto file = dir.path() / "config_columns.ini";
    writeAll(file, "[COLUNA]\r\nCodigo=A\r\n");
    ColumnLayout layout;
    layout.Empresa = 'Z';  // read again: a missing key is empty, not what was there
    LoadColumnLayout(file, layout);
    // Header line and worksheet become 1 when the file exists but lacks the keys; with no file at
    // all they stay 0.
    EXPECT_EQ(layout.Cabecalho, 1);
    EXPECT_EQ(layout.Aba, 1);
    EXPECT_EQ(layout.Codigo, "A");
    EXPECT_EQ(layout.Empresa, "");
    for (const TTabela& t : layout.Tabelas) {
        EXPECT_FALSE(t.HasPrices);
        EXPECT_EQ(t.RegraPrecoCalculo, 0);
    }
}

TEST(ColumnLayoutFile, ABlankPriceLetterIsKeptButGivesNoPrices) {
    test::TempDir dir;
    const auto file = dir.path() / "config_columns.ini";
    // A value of blanks only cannot stand in an INI line (blanks around values go), so the
    // blank letter comes from the dialog: written, then read back as empty.
    ColumnLayout layout;
    layout.group(PriceGroup::T50000).Preco[2] = ' ';
    // Counts letters in the live layout. A blank alone is no letter, but " E" below is one despite
    // its leading blank.
    EXPECT_FALSE(HasPrices(layout.group(PriceGroup::T50000)));
    layout.group(PriceGroup::T50000).Preco[2] = " E";
    EXPECT_TRUE(HasPrices(layout.group(PriceGroup::T50000)));
    SaveColumnLayout(file, layout);
    ColumnLayout back;
    LoadColumnLayout(file, back);
    // Nobody set this flag on the layout that was saved; loading derived it from the third price
    // letter.
    EXPECT_TRUE(back.group(PriceGroup::T50000).HasPrices);
    EXPECT_FALSE(back.group(PriceGroup::Normal).HasPrices);
}

TEST(ColumnLayoutFile, ARuleOutsideTheListIsReadAsItStands) {
    test::TempDir dir;
    const auto file = dir.path() / "config_columns.ini";
    // -1 is what the dialog saves when no rule is selected, and 7 is no rule it knows. Neither is
    // clamped or replaced by 0. The lines here end in "\n" alone, which is read as well.
    writeAll(file, "[NORMAL]\nRegraPrecoCalculo=7\n[70000]\nRegraPrecoCalculo=-1\n");
    ColumnLayout layout;
    LoadColumnLayout(file, layout);
    EXPECT_EQ(layout.group(PriceGroup::Normal).RegraPrecoCalculo, 7);
    EXPECT_EQ(layout.group(PriceGroup::T70000).RegraPrecoCalculo, -1);
}

TEST(ColumnLayoutFile, IsWrittenKeyByKeyInItsOrder) {
    test::TempDir dir;
    const auto file = dir.path() / "config_columns.ini";
    ColumnLayout layout;
    layout.Cabecalho = 3;
    layout.Aba = 2;
    layout.Codigo = "A";
    layout.Empresa = "B";
    // Indexes start at 0 while the keys start at 1, so this one is written as Flag6.
    layout.Flag[5] = "F";
    layout.Obs = "AB";
    layout.group(PriceGroup::Normal).Preco[0] = "E";
    layout.group(PriceGroup::T50000).Quantidade = "Q";
    layout.group(PriceGroup::T50000).EntraSaiTabela = "S";
    layout.group(PriceGroup::T90000).RegraPrecoCalculo = -1;
    SaveColumnLayout(file, layout);

    std::string expected =
        "[LINHA]\r\nCabecalho=3\r\n[ABA]\r\nAba=2\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n"
        "Origem=\r\nFlag1=\r\nFlag2=\r\nFlag3=\r\nFlag4=\r\nFlag5=\r\nFlag6=F\r\nABC=\r\n"
        "[COMPRAS]\r\nCOMPRAS1=\r\nCOMPRAS2=\r\nCOMPRAS3=\r\nOBS=AB\r\n"
        "[NORMAL]\r\nPreco1=E\r\nPreco2=\r\nPreco3=\r\nPreco4=\r\nPreco5=\r\nPreco6=\r\n"
        "RegraPrecoCalculo=0\r\n";
    // These four tables have the same keys, both Quantidade and EntraSaiTabela. The normal group
    // above has neither, and 90 000 below has only the mark, so those two are spelled out apart.
    for (const char* section : {"50000", "60000", "70000", "80000"}) {
        const bool fifty = std::string(section) == "50000";
        expected += std::string("[") + section +
                    "]\r\nPreco1=\r\nPreco2=\r\nPreco3=\r\nPreco4=\r\nPreco5=\r\nPreco6=\r\n" +
                    "Quantidade=" + (fifty ? "Q" : "") +
                    "\r\nEntraSaiTabela=" + (fifty ? "S" : "") + "\r\nRegraPrecoCalculo=0\r\n";
    }
    expected +=
        "[90000]\r\nPreco1=\r\nPreco2=\r\nPreco3=\r\nPreco4=\r\nPreco5=\r\nPreco6=\r\n"
        "EntraSaiTabela=\r\nRegraPrecoCalculo=-1\r\n";
    EXPECT_EQ(readAll(file), expected);

    ColumnLayout back;
    LoadColumnLayout(file, back);
    // The flag has no key in the file. Loading sets it because of the "E" in the first normal
    // price, while the layout that was saved still has false; without this line the comparison
    // would fail on that alone.
    layout.group(PriceGroup::Normal).HasPrices = true;
    EXPECT_EQ(back, layout);
}

TEST(ColumnLayoutFile, RewritingKeepsLinesItDoesNotKnow) {
    test::TempDir dir;
    const auto file = dir.path() / "config_columns.ini";
    // Holds a comment and a key the layout has no field for. Saving must update the lines it knows
    // inside the existing text rather than write the file anew.
    writeAll(file, "; written by hand\r\n[COLUNA]\r\nCodigo=A\r\nNota=x\r\n");
    ColumnLayout layout;
    LoadColumnLayout(file, layout);
    layout.Codigo = 'D';
    SaveColumnLayout(file, layout);
    const std::string text = readAll(file);
    EXPECT_NE(text.find("; written by hand"), std::string::npos);
    EXPECT_NE(text.find("Nota=x"), std::string::npos);
    EXPECT_NE(text.find("Codigo=D"), std::string::npos);
}

TEST(PriceGroups, CodesBelongToTheirRangeInclusive) {
    ColumnLayout layout;
    // Each group gets its own letter in the first price, which tells below which group was
    // returned.
    layout.group(PriceGroup::Normal).Preco[0] = 'N';
    layout.group(PriceGroup::T50000).Preco[0] = '5';
    layout.group(PriceGroup::T60000).Preco[0] = '6';
    layout.group(PriceGroup::T70000).Preco[0] = '7';
    layout.group(PriceGroup::T80000).Preco[0] = '8';
    layout.group(PriceGroup::T90000).Preco[0] = '9';
    // Both ends of a range belong to it: 4999999 is still normal and 5000000 already the 50 000
    // table. Below 1000000 and above 9999999 there is no group.
    const struct {
        long long code;
        const char* letter;
    } cases[] = {{999999, ""},   {1000000, "N"}, {4999999, "N"}, {5000000, "5"},
                 {5999999, "5"}, {6000000, "6"}, {7500000, "7"}, {8999999, "8"},
                 {9000000, "9"}, {9999999, "9"}, {10000000, ""}, {0, ""}};
    for (const auto& c : cases) {
        const TTabela& t = PriceGroupOf(layout, c.code);
        EXPECT_EQ(t.Preco[0], c.letter) << c.code;
        // A code outside the ranges gets an empty table with rule 0, not an error and not the
        // normal group.
        if (std::string(c.letter).empty()) {
            EXPECT_FALSE(t.HasPrices) << c.code;
            EXPECT_EQ(t.RegraPrecoCalculo, 0) << c.code;
        }
    }
}

}  // namespace
}  // namespace valtriq::batch
