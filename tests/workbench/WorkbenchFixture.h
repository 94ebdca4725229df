#pragma once
// A workbench form on real embedded databases: a home database, a support database and
// store databases, with dbconfig.ini and the error log in a folder of their own.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "assembly/OpenWorkbench.h"
#include "model/ScriptedInteraction.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::test {

// Product 1000001 of a store database, changed on the fixture's own connection and kept
// locked while this lives: a write of the row on another connection loses the lock.
class HeldProductRow {
  public:
    explicit HeldProductRow(FixtureDatabase& db) : tr_(db.connection()), q_(db.connection(), tr_) {
        db.exec("UPDATE OR INSERT INTO PRODUTOS (CODIGO, OBS) VALUES (1000001, 'antes')");
        tr_.start();
        q_.setSql("UPDATE PRODUTOS SET OBS = 'da outra conexão' WHERE CODIGO = 1000001");
        q_.execute();
    }

  private:
    hostdb::Transaction tr_;
    hostdb::Query q_;
};

class WorkbenchFixture {
  public:
    TempDir hostDir;
    FixtureDatabase home{Schema::Store, false, "home.fdb"};
    FixtureDatabase support{Schema::Support, false, "suporte.fdb"};
    FixtureDatabase keldrain{Schema::Store, false, "keldrain.fdb"};
    FixtureDatabase ltm1{Schema::Store, false, "ltm1.fdb"};
    WorkbenchState state;
    ScriptedInteraction io;
    std::unique_ptr<TFormPrincipal> form;

    explicit WorkbenchFixture(const std::string& user = "BETO") {
        ::setenv("QZV_HOME", hostDir.path().c_str(), 1);
        writeDbConfig("[DB]\nSUPORTE=" + support.path() + "\nVARENS=" + home.path() +
                      "\nKELDRAIN=" + keldrain.path() + "\nLTM-1=" + ltm1.path() +
                      "\nZOBERANI=" + hostDir.file("missing.fdb") + "\n");
        form = std::make_unique<TFormPrincipal>(state, io);
        form->FormCreate();
        // What the plug-in's entry does before the form is shown.
        openWorkbench(
            *form,
            {.databaseName = home.path(), .userName = user, .password = "irrelevant-embedded"});
    }
    ~WorkbenchFixture() { form->FormClose(); }

    void writeDbConfig(const std::string& text) {
        std::ofstream(hostDir.path() / "dbconfig.ini", std::ios::binary) << text;
    }
    std::string errorLog() const { return readFile(hostDir.path() / "QZVError.log"); }
    // A handler of the form writes product 1000001 on the main connection, as the save does.
    void formWritesTheProduct() {
        form->w.dispatch([this] {
            form->Tra_Geral.start();
            form->Qry_Geral.setSql(
                "UPDATE PRODUTOS SET OBS = 'do formulário' WHERE CODIGO = 1000001");
            form->Qry_Geral.execute();
            form->Tra_Geral.commit();
        });
    }
    // The user picks a store in the list.
    void pickStore(const std::string& code) {
        const auto& items = form->w["eLojas"].items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == code) form->w.userSelectItem("eLojas", static_cast<int>(i));
    }
};

}  // namespace valtriq::test
