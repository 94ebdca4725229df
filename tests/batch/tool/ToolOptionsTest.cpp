// The command line of valtriq-batch: what each form sets, and the lines it refuses.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/valtriq-batch/ListJson.h"
#include "tools/valtriq-batch/Options.h"

namespace valtriq::batchtool {
namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

const std::string kWho = "--dbconfig d/dbconfig.ini --user DEMO --store VARENS ";

TEST(ToolOptions, TheFormsOfTheCommand) {
    const Options sheet = parseOptions(words(
        kWho + "--sheet f.xlsx --layout c.ini --percent -5 --all --save-previous --import-only"));
    EXPECT_EQ(sheet.dbconfig, "d/dbconfig.ini");
    EXPECT_EQ(sheet.user, "DEMO");
    EXPECT_EQ(sheet.store, "VARENS");
    EXPECT_EQ(sheet.sheet, std::filesystem::path("f.xlsx"));
    EXPECT_EQ(sheet.layout, std::filesystem::path("c.ini"));
    EXPECT_FALSE(sheet.list);
    EXPECT_EQ(sheet.percent, -5);
    EXPECT_TRUE(sheet.all);
    EXPECT_TRUE(sheet.savePrevious);
    EXPECT_EQ(sheet.finish, Finish::ImportOnly);

    const Options list = parseOptions(words("--import-only --list l.xml " + kWho));
    EXPECT_EQ(list.list, std::filesystem::path("l.xml"));
    EXPECT_FALSE(list.sheet);
    EXPECT_FALSE(list.percent);
    EXPECT_FALSE(list.all);
    EXPECT_FALSE(list.savePrevious);

    // Without --import-only the list is run; every option of the run ticks its box.
    const Options run = parseOptions(
        words(kWho + "--list l.xml --no-calculate --allow-negative --higher-p3p4 --all-stores "
                     "--list-dir listas --out r.xml --xlsx r.xlsx"));
    EXPECT_EQ(run.finish, Finish::Run);
    EXPECT_TRUE(run.noCalculate);
    EXPECT_TRUE(run.allowNegative);
    EXPECT_TRUE(run.higherP3P4);
    EXPECT_TRUE(run.allStores);
    EXPECT_EQ(run.listDir, std::filesystem::path("listas"));
    EXPECT_EQ(run.out, std::filesystem::path("r.xml"));
    EXPECT_EQ(run.xlsx, std::filesystem::path("r.xlsx"));
    const Options plain = parseOptions(words(kWho + "--list l.xml"));
    EXPECT_EQ(plain.finish, Finish::Run);
    EXPECT_FALSE(plain.noCalculate || plain.allowNegative || plain.higherP3P4 || plain.allStores);
    EXPECT_FALSE(plain.listDir || plain.out || plain.xlsx);
    EXPECT_EQ(parseOptions(words(kWho + "--dry-run --list l.xml --dry-run")).finish,
              Finish::DryRun);

    // What a sheet file gives, without any database.
    const Options dump = parseOptions(words("--dump-sheet f.xlsx --worksheet 2"));
    EXPECT_EQ(dump.dumpSheet, std::filesystem::path("f.xlsx"));
    EXPECT_EQ(dump.worksheet, 2);
    EXPECT_FALSE(parseOptions(words("--dump-sheet f.ods")).worksheet);
}

TEST(ToolOptions, LinesThatMakeNoCommandAreRefusedWithTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {kWho + "--list l.xml --import-only --dry-run", "exclude each other"},
        {kWho + "--list l.xml --import-only --out r.xml", "--import-only runs none"},
        {kWho + "--list l.xml --import-only --xlsx r.xlsx", "--import-only runs none"},
        {kWho + "--list l.xml --list-dir", "--list-dir needs a value"},
        {kWho + "--list l.xml --import-only --password segredo", "--password is refused"},
        {kWho + "--password=segredo --list l.xml --import-only", "--password is refused"},
        {kWho + "--sheet f.xlsx --import-only", "--sheet and --layout go together"},
        {kWho + "--layout c.ini --import-only", "--sheet and --layout go together"},
        {kWho + "--import-only", "--sheet with --layout, or --list, is needed"},
        {kWho + "--sheet f.xlsx --layout c.ini --list l.xml --import-only", "not both"},
        {kWho + "--list l.xml --import-only --percent 1,5", "whole number"},
        {kWho + "--list l.xml --import-only --percent 99999999999", "whole number"},
        {kWho + "--list l.xml --dry-run --simulate", "unknown argument '--simulate'"},
        {kWho + "--list l.xml --import-only --percent", "--percent needs a value"},
        {"--user DEMO --store VARENS --list l.xml --import-only", "--dbconfig, --user and --store"},
        {"--dump-sheet f.xlsx --worksheet 0", "--worksheet takes a worksheet number from 1"},
        {"--dump-sheet f.xlsx --worksheet A", "--worksheet takes a worksheet number from 1"},
        {"--worksheet 1", "--worksheet goes with --dump-sheet"},
        {kWho + "--dump-sheet f.xlsx", "--dump-sheet takes only --worksheet"},
        {"--dump-sheet f.xlsx --import-only", "--dump-sheet takes only --worksheet"},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        try {
            parseOptions(words(line));
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

TEST(ToolOutput, EveryFieldOfARowByNameWithItsType) {
    batch::BatchList list;
    const std::size_t r = list.append();
    list.set(r, batch::Field::Codigo, 1010011LL);
    list.set(r, batch::Field::NovoPreco2, 88.0);
    list.set(r, batch::Field::Produto, std::string("PASTILHA AÇÃO"));
    list.set(r, batch::Field::Preco1, 12.5);
    const Json rows = rowsJson(list);
    ASSERT_EQ(rows.size(), 1u);
    const Json& row = rows[0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : row.items()) keys.push_back(key);
    std::vector<std::string> names;
    for (const batch::FieldSpec& f : batch::listFields()) names.emplace_back(f.name);
    EXPECT_EQ(keys, names);
    EXPECT_EQ(row["Codigo"].dump(), "1010011");
    EXPECT_EQ(row["NovoPreco2"].dump(), "88.0");
    EXPECT_EQ(row["Preco1"].dump(), "12.5");
    EXPECT_EQ(row["Produto"], "PASTILHA AÇÃO");
    EXPECT_TRUE(row["Obs"].is_null());
    EXPECT_TRUE(row["Perc"].is_null());

    RunReport report;
    report.rows = rows;
    report.messages = {"Código 1 não encontrado"};
    const Json out = reportJson(report);
    std::vector<std::string> top;
    for (const auto& [key, value] : out.items()) top.push_back(key);
    EXPECT_EQ(top, (std::vector<std::string>{"rows", "messages", "errors", "written", "refused",
                                             "simulated", "stoppedAt"}));
    EXPECT_EQ(out["messages"][0], "Código 1 não encontrado");
    EXPECT_TRUE(out["errors"].is_array());
    EXPECT_EQ(out["written"], 0);
    EXPECT_TRUE(out["stoppedAt"].is_null());

    report.written = 7;
    report.refused = 2;
    report.simulated = 3;
    report.stoppedAt = 9;
    const Json stopped = reportJson(report);
    EXPECT_EQ(stopped["written"], 7);
    EXPECT_EQ(stopped["refused"], 2);
    EXPECT_EQ(stopped["simulated"], 3);
    EXPECT_EQ(stopped["stoppedAt"], 9);
}

// After a run each row is as its result shows it: the mark it shows (a dry run's own), what
// the run made of it in words and the prices written to its code, after the list's fields.
TEST(ToolOutput, AfterARunEachRowTellsItsResult) {
    batch::BatchList list;
    for (long long code : {1010011LL, 5010011LL, 1010028LL}) {
        const std::size_t r = list.append();
        list.set(r, batch::Field::Codigo, code);
    }
    std::vector<batch::ShownResult> shown(3);
    shown[0] = {{32.9, 34.9, 35.9, 39.9, 41.9, 44.9}, "SIMULADO", "simulado"};
    shown[1] = {{29.9, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                "SIMULADO",
                "simulado pela referência 1010011 (registro 1)"};
    const Json rows = rowsJson(list, shown);
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : rows[0].items()) keys.push_back(key);
    std::vector<std::string> names;
    for (const batch::FieldSpec& f : batch::listFields()) names.emplace_back(f.name);
    names.emplace_back("Resultado");
    for (int k = 1; k <= 6; ++k) names.push_back("PrecoGravado" + std::to_string(k));
    EXPECT_EQ(keys, names);
    EXPECT_EQ(rows[0]["Calculado"], "SIMULADO");
    EXPECT_EQ(rows[0]["Resultado"], "simulado");
    EXPECT_EQ(rows[0]["PrecoGravado6"].dump(), "44.9");
    EXPECT_EQ(rows[1]["Resultado"], "simulado pela referência 1010011 (registro 1)");
    EXPECT_EQ(rows[1]["PrecoGravado1"].dump(), "29.9");
    EXPECT_TRUE(rows[1]["PrecoGravado2"].is_null());
    // A row the run did not reach keeps its list mark and tells nothing.
    EXPECT_TRUE(rows[2]["Calculado"].is_null());
    EXPECT_TRUE(rows[2]["Resultado"].is_null());
    EXPECT_TRUE(rows[2]["PrecoGravado1"].is_null());
}

}  // namespace
}  // namespace valtriq::batchtool
