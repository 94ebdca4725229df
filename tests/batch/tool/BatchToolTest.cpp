// valtriq-batch on the demo databases made by make-demo.sh: the program opens the workbench
// as the host does, presses "Automático" and drives the list window; what it prints, its
// exit status, and what it leaves as it was.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "batch/files/ListFile.h"
#include "batch/list/ColumnLayout.h"
#include "tests/batch/WrittenWorkbook.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"

namespace {

// Objects keep the order the program printed their keys in.
using json = nlohmann::ordered_json;
using valtriq::test::TempDir;
namespace batch = valtriq::batch;

using Output = valtriq::test::CommandOutput;

// The command is one shell line, so callers quote each path they put in it; the result carries the
// exit status and the printed text.
Output run(const std::string& command) {
    return valtriq::test::runCommand(command);
}

using valtriq::test::shellQuoted;

// One demo folder serves the whole suite and is not copied per test, unlike scratch and
// buyerLists, which each test gets fresh. That works because every command built here carries
// --import-only; a test that writes to the store would change what the later tests read.
class BatchProgram : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. The pointer is static so that demo() and
    // demoFile() can be static as well.
    static void SetUpTestSuite() { demoFolder = new valtriq::test::DemoFolder; }
    static void TearDownTestSuite() { delete demoFolder; }
    static std::string demo() { return demoFolder->path().string(); }
    static std::string demoFile(const std::string& name) { return demo() + "/" + name; }

    // The program on the demo folder as user DEMO at VARENS, with the arguments after those.
    Output batchRun(const std::string& arguments, const std::string& store = "VARENS",
                    const std::string& user = "DEMO") {
        // The two assignments in front of the program hold for this one command. The 2>&1 folds
        // the error stream into the text, so callers that parse it as JSON also check that nothing
        // else was printed there. User and store go in unquoted and must be plain words.
        return run("VALTRIQ_LIST_DIR=" + shellQuoted(buyerLists.path().string()) +
                   " VALTRIQ_PASSWORD=unused " + shellQuoted(VALTRIQ_BATCH_PROGRAM) +
                   " --dbconfig " + shellQuoted(demoFile("dbconfig.ini")) + " --user " + user +
                   " --store " + store + " " + arguments + " 2>&1");
    }
    // Imports a sheet with the demo layout and returns the printed JSON. A test that expects the
    // import to stop passes status 1 and still gets the JSON to look into.
    json importSheet(const std::string& sheet, const std::string& more = "",
                     int expectedStatus = 0) {
        const Output out =
            batchRun("--sheet " + shellQuoted(sheet) + " --layout " +
                     shellQuoted(demoFile("config_columns.ini")) + " " + more + " --import-only");
        // Not an ASSERT, which cannot be used in a function returning a value; the parse is tried
        // even after a wrong status, and text that is not JSON throws and fails the test.
        EXPECT_EQ(out.status, expectedStatus) << out.text;
        return json::parse(out.text);
    }

    static valtriq::test::DemoFolder* demoFolder;
    TempDir scratch;
    TempDir buyerLists;  // the buyer's own list folder
};
valtriq::test::DemoFolder* BatchProgram::demoFolder = nullptr;

TEST_F(BatchProgram, TheDemoSheetImportsIntoTheListAndTheLayoutStaysAsItWas) {
    // Contents and time are both taken before the run: a rewrite with the same bytes would show
    // only in the time.
    const std::string layout = valtriq::test::readFile(demoFile("config_columns.ini"));
    const auto layoutTime = std::filesystem::last_write_time(demoFile("config_columns.ini"));
    const json out =
        importSheet(demoFile("fornecedor-demo.xlsx"), "--percent 5 --all --save-previous");
    EXPECT_EQ(out["errors"], json::array());
    EXPECT_EQ(out["messages"], json::array({"Gostaria de salvar os preços anteriores?"}));
    const json& rows = out["rows"];
    // Must stop the test when it fails, since rows[0] and rows[1] are indexed below and a const
    // JSON array does not check its bounds.
    ASSERT_EQ(rows.size(), 12u) << out.dump(2);
    // Every field of the list by its name, in the list's order.
    std::vector<std::string> names;
    // This comparison depends on ordered_json: the default json type sorts its keys, which would
    // put "ABC" ahead of "Codigo" whatever the program printed.
    for (const auto& [key, value] : rows[0].items()) names.push_back(key);
    std::vector<std::string> expected;
    for (const batch::FieldSpec& f : batch::listFields()) expected.emplace_back(f.name);
    EXPECT_EQ(names, expected);

    const json& first = rows[0];
    EXPECT_EQ(first["Codigo"], 1010011);
    EXPECT_EQ(first["CodRef"], 1010011);
    EXPECT_EQ(first["Empresa"], "VARENS");
    EXPECT_EQ(first["Flag1"], "12");
    EXPECT_EQ(first["ABC"], "A");
    EXPECT_EQ(first["Obs"], "REAJUSTE DO FORNECEDOR");
    EXPECT_TRUE(first["Tabela"].is_null());
    EXPECT_TRUE(first["Lucro"].is_null());  // cleared by "Todos"
    // The sheet's price arrives unchanged; --percent 5 acts on the second price, checked for each
    // row below.
    EXPECT_DOUBLE_EQ(first["NovoPreco1"].get<double>(), 31.4);
    // Read from the store instead of written out here, so the check holds whatever price the demo
    // database gives this product.
    const double varens2 =
        valtriq::test::scalarIn(demoFile("varens.fdb"),
                                "select varens2 from produtos where codigo = 1010011")
            .asDouble();
    EXPECT_DOUBLE_EQ(first["Preco2"].get<double>(), varens2);
    for (const json& row : rows) {
        EXPECT_EQ(row["Perc"], 5);
        // The new second price is the store's present one raised by Perc: a Preco2 of 40 must give
        // 42. The tolerance allows for the rounding of the floating point product.
        EXPECT_NEAR(row["NovoPreco2"].get<double>(), row["Preco2"].get<double>() * 1.05, 1e-9);
    }
    // This row has table membership and a quantity but no flag. Quantidade is printed as text, and
    // a field without a value as null, not as an empty string.
    const json& promo = rows[1];
    EXPECT_EQ(promo["Codigo"], 5010011);
    EXPECT_EQ(promo["Tabela"], "S");
    EXPECT_EQ(promo["Quantidade"], "3");
    EXPECT_TRUE(promo["Flag1"].is_null());
    // The other store's row of the sheet is not in the list.
    for (const json& row : rows) EXPECT_NE(row["CodRef"], 1010097);

    EXPECT_EQ(valtriq::test::readFile(demoFile("config_columns.ini")), layout);
    EXPECT_EQ(std::filesystem::last_write_time(demoFile("config_columns.ini")), layoutTime);
    // The buyer's working list is not the run's.
    EXPECT_FALSE(std::filesystem::exists(buyerLists.path() / "CalcTemp.xml"));
}

TEST_F(BatchProgram, AnErrorInARowEndsTheImportWithStatusOneAndKeepsTheRowsBefore) {
    const std::string sheet = scratch.file("erro.xlsx");
    // Cells are given as row, column and value, counted from 0, so {3, 2} is the cell the program
    // names C4. The four rows are a good one, a code the store lacks, a price that is text with a
    // decimal point, and another good one that must not be reached.
    valtriq::test::writeWorkbook(sheet, {{"Lista",
                                          {{1, 0, 1010011.0},
                                           {1, 1, std::string("VARENS")},
                                           {1, 2, 33.0},
                                           {2, 0, 9999999.0},
                                           {2, 1, std::string("VARENS")},
                                           {2, 2, 1.0},
                                           {3, 0, 1010028.0},
                                           {3, 1, std::string("VARENS")},
                                           {3, 2, std::string("12.50")},
                                           {4, 0, 1010035.0},
                                           {4, 1, std::string("VARENS")},
                                           {4, 2, 20.0}}}});
    const json out = importSheet(sheet, "", 1);
    ASSERT_EQ(out["errors"].size(), 1u) << out.dump(2);
    // The error's text is compared whole, the message shown for it only by its beginning.
    EXPECT_EQ(out["errors"][0]["text"],
              "Erro: célula C4: '12.50' is not a valid floating point value");
    ASSERT_EQ(out["messages"].size(), 3u) << out.dump(2);
    EXPECT_EQ(out["messages"][1], "Código 9999999 não encontrado");
    EXPECT_EQ(out["messages"][2].get<std::string>().rfind("Erro: célula C4: ", 0), 0u);
    // The unknown code adds no row and the import ends at C4, so 1010035 is absent although its
    // own cells are good.
    ASSERT_EQ(out["rows"].size(), 1u);
    EXPECT_EQ(out["rows"][0]["Codigo"], 1010011);
}

TEST_F(BatchProgram, CodesTheStoreDoesNotHaveAreReportedAndTheRunEndsNormally) {
    const std::string sheet = scratch.file("codigos.xlsx");
    valtriq::test::WrittenSheet s{"Lista", {}};
    for (int r = 1; r <= 3; ++r) {
        // Gives 9999991, 1010011 and 9999993: the known code stands between two unknown ones,
        // which shows that the import goes on after the first of them.
        s.number(r, 0, r == 2 ? 1010011.0 : 9999990.0 + r);
        s.text(r, 1, "VARENS");
        s.number(r, 2, 10.0);
    }
    valtriq::test::writeWorkbook(sheet, {s});
    // Status 0 is expected by default: a code that is not found is a message, not an error.
    const json out = importSheet(sheet);
    EXPECT_EQ(out["errors"], json::array());
    EXPECT_EQ(out["messages"],
              json::array({"Gostaria de salvar os preços anteriores?",
                           "Código 9999991 não encontrado", "Código 9999993 não encontrado"}));
    ASSERT_EQ(out["rows"].size(), 1u);
    EXPECT_EQ(out["rows"][0]["Codigo"], 1010011);
}

// Calls batchRun directly because importSheet has no parameter for the user.
TEST_F(BatchProgram, AUserWhoMayNotCalculateHasNoAutomatico) {
    const Output out =
        batchRun("--sheet " + shellQuoted(demoFile("fornecedor-demo.xlsx")) + " --layout " +
                     shellQuoted(demoFile("config_columns.ini")) + " --import-only",
                 "VARENS", "VENDAS");
    // A refused right gives status 1 and still prints the JSON, with no rows and one error; the
    // commands that cannot run at all, tested last, give status 2.
    EXPECT_EQ(out.status, 1) << out.text;
    const json j = json::parse(out.text);
    EXPECT_EQ(j["rows"], json::array());
    ASSERT_EQ(j["errors"].size(), 1u) << out.text;
    EXPECT_EQ(j["errors"][0]["text"], "\"Automático\" is not available to VENDAS at VARENS");
}

TEST_F(BatchProgram, AListFileIsOpenedInsteadOfASheet) {
    batch::BatchList list;
    for (long long code : {1010011LL, 2020014LL}) {
        const std::size_t r = list.append();
        list.set(r, batch::Field::Codigo, code);
        list.set(r, batch::Field::Produto, std::string("PRODUTO ") + std::to_string(code));
        // 10.25 has an exact binary form, so it can be compared with plain equality after its way
        // through the file and the JSON.
        list.set(r, batch::Field::NovoPreco1, 10.25);
        list.set(r, batch::Field::Calculado, std::string("NÃO"));
    }
    const std::string file = scratch.file("lista.xml");
    batch::writeListFile(list, file);
    const Output out = batchRun("--list " + shellQuoted(file) + " --import-only");
    ASSERT_EQ(out.status, 0) << out.text;
    const json j = json::parse(out.text);
    // Opening a list asks nothing, whereas importing a sheet asks about the previous prices.
    EXPECT_EQ(j["messages"], json::array());
    ASSERT_EQ(j["rows"].size(), 2u);
    EXPECT_EQ(j["rows"][1]["Codigo"], 2020014);
    EXPECT_EQ(j["rows"][1]["Calculado"], "NÃO");
    EXPECT_EQ(j["rows"][1]["NovoPreco1"], 10.25);
    // CodRef was never set in the list, and it comes back as null instead of being filled in from
    // Codigo.
    EXPECT_TRUE(j["rows"][1]["CodRef"].is_null());
}

TEST_F(BatchProgram, CommandsThatCannotRunEndWithStatusTwoAndTheReason) {
    const std::string notASheet = scratch.file("lista.xlsx");
    // Begins with the signature of a zip archive, as an xlsx does, but no archive follows. The
    // unnamed stream is closed at the end of the statement, so the bytes are on disk before the
    // program runs.
    std::ofstream(notASheet, std::ios::binary) << "PK\x03\x04 nada";
    const std::string badList = scratch.file("lista.xml");
    std::ofstream(badList) << "<DATAPACKET><METADATA>";
    const std::string layout = " --layout " + shellQuoted(demoFile("config_columns.ini"));
    // The demo's layout with a column letter of one byte that is no text.
    const std::string binaryLayout = scratch.file("binario.ini");
    {
        std::string bytes = valtriq::test::readFile(demoFile("config_columns.ini"));
        // Looks for the first "=" after "Codigo" and puts the byte right behind it, so a line
        // "Codigo=A" would become "Codigo=", 0xFF, "A". The byte 0xFF occurs nowhere in valid
        // UTF-8.
        const std::size_t eq = bytes.find("=", bytes.find("Codigo"));
        bytes.insert(eq + 1, "\xFF");
        std::ofstream(binaryLayout, std::ios::binary) << bytes;
    }
    // Each pair holds the arguments and a part of the reason that must be printed. The first two
    // concern the options alone, so x.xml is a name no test creates.
    const std::pair<std::string, std::string> cases[] = {
        {"--list x.xml --import-only --password segredo", "--password is refused"},
        {"--list x.xml --import-only --dry-run", "exclude each other"},
        {"--sheet " + shellQuoted(notASheet) + layout + " --import-only",
         "the sheet cannot be read"},
        {"--sheet " + shellQuoted(demoFile("fornecedor-demo.xlsx")) + " --layout " +
             shellQuoted(scratch.file("nenhum.ini")) + " --import-only",
         "no such layout file"},
        {"--list " + shellQuoted(badList) + " --import-only", "the list file cannot be read"},
        {"--list " + shellQuoted(scratch.file("nenhuma.xml")) + " --import-only",
         "no such list file"},
        {"--list " + shellQuoted(scratch.path().string()) + " --import-only",
         "the list file is a folder, not a file"},
        {"--sheet /dev/null" + layout + " --import-only", "the sheet is not a regular file"},
        {"--sheet " + shellQuoted(demoFile("fornecedor-demo.xlsx")) + " --layout " +
             shellQuoted(binaryLayout) + " --import-only",
         "the layout file is not text (UTF-8)"},
    };
    // The checks in the loop do not end the test, so one failing case leaves the others to run;
    // the trace tells which arguments failed.
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(arguments);
        const Output out = batchRun(arguments);
        EXPECT_EQ(out.status, 2) << out.text;
        EXPECT_NE(out.text.find(reason), std::string::npos) << out.text;
        // The password given in the first case must not be repeated in the output, not even in the
        // message that refuses it.
        EXPECT_EQ(out.text.find("segredo"), std::string::npos) << out.text;
    }
    const Output store = batchRun("--list " + shellQuoted(badList) + " --import-only", "NENHUMA");
    EXPECT_EQ(store.status, 2) << store.text;
}

}  // namespace
