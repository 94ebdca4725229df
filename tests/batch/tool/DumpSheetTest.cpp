// valtriq-batch --dump-sheet: what the workbench reads from a supplier's file, every cell as
// JSON, with no database; a file it refuses gives status 2 and the reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/CommandOutput.h"

namespace {

using json = nlohmann::ordered_json;
// Runs the built batch program through the shell on fixture sheets and checks its exit status and
// what it prints. A test quotes a path under kSheets and passes it to dump(), which merges
// standard error into the captured text. The output is therefore parsed as JSON only after the
// status has proved to be 0; the refusal test searches the plain text instead.
const std::filesystem::path kSheets = std::filesystem::path(VALTRIQ_BATCH_FIXTURES) / "sheets";

// The arguments go into the shell line as they are, so each caller quotes its own path and leaves
// options such as --worksheet outside the quotes, to arrive as separate words.
valtriq::test::CommandOutput dump(const std::string& arguments) {
    return valtriq::test::runCommand("'" + std::string(VALTRIQ_BATCH_PROGRAM) + "' --dump-sheet " +
                                     arguments + " 2>&1");
}

TEST(DumpSheet, EveryCellWithItsKindAndValue) {
    const auto out = dump("'" + (kSheets / "openpyxl-precos.xlsx").string() + "'");
    ASSERT_EQ(out.status, 0) << out.text;
    const json j = json::parse(out.text);
    EXPECT_EQ(j["file"], "openpyxl-precos.xlsx");
    EXPECT_EQ(j["format"], "xlsx");
    ASSERT_EQ(j["worksheets"].size(), 1u);
    const json& sheet = j["worksheets"][0];
    EXPECT_EQ(sheet["number"], 1);
    EXPECT_EQ(sheet["name"], "Preços");
    // Indexed by address, so the checks do not depend on the order in which the cells are printed.
    json byAddress = json::object();
    for (const json& cell : sheet["cells"]) byAddress[cell["address"].get<std::string>()] = cell;
    // Comparing the whole object also fails on an extra or missing key, which checks of single
    // keys would let through.
    EXPECT_EQ(byAddress["A1"],
              json::parse(R"({"address": "A1", "kind": "text", "value": "Código"})"));
    EXPECT_EQ(byAddress["A2"]["kind"], "number");
    EXPECT_EQ(byAddress["A2"]["value"], 1010011.0);
    // A formula without a kept result, calculated as the import calculates it.
    EXPECT_EQ(byAddress["C4"]["value"], 39.8);
    EXPECT_EQ(byAddress["C5"],
              json::parse(R"({"address": "C5", "kind": "error", "value": "#DIV/0!"})"));
    // One that cannot be: an error without a code, and why.
    EXPECT_EQ(byAddress["C6"]["kind"], "error");
    EXPECT_TRUE(byAddress["C6"]["value"].is_null());
    // get<std::string>() throws on a null, so a cell without a reason fails here too.
    EXPECT_NE(byAddress["C6"]["reason"].get<std::string>().find("não a calcula"),
              std::string::npos);
    // contains() and not [], which would add a null entry for D3 to this object.
    EXPECT_FALSE(byAddress.contains("D3"));  // nothing there
}

TEST(DumpSheet, OneWorksheetByItsNumber) {
    const auto out = dump("'" + (kSheets / "libreoffice-fontes.ods").string() + "' --worksheet 2");
    ASSERT_EQ(out.status, 0) << out.text;
    const json j = json::parse(out.text);
    ASSERT_EQ(j["worksheets"].size(), 1u);
    // The only worksheet printed sits at index 0 but keeps its number in the file, 2.
    EXPECT_EQ(j["worksheets"][0]["number"], 2);
    EXPECT_EQ(j["worksheets"][0]["name"], "Textos");
    EXPECT_EQ(j["worksheets"][0]["cells"][0]["value"], "primeira linha\nsegunda linha");
}

TEST(DumpSheet, AFileItRefusesGivesStatus2AndTheReason) {
    // The first test finds a single worksheet in openpyxl-precos.xlsx, so asking for number 3 goes
    // past the end.
    const std::pair<std::string, std::string> cases[] = {
        {"'" + (kSheets / "binaria.xlsb").string() + "'", ".xlsb"},
        {"'" + (kSheets / "openpyxl-precos.xlsx").string() + "' --worksheet 3", "não tem a aba 3"},
        {"'" + (kSheets / "nenhuma.xlsx").string() + "'", "Não foi possível abrir a planilha"},
    };
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(arguments);
        const auto out = dump(arguments);
        EXPECT_EQ(out.status, 2);
        // rfind() with position 0 can match only at the start, so the program's name must open the
        // text.
        EXPECT_EQ(out.text.rfind("valtriq-batch: ", 0), 0u) << out.text;
        EXPECT_NE(out.text.find(reason), std::string::npos) << out.text;
    }
}

}  // namespace
