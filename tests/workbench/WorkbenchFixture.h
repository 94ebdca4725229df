#pragma once
// A workbench form on real embedded databases: a home database, a support database and
// store databases, with dbconfig.ini and the error log in a folder of their own.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"
#include "model/ScriptedInteraction.h"

namespace valtriq::test {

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
        state.UserName = user;
        form->AIBQZV.setDatabaseName(home.path());
        form->AIBQZV.clearParams();
        form->AIBQZV.addParam("user_name=" + user);
        form->AIBQZV.addParam("password=irrelevant-embedded");
        form->AIBQZV.open();
        state.HomeDatabaseName = home.path();
        form->w.setItemIndex("eLojas", 0);
        state.CurrentStore = "VARENS";
    }
    ~WorkbenchFixture() { form->FormClose(); }

    void writeDbConfig(const std::string& text) {
        std::ofstream(hostDir.path() / "dbconfig.ini", std::ios::binary) << text;
    }
    std::string errorLog() const { return readFile(hostDir.path() / "QZVError.log"); }
    // The user picks a store in the list.
    void pickStore(const std::string& code) {
        const auto& items = form->w["eLojas"].items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == code) form->w.userSelectItem("eLojas", static_cast<int>(i));
    }
};

}  // namespace valtriq::test
