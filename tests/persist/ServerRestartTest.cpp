// The Firebird server restarts while the workbench is open on its databases: the next load
// works without a word, at the main store and at another one, and a save that the restart
// cuts in the middle writes nothing, says so, and the next save writes everything.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "assembly/InstallBehaviour.h"
#include "assembly/OpenWorkbench.h"
#include "model/ScriptedInteraction.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/PrivateServer.h"
#include "workbench/Stores.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {
namespace {

constexpr const char* kReported = "Para mais informações fale com o Administrador do Sistema";

// A scripted interaction that runs something when a given status message is painted.
class StatusHook : public ScriptedInteraction {
  public:
    std::function<void()> onPaint;
    void processPendingMessages() override {
        ScriptedInteraction::processPendingMessages();
        if (onPaint) onPaint();
    }
};

// Product 1000001 with a code in each promotional table, and a 90 000 row of another
// product in Tabela that every save outside LTM-1 removes.
constexpr const char* kProduct =
    "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, OBS, CAT, VARENS1, "
    "VARENS5, VARENS6, CALC_AUTO) VALUES (1000001, 1000001, 'FAROL X', 'ELETRICA', 'N', 'obs', "
    "100, 90, 99, 104, 'SIM');"
    "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, VARENS1) VALUES "
    "(5000001, 1000001, 100, 80);"
    "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, VARENS1) VALUES "
    "(6000001, 1000001, 100, 81);"
    "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, VARENS1) VALUES "
    "(7000001, 1000001, 100, 82);"
    "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, VARENS1) VALUES "
    "(8000001, 1000001, 100, 83);"
    "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, VARENS1) VALUES "
    "(9000001, 1000001, 100, 84);"
    "INSERT INTO TABELA (CODIGO, PROMOCAO) VALUES (9000777, '90000');";

class WorkbenchServerRestart : public ::testing::Test {
  protected:
    void SetUp() override {
        for (FixtureDatabase* db : {&varens, &sirfa}) {
            db->exec(kProduct);
            db->release();
        }
        state.StoreDatabaseName[*storeIndex("VARENS")] = server.path(varens.path());
        state.StoreDatabaseName[*storeIndex("SIRFA")] = server.path(sirfa.path());
        state.PermissaoCalculo = state.PermissaoCalculo50000 = true;
        ::setenv("QZV_HOME", hostDir.path().c_str(), 1);
        form = std::make_unique<TFormPrincipal>(state, io);
        form->FormCreate();
        installBehaviour(*form);
        openWorkbench(*form, {.caption = "Valtriq",
                              .databaseName = server.path(varens.path()),
                              .userName = server.user(),
                              .password = server.password(),
                              .logFolder = hostDir.path()});
        // As the activation shows them to a buyer who may save.
        for (const char* button : {"btGravar", "btRepetir", "Button5"})
            form->w.setVisible(button, true);
    }
    void TearDown() override {
        form->FormClose();
        ::unsetenv("QZV_HOME");
    }
    void pick(const std::string& store) {
        form->w.userSelectItem("eLojas", static_cast<int>(*storeIndex(store)));
    }
    void load() {
        Window& w = form->w;
        w.userFocus("eCodigo");
        w.userText("eCodigo", "1000001");
        w.userKey("eCodigo", Key::of(Key::Enter));
    }
    // The errors the window reported since the last look (the origin hints are no errors).
    std::vector<std::string> reported() {
        std::vector<std::string> errors;
        for (const auto& shown : io.shown)
            if (shown.message.text.find(kReported) != std::string::npos)
                errors.push_back(shown.message.text);
        io.clear();
        return errors;
    }
    // F5 in the cash price with a new price, as the buyer saves.
    void save(const char* price) {
        Window& w = form->w;
        w.userFocus("VlCalculado1");
        w.userText("VlCalculado1", price);
        w.userFocus("VlCalculado2");
        w.userKey("VlCalculado2", Key::of(Key::F5));
    }
    // What the save writes, as the server holds it.
    std::string written(FixtureDatabase& db) {
        hostdb::Connection c;
        c.addParam("user_name=" + server.user());
        c.addParam("password=" + server.password());
        c.setDatabaseName(server.path(db.path()));
        c.open();
        hostdb::Transaction tr(c);
        hostdb::Query q(c, tr);
        tr.start();
        std::string text;
        q.setSql("SELECT CODIGO, VARENS1, VARENS6, CUSTO_SAIDA FROM PRODUTOS ORDER BY CODIGO");
        for (q.open(); !q.eof(); q.next())
            text += q["CODIGO"].asText() + " " + q["VARENS1"].asText() + " " +
                    q["VARENS6"].asText() + " " + q["CUSTO_SAIDA"].asText() + "\n";
        q.setSql("SELECT CODIGO, VLR_AVISTA FROM CALCULO ORDER BY CODIGO");
        for (q.open(); !q.eof(); q.next())
            text += "calculo " + q["CODIGO"].asText() + " " + q["VLR_AVISTA"].asText() + "\n";
        q.setSql("SELECT CODIGO, PROMOCAO FROM TABELA ORDER BY CODIGO");
        for (q.open(); !q.eof(); q.next())
            text += "tabela " + q["CODIGO"].asText() + " " + q["PROMOCAO"].asText() + "\n";
        tr.commit();
        return text;
    }

    PrivateServer server;
    TempDir hostDir;
    FixtureDatabase varens{Schema::Store, true, "varens.fdb"};
    FixtureDatabase sirfa{Schema::Store, true, "sirfa.fdb"};
    WorkbenchState state;
    StatusHook io;
    std::unique_ptr<TFormPrincipal> form;
};

TEST_F(WorkbenchServerRestart, TheNextLoadAttachesAnewAndWorks) {
    for (const char* store : {"VARENS", "SIRFA"}) {
        SCOPED_TRACE(store);
        pick(store);
        load();
        EXPECT_EQ(form->w.text("lblCodigo"), "1000001 ");
        EXPECT_EQ(reported(), std::vector<std::string>{});
        server.restart();
        form->w.setText("vlAtual1", "");
        load();
        EXPECT_EQ(reported(), std::vector<std::string>{});
        EXPECT_EQ(form->w.text("lblCodigo"), "1000001 ");
        EXPECT_EQ(form->w.text("vlAtual1"), "90,00");
        EXPECT_EQ(form->w.text("vlVarens1"), "0,00");  // never calculated at VARENS
        EXPECT_EQ(form->AIBQZV.databaseName(), state.storeDatabase(store));
    }
}

TEST_F(WorkbenchServerRestart, ASaveCutByARestartWritesNothingAndIsReported) {
    const std::string before = written(varens);
    load();
    reported();
    // The restart comes after the prices and the records are written, before the unit of
    // work ends: the last write of the save is the removal of the 90 000 rows.
    io.onPaint = [&] {
        if (form->w.text("Panel1") != "Retirando as tabelas 90000 das Promoções") return;
        io.onPaint = nullptr;
        server.restart();
    };
    save("120,00");
    const std::vector<std::string> errors = reported();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(written(varens), before);
    EXPECT_NE(form->w.text("StatusBar1"), "Final de Gravação");
    EXPECT_FALSE(form->w["Panel1"].visible);

    // The buyer loads again and saves: every write is there.
    load();
    save("120,00");
    EXPECT_EQ(reported(), std::vector<std::string>{});
    EXPECT_EQ(form->w.text("StatusBar1"), "Final de Gravação");
    const std::string after = written(varens);
    EXPECT_NE(after.find("1000001 120 "), std::string::npos) << after;
    EXPECT_NE(after.find("calculo 1000001 120"), std::string::npos) << after;
    for (const char* code : {"5000001", "6000001", "7000001", "8000001", "9000001"})
        EXPECT_NE(after.find(std::string("calculo ") + code), std::string::npos) << code;
    EXPECT_EQ(after.find("tabela 9000777"), std::string::npos) << after;
}

}  // namespace
}  // namespace valtriq::test
