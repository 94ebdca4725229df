// A batch run on a store database that the workbench reaches through a Firebird server, and
// the server gone in the middle of a row: the row is gone whole, the rows before it stay,
// the list is saved with its marks, the error names the row, and once the server is back
// "Continuar" and the next run work. The server is one of the test's own.

#include <gtest/gtest.h>

#include <functional>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "batch/files/ListFile.h"
#include "batch/files/ListFolder.h"
#include "batch/forms/ListGrid.h"
#include "batch/run/ApplyBatch.h"
#include "model/ScriptedInteraction.h"
#include "tests/batch/run/CommandFixture.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/PrivateServer.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

// Says when the workbench repaints, which a row does once its first writes are made.
class RepaintWatch : public ScriptedInteraction {
  public:
    std::function<void()> onRepaint;
    void processPendingMessages() override {
        ScriptedInteraction::processPendingMessages();
        if (onRepaint) onRepaint();
    }
};

class ServerStop : public ::testing::Test {
  protected:
    ServerStop() {
        ::setenv("VALTRIQ_LIST_DIR", (lists.path() / "ListaCalculo").c_str(), 1);
        ::setenv("QZV_HOME", home.path().c_str(), 1);
        for (int i = 1; i <= 5; ++i) {
            const std::string code = std::to_string(1000000 + i);
            store.exec(
                "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, CAT, "
                "VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CALC_AUTO) VALUES (" +
                code + ", " + code + ", 'PRODUTO " + code +
                "', 'ELETRICA', 'N', 100, 40, 45, 50, 55, 60, 65, 'NAO');"
                "INSERT INTO CALCULO (CODIGO, NOTA_FISCAL, PEDIDO, ICM_ENTRADA, "
                "ICM_SAIDA, VALOR_FABRICA) VALUES (" +
                code + ", 20, 20, 12, 18, 20);");
        }
        store.release();
        for (std::string& name : state.StoreDatabaseName) name = "/nowhere/other-store.fdb";
        state.StoreDatabaseName[0] = server.path(store.path());  // VARENS
        form = std::make_unique<TFormPrincipal>(state, io);
        form->FormCreate();
        installBehaviour(*form);
        openWorkbench(*form, {.databaseName = server.path(store.path()),
                              .userName = server.user(),
                              .password = server.password(),
                              .logFolder = home.path()});
        state.PermissaoCalculo = true;
        form->w.setItemIndex("eLojas", 0);
        state.CurrentStore = "VARENS";
        form->tbPrecosPadrao.assign({39, 40, 45, 49, 50, 55, 59, 60, 65, 69, 70, 75, 80});
        form->w.modify("chPrecoPadrao", [](Control& c) { c.checked = true; });
    }
    ~ServerStop() override {
        form.reset();
        ::unsetenv("VALTRIQ_LIST_DIR");
        ::unsetenv("QZV_HOME");
    }

    // Automático with the rows of these codes, Executar, Yes; in each result window `then`.
    void run(const std::vector<long long>& codes,
             std::function<void(Window&, std::size_t)> inResult) {
        BatchList rows;
        for (long long code : codes) addImportedRow(rows, code);
        std::size_t modal = 0;
        io.onModal = [&](Window& w) {
            if (modal++ == 0) {
                openRows(w, io, rows, lists.path() / "ListaCalculo");
                w.setEnabled("btCalcular", true);
                w.userClick("btCalcular");
            } else {
                results.push_back(readListFile(workingListFile()));
                inResult(w, modal - 2);
            }
            return Answer::None;
        };
        io.onQuestion = [](const Message& m) {
            return m.caption == "Confirmação" ? Answer::Yes : Answer::No;
        };
        form->w.dispatch([this] { ApplyBatch(*form, session); });
    }
    // Read through the server on a connection of its own.
    std::string pricesAndFlags() {
        hostdb::Connection c;
        c.addParam("user_name=" + server.user());
        c.addParam("password=" + server.password());
        c.setDatabaseName(server.path(store.path()));
        c.open();
        hostdb::Transaction t(c);
        hostdb::Query q(c, t);
        t.start();
        q.setSql(
            "SELECT P.CODIGO, P.VARENS4, N.FLAG3 FROM PRODUTOS P LEFT JOIN N_PROMOCAO N ON "
            "N.PRODUTO = P.CODIGO WHERE P.CODIGO < 2000000 ORDER BY P.CODIGO");
        std::string s;
        for (q.open(); !q.eof(); q.next()) {
            if (!s.empty()) s += "; ";
            s += q["CODIGO"].asText() + " " + q["VARENS4"].asText() + " " +
                 (q["FLAG3"].isNull() ? std::string("-") : q["FLAG3"].asText());
        }
        t.commit();
        return s;
    }

    PrivateServer server;
    FixtureDatabase store{Schema::Store, true, "varens.fdb"};
    TempDir home;
    TempDir lists;
    WorkbenchState state;
    RepaintWatch io;
    std::unique_ptr<TFormPrincipal> form;
    BatchSession session;
    std::vector<BatchList> results;
};

TEST_F(ServerStop, ARowCutByTheServerIsGoneWholeAndTheRunGoesOnOnceItIsBack) {
    // In the middle of the third row: its flags written, its prices not yet.
    io.onRepaint = [this] {
        if (form->w.text("Label8") == "Calculando o código 1000003 registro 3/5") {
            io.onRepaint = nullptr;
            server.kill();
        }
    };
    run({1000001, 1000002, 1000003, 1000004, 1000005}, [this](Window& result, std::size_t i) {
        if (i == 0) server.start();
        result.userClick(i == 0 ? "btContinuar" : "btFechar");
    });

    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(BatchCommand::marks(results[0]), "SIM SIM NÃO - -");
    EXPECT_EQ(BatchCommand::marks(results[1]), "SIM SIM NÃO SIM SIM");
    const std::vector<std::string> texts = io.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1].rfind("Erro no registro 3 (código 1000003): ", 0), 0u) << texts[1];
    EXPECT_EQ(pricesAndFlags(),
              "1000001 70 7; 1000002 70 7; 1000003 55 -; 1000004 70 7; 1000005 70 7");
    EXPECT_FALSE(state.BatchRunning);
    EXPECT_FALSE(state.BatchSaving);

    // The next run, on the connection the workbench opened again.
    results.clear();
    run({1000003}, [](Window& result, std::size_t) { result.userClick("btFechar"); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(BatchCommand::marks(results[0]), "SIM");
    EXPECT_EQ(pricesAndFlags(),
              "1000001 70 7; 1000002 70 7; 1000003 70 7; 1000004 70 7; 1000005 70 7");
}

// The server gone between two runs: the next run opens the connection again by itself.
TEST_F(ServerStop, AServerRestartedBetweenRunsIsNoError) {
    run({1000001}, [](Window& result, std::size_t) { result.userClick("btFechar"); });
    server.restart();
    results.clear();
    io.clear();
    run({1000002}, [](Window& result, std::size_t) { result.userClick("btFechar"); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(BatchCommand::marks(results[0]), "SIM");
    EXPECT_EQ(io.texts(), std::vector<std::string>{"Deseja calcular todos os 1 itens?"});
}

}  // namespace
}  // namespace valtriq::test
