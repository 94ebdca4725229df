// valtriq-batch running a list against a demo store: the demo sheet imported and run, run as
// a dry run, updated without recalculation, a list file run with its prices, a row the user's
// rights refuse, and a run that an error ends; what it prints, its exit status, the files it leaves
// and what it wrote in the store database. Each test works on a copy of the demo folder of its own.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "batch/files/ListFile.h"
#include "batch/files/Spreadsheet.h"
#include "hostdb/Admin.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/DemoFolder.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"

namespace {

using json = nlohmann::ordered_json;
using valtriq::test::TempDir;
namespace batch = valtriq::batch;
namespace fs = std::filesystem;

using Output = valtriq::test::CommandOutput;

Output run(const std::string& command) {
    return valtriq::test::runCommand(command);
}

using valtriq::test::shellQuoted;

// SQL run on a database file that no fixture owns.
void execIn(const std::string& path, const std::string& sql) {
    valtriq::hostdb::Connection c;
    c.setDatabaseName(path);
    c.open();
    valtriq::hostdb::runScript(c, sql);
}

class BatchRunProgram : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { made = new valtriq::test::DemoFolder; }
    static void TearDownTestSuite() { delete made; }

    // The demo folder copied, its dbconfig.ini naming the copies.
    void SetUp() override { valtriq::test::copyDemoFolder(made->path(), demo()); }
    fs::path demo() const { return own.path() / "demo"; }
    std::string store() const { return (demo() / "varens.fdb").string(); }
    std::string scalar(const std::string& sql) const {
        return valtriq::test::scalarIn(store(), sql).asText();
    }

    // The demo sheet with its layout, at VARENS as DEMO, and the arguments after those.
    Output runSheet(const std::string& arguments) {
        return runWith("--sheet " + shellQuoted((demo() / "fornecedor-demo.xlsx").string()) +
                       " --layout " + shellQuoted((demo() / "config_columns.ini").string()) + " " +
                       arguments);
    }
    Output runWith(const std::string& arguments, const std::string& user = "DEMO") {
        return run("VALTRIQ_PASSWORD=unused " + shellQuoted(VALTRIQ_BATCH_PROGRAM) +
                   " --dbconfig " + shellQuoted((demo() / "dbconfig.ini").string()) + " --user " +
                   user + " --store VARENS " + arguments + " 2>&1");
    }
    static json parsed(const Output& out) {
        try {
            return json::parse(out.text);
        } catch (const std::exception&) {
            ADD_FAILURE() << out.text;
            return json::object();
        }
    }
    // Everything of the store a run may change, to compare before and after.
    std::string storeRows() const {
        std::string s;
        for (const char* sql :
             {"SELECT LIST(CODIGO || ':' || VARENS1 || '/' || VARENS2 || '/' || VARENS3 || '/' || "
              "VARENS4 || '/' || VARENS5 || '/' || VARENS6 || '/' || COALESCE(QUANT1, '') || "
              "'/' || COALESCE(ORIGEM_PRODUTO, ''), ';') FROM (SELECT * FROM PRODUTOS ORDER BY "
              "CODIGO)",
              "SELECT LIST(CODIGO || ':' || COALESCE(CALCULO_LOTE, '') || '/' || "
              "COALESCE(VLR_AVISTA, ''), ';') FROM (SELECT * FROM CALCULO ORDER BY CODIGO)",
              "SELECT LIST(PRODUTO || ':' || COALESCE(FLAG1, '') || COALESCE(FLAG_ABC, ''), ';') "
              "FROM (SELECT * FROM N_PROMOCAO ORDER BY PRODUTO)",
              "SELECT COUNT(*) FROM N_COMPRAS",
              "SELECT LIST(CODIGO || ':' || COALESCE(TITULO, ''), ';') FROM (SELECT * FROM "
              "TABELA ORDER BY CODIGO)",
              "SELECT LIST(CODIGO_PROMOCIONAL || ':' || DATA, ';') FROM (SELECT * FROM "
              "PRECO_ANTERIOR ORDER BY 1)"})
            s += scalar(sql) + "\n";
        return s;
    }

    static valtriq::test::DemoFolder* made;
    TempDir own;
    TempDir scratch;
};
valtriq::test::DemoFolder* BatchRunProgram::made = nullptr;

TEST_F(BatchRunProgram, TheDemoSheetRunsAgainstTheStoreAndTheResultIsSavedAndExported) {
    const std::string out = scratch.file("resultado.xml");
    const std::string xlsx = scratch.file("resultado.xlsx");
    const std::string lists = scratch.file("listas");
    const Output o = runSheet("--percent 5 --all --save-previous --list-dir " + shellQuoted(lists) +
                              " --out " + shellQuoted(out) + " --xlsx " + shellQuoted(xlsx));
    ASSERT_EQ(o.status, 0) << o.text;
    const json j = parsed(o);
    EXPECT_EQ(j["errors"], json::array());
    EXPECT_EQ(j["messages"],
              json::array({"Gostaria de salvar os preços anteriores?",
                           "Deseja calcular todos os 12 itens?", "Lista exportada: " + xlsx}));
    EXPECT_EQ(j["written"], 12);
    EXPECT_EQ(j["refused"], 0);
    EXPECT_TRUE(j["stoppedAt"].is_null());
    const json& rows = j["rows"];
    ASSERT_EQ(rows.size(), 12u);
    for (const json& row : rows) {
        SCOPED_TRACE(row.dump());
        EXPECT_EQ(row["Calculado"], "SIM");
        const std::string code = std::to_string(row["Codigo"].get<long long>());
        // Saved as a batch row of the sheet, with the cost and margin the list shows.
        EXPECT_EQ(scalar("SELECT CALCULO_LOTE FROM CALCULO WHERE CODIGO = " + code), "S");
        EXPECT_EQ(scalar("SELECT ARQUIVO FROM CALCULO WHERE CODIGO = " + code),
                  (demo() / "fornecedor-demo.xlsx").string());
        EXPECT_NEAR(valtriq::test::scalarIn(store(),
                                            "SELECT CUSTO_SAIDA FROM CALCULO WHERE "
                                            "CODIGO = " +
                                                code)
                        .asDouble(),
                    row["CustoSaida"].get<double>(), 0.005);
        EXPECT_NEAR(
            valtriq::test::scalarIn(store(), "SELECT LUCRO FROM CALCULO WHERE CODIGO = " + code)
                .asDouble(),
            row["Lucro"].get<double>(), 0.005);
    }
    // The product's cash price from the sheet, 31,40, rounded by the window to the
    // standard price 32,90; its flag and class, its remark, its previous prices.
    EXPECT_EQ(scalar("SELECT VARENS1 FROM PRODUTOS WHERE CODIGO = 1010011"), "32,9");
    EXPECT_EQ(scalar("SELECT FLAG1 || FLAG_ABC FROM N_PROMOCAO WHERE PRODUTO = 1010011"), "12A");
    EXPECT_EQ(scalar("SELECT OBSERVACAO FROM N_COMPRAS WHERE PRODUTO = 1010011"),
              "REAJUSTE DO FORNECEDOR");
    EXPECT_EQ(scalar("SELECT PRECO1 FROM PRECO_ANTERIOR WHERE CODIGO_PROMOCIONAL = 1010011"),
              "29,9");
    // The 50 000 code the sheet takes out of its table, and the one it puts in.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABELA WHERE CODIGO = 5010042"), "0");
    EXPECT_EQ(scalar("SELECT TITULO FROM TABELA WHERE CODIGO = 5010011"), "CALCULO EM LOTE");

    // The result list in the list folder, as --out, and as a workbook.
    EXPECT_TRUE(fs::exists(fs::path(lists) / "CalcTemp.xml"));
    const batch::BatchList saved = batch::readListFile(out);
    ASSERT_EQ(saved.size(), 12u);
    EXPECT_EQ(saved.text(11, batch::Field::Calculado), "SIM");
    const auto book = batch::openSpreadsheet(xlsx);
    const batch::Worksheet sheet = book->worksheet(1);
    EXPECT_EQ(sheet.cellAt(0, 0).text(), "Código");
    EXPECT_EQ(sheet.cellAt(1, 0).number(), 1010011);
}

TEST_F(BatchRunProgram, ADryRunChangesNothingAndPrintsWhatARunWouldWrite) {
    const std::string before = storeRows();
    const Output o = runSheet("--percent 5 --all --save-previous --dry-run");
    ASSERT_EQ(o.status, 0) << o.text;
    const json j = parsed(o);
    EXPECT_EQ(storeRows(), before);
    // It asks whether to simulate; its rows are simulated, none written.
    EXPECT_EQ(j["messages"][1], "Deseja simular o cálculo de todos os 12 itens?");
    EXPECT_EQ(j["written"], 0);
    EXPECT_EQ(j["simulated"], 12);
    EXPECT_EQ(j["refused"], 0);
    EXPECT_EQ(j["rows"][0]["Codigo"], 1010011);
    EXPECT_EQ(j["rows"][0]["Calculado"], "SIMULADO");
    EXPECT_EQ(j["rows"][0]["Resultado"], "simulado");
    // The sheet's price stays the row's new price; what a run would write is beside it: the
    // cash price rounded to a standard price.
    EXPECT_DOUBLE_EQ(j["rows"][0]["NovoPreco1"].get<double>(), 31.4);
    EXPECT_DOUBLE_EQ(j["rows"][0]["PrecoGravado1"].get<double>(), 32.9);
}

TEST_F(BatchRunProgram, WithoutRecalculationThePricesAreWrittenByTheRowsRule) {
    const Output o = runSheet("--no-calculate");
    ASSERT_EQ(o.status, 0) << o.text;
    const json j = parsed(o);
    EXPECT_EQ(j["messages"][1], "Deseja apena atualizar os preços de todos os 12 itens?");
    // Rule "Cálculo": the sheet's price 31,40 becomes price 2, the others follow from it.
    EXPECT_EQ(scalar("SELECT VARENS1 FROM PRODUTOS WHERE CODIGO = 1010011"), "29,99");
    EXPECT_EQ(scalar("SELECT VARENS2 FROM PRODUTOS WHERE CODIGO = 1010011"), "31,4");
    EXPECT_EQ(scalar("SELECT VARENS4 FROM PRODUTOS WHERE CODIGO = 1010011"), "32,97");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CALCULO WHERE ARQUIVO = '" +
                     (demo() / "fornecedor-demo.xlsx").string() + "'"),
              "0");
    // The 50 000 codes have no price in the sheet: nothing written for them.
    EXPECT_EQ(j["rows"][1]["Codigo"], 5010011);
    EXPECT_EQ(j["rows"][1]["Calculado"], "NÃO");
    EXPECT_EQ(j["refused"], 4);
    EXPECT_EQ(j["written"], 8);
}

// A list opened from a file runs with the new prices its rows hold, as the import that made
// it would have left it: recalculated, or written directly with --no-calculate, beside its
// flags, notes, origin, table membership and quantities; and a row is "SIM" only when its
// prices were written.
TEST_F(BatchRunProgram, AListFileIsRunWithItsPrices) {
    struct Case {
        const char* options;
        long long code;
        const char* column;
        const char* price;
        const char* question;
    };
    const Case cases[] = {
        {"", 1010011, "VARENS1", "99,9", "Deseja calcular todos os 1 itens?"},
        {"--no-calculate", 1010028, "VARENS2", "99",
         "Deseja apena atualizar os preços de todos os 1 itens?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        batch::BatchList list;
        const std::size_t r = list.append();
        list.set(r, batch::Field::Codigo, c.code);
        list.set(r, batch::Field::CodRef, c.code);
        list.set(r, batch::Field::Empresa, std::string("VARENS"));
        list.set(r, batch::Field::Flag3, std::string("9"));
        list.set(r, batch::Field::ABC, std::string("-"));
        list.set(r, batch::Field::Obs, std::string("-"));
        list.set(r, batch::Field::Origem, 2LL);
        list.set(r, batch::Field::NovoPreco1, 99.0);
        list.set(r, batch::Field::NovoPreco2, 99.0);
        const std::string file = scratch.file("lista.xml");
        batch::writeListFile(list, file);
        const std::string code = std::to_string(c.code);
        const Output o = runWith("--list " + shellQuoted(file) + " " + c.options);
        ASSERT_EQ(o.status, 0) << o.text;
        const json j = parsed(o);
        EXPECT_EQ(j["messages"], json::array({c.question}));
        EXPECT_EQ(j["written"], 1);
        EXPECT_EQ(j["rows"][0]["Calculado"], "SIM");
        EXPECT_EQ(scalar("SELECT FLAG3 FROM N_PROMOCAO WHERE PRODUTO = " + code), "9");
        EXPECT_EQ(scalar("SELECT ORIGEM_PRODUTO FROM PRODUTOS WHERE CODIGO = " + code), "2");
        EXPECT_EQ(
            scalar(std::string("SELECT ") + c.column + " FROM PRODUTOS WHERE CODIGO = " + code),
            c.price);
    }
}

// A list folder where the working list cannot be written (a folder stands where the file
// would be): every row is written all the same, the run reports as it ran (status 0, the
// JSON), and the list not kept is a message of its own.
TEST_F(BatchRunProgram, AListFolderThatCannotBeWrittenCostsTheListOnlyNotTheRunsOutcome) {
    const fs::path lists = scratch.path() / "listas";
    fs::create_directories(lists / "CalcTemp.xml" / "pasta");
    const Output o = runSheet("--percent 5 --all --list-dir " + shellQuoted(lists.string()));
    ASSERT_EQ(o.status, 0) << o.text;
    const json j = parsed(o);
    EXPECT_EQ(j["written"], 12);
    EXPECT_EQ(j["rows"].size(), 12u);
    bool told = false;
    for (const auto& m : j["messages"])
        told =
            told || m.get<std::string>().rfind("A lista de trabalho não pôde ser guardada", 0) == 0;
    EXPECT_TRUE(told) << j["messages"].dump();
    EXPECT_EQ(j["errors"], json::array());
    EXPECT_NE(scalar("SELECT VARENS2 FROM PRODUTOS WHERE CODIGO = 1010011"), "32,9");
}

// COMPRAS may not move a product into the restricted promotion 20: that row alone is
// refused, whole, and the run ends normally.
TEST_F(BatchRunProgram, ARowTheUsersRightsRefuseIsRefusedAndTheRunEndsNormally) {
    batch::BatchList list;
    for (long long code : {1010011LL, 1010028LL}) {
        const std::size_t r = list.append();
        list.set(r, batch::Field::Codigo, code);
        list.set(r, batch::Field::CodRef, code);
        list.set(r, batch::Field::Empresa, std::string("VARENS"));
        list.set(r, batch::Field::Flag3, std::string("9"));
        list.set(r, batch::Field::ABC, std::string("-"));
        list.set(r, batch::Field::Obs, std::string("-"));
    }
    list.set(0, batch::Field::Flag2, std::string("20"));
    const std::string file = scratch.file("lista.xml");
    batch::writeListFile(list, file);
    const std::string promotion = scalar(
        "SELECT COALESCE(FLAG2, 0) || '/' || COALESCE(FLAG3, '') FROM N_PROMOCAO WHERE "
        "PRODUTO = 1010011");
    const Output o = runWith("--list " + shellQuoted(file), "COMPRAS");
    ASSERT_EQ(o.status, 0) << o.text;
    const json j = parsed(o);
    EXPECT_EQ(j["stoppedAt"], nullptr);
    EXPECT_EQ(j["errors"], json::array());
    EXPECT_EQ(j["written"], 1);
    EXPECT_EQ(j["refused"], 1);
    ASSERT_EQ(j["messages"].size(), 2u) << o.text;
    const std::string why = j["messages"][1].get<std::string>();
    EXPECT_EQ(why.rfind("Usuário não tem permissão para alterar a promoção numérica de ", 0), 0u)
        << why;
    EXPECT_NE(why.find("a promoção 20 é restrita."), std::string::npos) << why;
    EXPECT_EQ(j["rows"][0]["Calculado"], "NÃO");
    EXPECT_EQ(scalar("SELECT COALESCE(FLAG2, 0) || '/' || COALESCE(FLAG3, '') FROM N_PROMOCAO "
                     "WHERE PRODUTO = 1010011"),
              promotion);
    EXPECT_EQ(scalar("SELECT FLAG3 FROM N_PROMOCAO WHERE PRODUTO = 1010028"), "9");
}

// A product whose counter prices are 0: the margins of its row's load divide by zero. The
// error is reported with its row, in the messages and the errors, and logged; the row is
// written and the run ends normally.
TEST_F(BatchRunProgram, AnErrorOfARowsCalculationIsReportedWithItsRowAndTheRunGoesOn) {
    execIn(store(), "UPDATE PRODUTOS SET VARENS5 = 0, VARENS6 = 0 WHERE CODIGO = 1010028;");
    batch::BatchList list;
    for (long long code : {1010011LL, 1010028LL}) {
        const std::size_t r = list.append();
        list.set(r, batch::Field::Codigo, code);
        list.set(r, batch::Field::CodRef, code);
        list.set(r, batch::Field::Empresa, std::string("VARENS"));
        list.set(r, batch::Field::ABC, std::string("-"));
        list.set(r, batch::Field::Obs, std::string("-"));
        list.set(r, batch::Field::NovoPreco1, 99.0);
    }
    const std::string file = scratch.file("lista.xml");
    batch::writeListFile(list, file);
    const Output o = runWith("--list " + shellQuoted(file));
    ASSERT_EQ(o.status, 0) << o.text;
    const json j = parsed(o);
    const std::string named =
        "Erro no registro 2 (código 1010028): Floating point division by zero";
    EXPECT_EQ(j["messages"],
              json::array({"Deseja calcular todos os 2 itens?",
                           named + "\r\rPara mais informações fale com o Administrador do "
                                   "Sistema"}));
    EXPECT_EQ(j["errors"], json::array({{{"type", "EZeroDivide"}, {"text", named}}}));
    EXPECT_EQ(j["written"], 2);
    EXPECT_EQ(j["stoppedAt"], nullptr);
    EXPECT_EQ(j["rows"][1]["Resultado"],
              "gravado; erro no cálculo: Floating point division by zero");
    EXPECT_NE(valtriq::test::readFile(demo() / "QZVError.log").find(named), std::string::npos);
    EXPECT_NE(scalar("SELECT VARENS5 FROM PRODUTOS WHERE CODIGO = 1010028"), "0");
}

TEST_F(BatchRunProgram, AnErrorEndsTheRunWithStatusOneAndTheRowItStoppedAt) {
    execIn(store(),
           "CREATE EXCEPTION PRICE_REFUSED 'preço recusado pelo teste';"
           "SET TERM ^ ;"
           "CREATE TRIGGER REFUSE_PRICE FOR PRODUTOS BEFORE UPDATE AS BEGIN "
           "IF (NEW.CODIGO = 1010028) THEN "
           "EXCEPTION PRICE_REFUSED; END^"
           "SET TERM ; ^"
           "GRANT USAGE ON EXCEPTION PRICE_REFUSED TO PUBLIC;");
    const std::string out = scratch.file("resultado.xml");
    const Output o = runSheet("--out " + shellQuoted(out));
    ASSERT_EQ(o.status, 1) << o.text;
    const json j = parsed(o);
    EXPECT_EQ(j["stoppedAt"], 3);
    EXPECT_EQ(j["written"], 2);
    EXPECT_EQ(j["refused"], 1);
    ASSERT_EQ(j["errors"].size(), 1u) << o.text;
    EXPECT_EQ(
        j["errors"][0]["text"].get<std::string>().rfind("Erro no registro 3 (código 1010028): ", 0),
        0u);
    const batch::BatchList saved = batch::readListFile(out);
    ASSERT_EQ(saved.size(), 12u);
    EXPECT_EQ(saved.text(2, batch::Field::Calculado), "NÃO");
    EXPECT_EQ(saved.text(3, batch::Field::Calculado), "");
    // The failed row is gone whole: its class is not written either.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM N_PROMOCAO WHERE PRODUTO = 1010028"), "0");
}

}  // namespace
