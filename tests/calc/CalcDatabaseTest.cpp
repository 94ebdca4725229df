// valtriq-calc on real databases: the demo folder made by make-demo.sh, the window opened
// as the host opens it, the product loaded from the store, a save that writes for real.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/CommandOutput.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;
using valtriq::test::TempDir;

using Output = valtriq::test::CommandOutput;

Output run(const std::string& command) {
    return valtriq::test::runCommand(command);
}

class CalcOnDatabases : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { demoFolder = new valtriq::test::DemoFolder; }
    static void TearDownTestSuite() { delete demoFolder; }
    static std::string demo() { return demoFolder->path().string(); }

    json calc(const json& theCase, const std::string& user = "DEMO") {
        const std::string path = demoFolder->file("case.json");
        std::ofstream(path) << theCase.dump();
        const Output out =
            run("VALTRIQ_PASSWORD=unused '" + std::string(VALTRIQ_CALC_PROGRAM) + "' --dbconfig '" +
                demo() + "/dbconfig.ini' --user " + user + " '" + path + "'");
        EXPECT_EQ(out.status, 0) << out.text;
        return json::parse(out.text);
    }
    double column(const std::string& sql) {
        return valtriq::test::scalarIn(demo() + "/varens.fdb", sql).asDouble();
    }

    static valtriq::test::DemoFolder* demoFolder;
};
valtriq::test::DemoFolder* CalcOnDatabases::demoFolder = nullptr;

const json kReprice = json::array({json{{"focus", "VlCalculado1"}},
                                   json{{"text", json::array({"VlCalculado1", "57,30"})}},
                                   json{{"focus", "VlCalculado2"}}});

TEST_F(CalcOnDatabases, SaveWritesThePricesTheWindowShowed) {
    // First the repricing alone: what the buyer would see before pressing F5.
    const json shown = calc({{"store", "VARENS"}, {"code", "1010011"}, {"events", kReprice}});
    ASSERT_EQ(shown["errors"], json::array()) << shown.dump(2);
    const json& f = shown["fields"];
    // The load filled the form from the store and the cash price moved the others.
    ASSERT_NE(f["VlCalculado2"]["value"].get<double>(), f["VlCalculado1"]["value"].get<double>());

    // The store holds other prices until the save.
    ASSERT_NE(column("select varens2 from produtos where codigo = 1010011"),
              f["VlCalculado2"]["value"].get<double>());
    json events = kReprice;
    events.push_back({{"key", json::array({"VlCalculado2", "F5"})}});
    const json saved = calc({{"store", "VARENS"}, {"code", "1010011"}, {"events", events}});
    ASSERT_EQ(saved["errors"], json::array()) << saved.dump(2);

    const char* columns[] = {"Varens1", "Varens2", "Varens3", "Varens4", "Varens5", "Varens6"};
    const char* fields[] = {"VlCalculado1", "VlCalculado2", "VlCalculado3",
                            "VlCalculado4", "VlBalcao5",    "VlBalcao6"};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(
            column(std::string("select ") + columns[i] + " from produtos where codigo = 1010011"),
            f[fields[i]]["value"].get<double>())
            << columns[i];
    EXPECT_DOUBLE_EQ(column("select custo_saida from produtos where codigo = 1010011"),
                     f["eCusto"]["value"].get<double>());
    EXPECT_DOUBLE_EQ(column("select lucro from calculo where codigo = 1010011"),
                     f["eLucro"]["value"].get<double>());
}

TEST_F(CalcOnDatabases, QuestionsTakeTheirAnswersInOrderAndAnUnansweredOneIsNo) {
    const double before =
        column("select coalesce(flag2, 0) from n_promocao where produto = 1010042");
    const json change = json::array({json{{"focus", "ePromoNumerica"}},
                                     json{{"text", json::array({"ePromoNumerica", "77"})}},
                                     json{{"focus", "eNF"}}});
    const json declined = calc({{"store", "VARENS"}, {"code", "1010042"}, {"events", change}});
    ASSERT_EQ(declined["messages"].back()["text"], "Confirma a altaração da promoção numérica?");
    EXPECT_DOUBLE_EQ(column("select coalesce(flag2, 0) from n_promocao where produto = 1010042"),
                     before);

    const json accepted = calc({{"store", "VARENS"},
                                {"code", "1010042"},
                                {"events", change},
                                {"answers", json::array({"Yes"})}});
    EXPECT_EQ(accepted["errors"], json::array());
    EXPECT_DOUBLE_EQ(column("select flag2 from n_promocao where produto = 1010042"), 77);
}

TEST_F(CalcOnDatabases, AUserWithoutTheRightCannotSave) {
    json events = kReprice;
    events.push_back({{"key", json::array({"VlCalculado2", "F5"})}});
    const double before = column("select varens1 from produtos where codigo = 1010066");
    const json out = calc({{"store", "VARENS"}, {"code", "1010066"}, {"events", events}}, "VENDAS");
    EXPECT_EQ(out["errors"], json::array());
    EXPECT_DOUBLE_EQ(column("select varens1 from produtos where codigo = 1010066"), before);
}

// The footer's store buttons act on mouse-up, as on screen: a click on ZOBERANI's button at
// VARENS shows the sales and arrivals the footer shows when the product is loaded at
// ZOBERANI; the current stock, which only a load fills, is emptied.
TEST_F(CalcOnDatabases, AClickOnAFooterStoreButtonShowsThatStoresSales) {
    const json withFooter =
        json::array({json{{"click", "eRodape"}}, json{{"key", json::array({"eCodigo", "Enter"})}}});
    const json atZoberani =
        calc({{"store", "ZOBERANI"}, {"code", "1010011"}, {"events", withFooter}});
    const json atVarens = calc({{"store", "VARENS"}, {"code", "1010011"}, {"events", withFooter}});
    ASSERT_EQ(atZoberani["errors"], json::array()) << atZoberani.dump(2);
    // The two stores sold the product differently, or the click would show nothing new.
    ASSERT_NE(atZoberani["footer"], atVarens["footer"]);

    json clicking = withFooter;
    clicking.push_back({{"click", "cZoberani"}});
    const json clicked = calc({{"store", "VARENS"}, {"code", "1010011"}, {"events", clicking}});
    EXPECT_EQ(clicked["errors"], json::array());
    json expected = atZoberani["footer"];
    expected["Label15"] = "";
    EXPECT_EQ(clicked["footer"], expected);
}

TEST(CalcProgramArguments, ThePasswordIsNeverAnArgumentAndTheConfigurationMustExist) {
    const std::string program = std::string("'") + VALTRIQ_CALC_PROGRAM + "'";
    EXPECT_NE(run(program + " --dbconfig x.ini --user A --password secret case.json 2>&1").status,
              0);
    TempDir dir;
    const std::string path = dir.file("case.json");
    std::ofstream(path) << R"({"store": "VARENS", "code": "1010011"})";
    const Output out =
        run(program + " --dbconfig '" + dir.file("nowhere.ini") + "' --user A '" + path + "' 2>&1");
    EXPECT_NE(out.status, 0);
    EXPECT_NE(out.text.find("nowhere.ini"), std::string::npos) << out.text;
}

// Through the server a refused login stops the run before anything is shown, with the
// server's own text and never the password.
TEST(CalcProgramArguments, ARefusedLoginStopsTheRunWithoutShowingThePassword) {
    const valtriq::test::ServerLogin login = valtriq::test::serverLogin();
    valtriq::test::FixtureDatabase served(valtriq::test::Schema::Store, true, "served.fdb");
    served.release();
    TempDir dir;
    std::ofstream(dir.file("dbconfig.ini")) << "[DB]\nVARENS=" << served.serverPath() << "\n";
    const std::string path = dir.file("case.json");
    std::ofstream(path) << R"({"store": "VARENS", "code": "1010011"})";
    const std::string wrong = login.password + "-trocada";
    ::setenv("VALTRIQ_PASSWORD", wrong.c_str(), 1);
    const Output out =
        run(std::string("'") + VALTRIQ_CALC_PROGRAM + "' --dbconfig '" + dir.file("dbconfig.ini") +
            "' --user " + login.user + " '" + path + "' 2>&1");
    ::unsetenv("VALTRIQ_PASSWORD");
    EXPECT_NE(out.status, 0);
    EXPECT_NE(out.text.find("user name and password are not defined"), std::string::npos)
        << out.text;
    EXPECT_EQ(out.text.find(wrong), std::string::npos);
    // A failed open is told, not logged, as when the host's call fails.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "QZVError.log"));
}

}  // namespace
