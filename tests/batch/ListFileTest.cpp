// Batch lists saved and opened as data packets: the layout, values that come back as they
// went, old files in the Windows code page, and files that are refused without touching the
// list.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "batch/files/ListFile.h"
#include "tests/batch/ListFileFixture.h"
#include "tests/support/TempDir.h"

namespace valtriq::batch {
namespace {

namespace fs = std::filesystem;
using test::kListFixtures;
using test::packet;
using test::readFile;
using test::TempDir;
using test::writeBytes;

// Checks that a BatchList survives being written as an XML data packet and read back, and that
// unreadable input is refused. sampleList supplies rows that are full, wholly null and sparse, and
// tests compare whole lists against it, so it must build an equal list on each call. Reading tests
// vary the rows, declaration or FIELDS block given to packet and pass the bytes to parseListFile.
// Tests of files on disk use a TempDir of their own with writeListFile, readListFile and
// loadListFile.
BatchList sampleList() {
    BatchList list;
    std::size_t r = list.append();
    list.set(r, Field::Codigo, 1010011LL);
    list.set(r, Field::CodRef, 1010011LL);
    // Holds the characters XML reserves in attribute values, both kinds of quote and letters
    // outside ASCII, so escaping and encoding are both exercised.
    list.set(r, Field::Produto, std::string("PNEU 90/90-18 AÇÃO & <CIA> \"X\" 'Y'"));
    // A third has no finite decimal or binary form, so it compares equal after reading only if
    // enough digits were written.
    list.set(r, Field::Valor, 1.0 / 3);
    list.set(r, Field::Perc, 10LL);
    list.set(r, Field::NovoPreco1, 0.1);
    list.set(r, Field::NovoPreco2, 1e20);
    list.set(r, Field::NovoPreco3, -2.5e-7);
    list.set(r, Field::Preco1, 12.5);
    list.set(r, Field::Empresa, std::string("VARENS"));
    list.set(r, Field::Calculado, std::string("NÃO"));
    list.set(r, Field::Flag6, 3LL);
    list.set(r, Field::ABC, std::string("-"));
    // An XML parser turns a literal line break or tab inside an attribute into a blank. These come
    // back unchanged only if they are written as character references.
    list.set(r, Field::Obs, std::string("linha 1\nlinha 2\tfim\r"));
    list.append();  // a row of nulls
    r = list.append();
    list.set(r, Field::Codigo, 5010011LL);
    list.set(r, Field::CodRef, 1010011LL);
    list.set(r, Field::Tabela, std::string("S"));
    list.set(r, Field::Quantidade, std::string("12"));
    list.set(r, Field::RegraPrecoCalculo, -1LL);
    // Zero is a stored value here and must not be confused with the fields of this row that were
    // left null.
    list.set(r, Field::Origem, 0LL);
    return list;
}

TEST(ListFile, AnEmptyListIsWrittenInTheListLayout) {
    // The whole text is compared, so a change in field order, attribute spelling or the
    // declaration fails here.
    EXPECT_EQ(listFileText(BatchList{}), readFile(kListFixtures / "empty-list.xml"));
    EXPECT_TRUE(readListFile(kListFixtures / "empty-list.xml").empty());
}

TEST(ListFile, AListReadsBackAsItWasWritten) {
    TempDir dir;
    const fs::path file = dir.path() / "lista.xml";
    const BatchList list = sampleList();
    writeListFile(list, file);
    const std::string text = readFile(file);
    // Obs in the sample holds a line feed, so this also shows that the line feed was escaped and
    // not written raw.
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(text.find("RowState"), std::string::npos);
    // rfind from position 0 can match only at the start, which makes this a test of the file's
    // first characters.
    EXPECT_EQ(text.rfind(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)", 0), 0u);
    // The row of nulls carries no values at all.
    EXPECT_NE(text.find("<ROW/>"), std::string::npos) << text;
    EXPECT_EQ(readListFile(file), list);
}

TEST(ListFile, FloatsAreWrittenInTheShortestTextThatReadsBack) {
    // The cases cover text without a decimal point, exponents, a negative value and numbers that
    // need 16 or 17 digits. 0.1 + 0.2 is not the double 0.3, so cutting it to "0.3" would read
    // back as another value.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},    {12.5, "12.5"},   {1.0 / 3, "0.3333333333333333"},    {100, "100"},
        {1e20, "1e+20"}, {-3.25, "-3.25"}, {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        BatchList list;
        list.set(list.append(), Field::Preco1, value);
        const std::string written = listFileText(list);
        // Preco1 must be the row's one attribute, as the closing "/>" is part of the text sought.
        // The fields left null are not written.
        EXPECT_NE(written.find("<ROW Preco1=\"" + std::string(text) + "\"/>"), std::string::npos)
            << written.substr(written.find("<ROWDATA>"));
        // The doubles are compared exactly, without a tolerance, since the written text must give
        // back the same value.
        EXPECT_EQ(parseListFile(written, "x.xml").number(0, Field::Preco1), value);
    }
}

TEST(ListFile, TextsComeInUtf8OrInTheWindowsCodePage) {
    // The literal is split after \xC7 because a hex escape takes in as many hex digits as follow,
    // and the next letter, A, is one of them.
    const std::string rows =
        "<ROW Codigo=\"1\" Produto=\"PE\xC7"
        "A A\xC7\xC3O \x80\"/>";
    const std::string utf8Rows = "<ROW Codigo=\"1\" Produto=\"PEÇA AÇÃO €\"/>";
    const std::pair<const char*, std::string> files[] = {
        {"old, undeclared", packet(rows)},
        {"declared windows-1252",
         packet(rows, "<PARAMS/>", R"(<?xml version="1.0" encoding="windows-1252"?>)")},
        {"declared ISO-8859-1",
         packet(rows, "<PARAMS/>", R"(<?xml version='1.0' encoding='ISO-8859-1'?>)")},
        {"declared UTF-8", packet(utf8Rows, "<PARAMS/>",
                                  R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)")},
        {"undeclared UTF-8", packet(utf8Rows)},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + packet(utf8Rows, "<PARAMS/>", "")},
    };
    // The two undeclared files carry the same declaration and differ only in their row bytes, so
    // the content itself must decide the encoding. The ISO-8859-1 file must be read as
    // Windows-1252 too: byte 80 gives the euro sign there, but a control character in strict
    // ISO-8859-1.
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        const BatchList list = parseListFile(bytes, "lista.xml");
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list.text(0, Field::Produto), "PEÇA AÇÃO €");
    }
}

TEST(ListFile, FieldsAreMatchedByNameInAnyOrder) {
    // The FIELDS of the layout backwards, names in capitals.
    std::string fields = test::layoutFields();
    std::vector<std::string> each;
    // The blank in "<FIELD " keeps the search from matching the opening "<FIELDS>". Each piece
    // runs up to and including its "/>", hence the + 2.
    for (std::size_t at = fields.find("<FIELD "); at != std::string::npos;
         at = fields.find("<FIELD ", at + 1))
        each.push_back(fields.substr(at, fields.find("/>", at) + 2 - at));
    std::reverse(each.begin(), each.end());
    std::string reversed = "<FIELDS>";
    for (const std::string& f : each) reversed += f;
    reversed += "</FIELDS>";
    for (const char* name : {"Codigo", "NovoPreco2", "Obs"}) {
        // The quotes on both sides of the name keep a short name such as Obs from matching part of
        // a longer one.
        const std::string from = "attrname=\"" + std::string(name) + "\"";
        std::string upper = name;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        reversed.replace(reversed.find(from), from.size(), "attrname=\"" + upper + "\"");
    }
    // The row names OBS, NOVOPRECO2 and CODIGO in capitals like their fields, while Produto keeps
    // its case in both places.
    const BatchList list =
        parseListFile(packet(R"(<ROW OBS="-" NOVOPRECO2="8.8" Produto="X" CODIGO="7"/>)",
                             "<PARAMS/>", R"(<?xml version="1.0" standalone="yes"?>)", reversed),
                      "lista.xml");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.integer(0, Field::Codigo), 7);
    EXPECT_EQ(list.number(0, Field::NovoPreco2), 8.8);
    EXPECT_EQ(list.text(0, Field::Obs), "-");
    EXPECT_EQ(list.text(0, Field::Produto), "X");
}

TEST(ListFile, TextsLongerThanTheirFieldAreCut) {
    std::string fields = test::layoutFields();
    // The file declares Produto 100 wide, so its 70 characters are legal there. The cut must come
    // from the list's own width of 60.
    const std::string width = R"(attrname="Produto" fieldtype="string" WIDTH="60")";
    fields.replace(fields.find(width), width.size(),
                   R"(attrname="Produto" fieldtype="string" WIDTH="100")");
    const std::string produto = "CAPACETE ABERTO " + std::string(27, 'X') + "ÇÃÉÍÓÚ" +
                                std::string(21, 'Y');  // 70 characters
    const BatchList list =
        parseListFile(packet("<ROW Produto=\"" + produto + "\" ABC=\"XY\" Quantidade=\"1234567\"/>",
                             "<PARAMS/>", R"(<?xml version="1.0" encoding="UTF-8"?>)", fields),
                      "lista.xml");
    // The width counts characters, not bytes: 16 + 27 + 6 leaves room for 11 of the 21 Y's.
    // Counting UTF-8 bytes, where the six accented letters take 12, would leave room for only 5.
    EXPECT_EQ(list.text(0, Field::Produto),
              "CAPACETE ABERTO " + std::string(27, 'X') + "ÇÃÉÍÓÚ" + std::string(11, 'Y'));
    EXPECT_EQ(list.text(0, Field::ABC), "X");
    EXPECT_EQ(list.text(0, Field::Quantidade), "123456");
}

TEST(ListFile, BrokenOrForeignFilesAreRefusedAndTheListStaysAsItWas) {
    const std::string fields = test::layoutFields();
    // Cuts one whole FIELD element out of the layout; the closing quote in the search makes the
    // name match exactly.
    const auto without = [&](const std::string& name) {
        std::string f = fields;
        const auto at = f.find("<FIELD attrname=\"" + name + "\"");
        f.erase(at, f.find("/>", at) + 2 - at);
        return f;
    };
    // Adds an element as the last of the FIELDS, after the layout's own.
    const auto with = [&](const std::string& extra) {
        std::string f = fields;
        f.insert(f.find("</FIELDS>"), extra);
        return f;
    };
    // Repeats the default declaration of packet, which has to be passed explicitly to reach the
    // fields argument behind it.
    const std::string decl = R"(<?xml version="1.0" standalone="yes"?>)";
    std::string codigoAsText = fields;
    // 23 is the length of the text sought, quotes included: 8 for the name, 1 blank, 10 for
    // fieldtype= and 4 for the type.
    codigoAsText.replace(codigoAsText.find(R"("Codigo" fieldtype="i4")"), 23,
                         R"("Codigo" fieldtype="string" WIDTH="10")");
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> said;  // what the message names
    };
    // Rows are counted from 1 in messages, so the bad value in the second ROW is reported as
    // "linha 2". An unsupported encoding is named in lower case, however it was declared. The
    // UTF-16 bytes are given with their length, 6, because the string would otherwise end at the
    // first zero byte.
    const Case cases[] = {
        {"empty", "", {"vazio"}},
        {"broken XML", packet("<ROW Codigo=\"1\">"), {"danificado"}},
        {"cut short", packet("").substr(0, 300), {"danificado"}},
        {"another XML file", "<?xml version=\"1.0\"?><html><body/></html>", {"DATAPACKET"}},
        {"a spreadsheet",
         readFile(fs::path(VALTRIQ_BATCH_FIXTURES) / "supplier.csv"),
         {"danificado"}},
        {"a list field missing", packet("", "<PARAMS/>", decl, without("Obs")), {"Obs"}},
        {"a field the list lacks",
         packet("", "<PARAMS/>", decl, with(R"(<FIELD attrname="Desconto" fieldtype="r8"/>)")),
         {"Desconto"}},
        {"a field twice",
         packet("", "<PARAMS/>", decl,
                with(R"(<FIELD attrname="ABC" fieldtype="string" WIDTH="1"/>)")),
         {"ABC"}},
        {"a field of another type",
         packet("", "<PARAMS/>", decl, codigoAsText),
         {"Codigo", "string", "i4"}},
        {"an integer that is not one",
         packet(R"(<ROW Codigo="1"/><ROW Codigo="12a"/>)"),
         {"Codigo", "12a", "linha 2"}},
        {"an integer with blanks", packet(R"(<ROW Perc=" 5"/>)"), {"Perc"}},
        {"a float with a comma", packet(R"(<ROW Preco1="12,5"/>)"), {"Preco1", "12,5"}},
        {"a float that is no number", packet(R"(<ROW Lucro="nan"/>)"), {"Lucro"}},
        {"an integer past 32 bits", packet(R"(<ROW Codigo="99999999999"/>)"), {"Codigo"}},
        {"a value of no field", packet(R"(<ROW Codigo="1" Desconto="2"/>)"), {"Desconto"}},
        {"a row state that is no number", packet(R"(<ROW RowState="x" Codigo="1"/>)"), {"linha 1"}},
        {"UTF-8 declared, Windows-1252 inside",
         packet("<ROW Produto=\"PE\xC7"
                "A\"/>",
                "<PARAMS/>", R"(<?xml version="1.0" encoding="UTF-8"?>)"),
         {"UTF-8"}},
        {"another encoding",
         packet("", "<PARAMS/>", R"(<?xml version="1.0" encoding="Shift_JIS"?>)"),
         {"shift_jis"}},
        {"UTF-16", std::string("\xFF\xFE<\0?\0", 6), {"UTF-16"}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir.path() / "lista.xml";
        writeBytes(file, c.bytes);
        BatchList list = sampleList();
        try {
            loadListFile(list, file);
            // Reached only when loadListFile returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "read";
        } catch (const ListFileError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            for (const std::string& s : c.said)
                EXPECT_NE(message.find(s), std::string::npos) << message;
        }
        // The list must be untouched even when the fault comes late, as with "12a" in the second
        // row after a good first one. Rows therefore must not go into the caller's list before the
        // whole file has been accepted.
        EXPECT_EQ(list, sampleList());
    }
    BatchList list = sampleList();
    EXPECT_THROW(loadListFile(list, dir.path() / "missing.xml"), ListFileError);
    // A folder given as the file must raise the same error type as a missing file.
    EXPECT_THROW(loadListFile(list, dir.path()), ListFileError);
    EXPECT_EQ(list, sampleList());
}

TEST(ListFile, WritingReplacesTheFileWhole) {
    TempDir dir;
    const fs::path file = dir.path() / "CalcTemp.xml";
    writeListFile(sampleList(), file);
    // The replaced file's mode is kept (Windows files have none).
    [[maybe_unused]] const fs::perms mode =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
#ifndef _WIN32
    // Mode 0640 differs from the 0644 a new file gets under the common umask, so finding it after
    // the second write shows that it was carried over.
    fs::permissions(file, mode);
#endif
    // Much shorter than the first list, so bytes left over from the old content would spoil the
    // file.
    BatchList shorter;
    shorter.set(shorter.append(), Field::Codigo, 1LL);
    writeListFile(shorter, file);
    EXPECT_EQ(readListFile(file), shorter);
#ifndef _WIN32
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, mode);
#endif
    const auto entries = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        return names;
    };
    // Only the list file may remain, so a temporary file used for the write has to be gone by now.
    EXPECT_EQ(entries(), std::vector<std::string>{"CalcTemp.xml"});

    // A file that cannot be replaced (a folder stands in its place) or written (no folder):
    // an error, and nothing left behind.
    fs::create_directories(dir.path() / "Lista.xml" / "inside");
    EXPECT_THROW(writeListFile(shorter, dir.path() / "Lista.xml"), ListFileError);
    // The folder in the way must survive with its content; a failed write may not clear it aside.
    EXPECT_TRUE(fs::is_directory(dir.path() / "Lista.xml" / "inside"));
    EXPECT_THROW(writeListFile(shorter, dir.path() / "nowhere" / "Lista.xml"), ListFileError);
    auto names = entries();
    // directory_iterator gives no fixed order, so two names must be sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"CalcTemp.xml", "Lista.xml"}));
}

// A kill during a rewrite leaves the temporary file behind; the next write of the file
// removes it, unless it is young enough to be another process's write in progress.
TEST(ListFile, AWriteRemovesTheTemporaryFilesAKilledWriteLeftBehind) {
    TempDir dir;
    const fs::path file = dir.path() / "CalcTemp.xml";
    // A temporary name is a dot, the list file's name, another dot and a suffix. The middle part
    // ties it to the list it belongs to.
    const fs::path stale = dir.path() / ".CalcTemp.xml.Ab12Cd";
    const fs::path young = dir.path() / ".CalcTemp.xml.Xy34Zw";
    const fs::path other = dir.path() / ".Lista.xml.Ab12Cd";
    for (const fs::path& p : {stale, young, other}) std::ofstream(p) << "<DATAPACKET";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(stale, old);
    // Aged like the stale file, so that it can survive only because of its name and not because of
    // its age.
    fs::last_write_time(other, old);
    writeListFile(sampleList(), file);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(young));
    EXPECT_TRUE(fs::exists(other));  // another list's
    EXPECT_EQ(readListFile(file), sampleList());
}

}  // namespace
}  // namespace valtriq::batch
