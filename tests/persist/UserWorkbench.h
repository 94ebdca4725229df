#pragma once
// The whole workbench opened by a user of the demo's rights (DEMO holds every right,
// COMPRAS may save but not reprice the restricted promotions 10 and 20, VENDAS may only
// look), on a main store of two products:
// - 1000001 under promotion 30, with codes in all five tables, of which the 60 000 and the
//   90 000 codes are in Tabela;
// - 1000002 under the restricted promotion 20.

#include <memory>
#include <string>

#include "model/ScriptedInteraction.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::test {

class UserWorkbench {
  public:
    explicit UserWorkbench(const std::string& user);
    ~UserWorkbench();
    UserWorkbench(const UserWorkbench&) = delete;
    UserWorkbench& operator=(const UserWorkbench&) = delete;

    TempDir hostDir;
    FixtureDatabase store{Schema::Store, false, "varens.fdb"};
    FixtureDatabase support{Schema::Support, false, "qzvsuporte.fdb"};
    WorkbenchState state;
    ScriptedInteraction io;
    std::unique_ptr<TFormPrincipal> form;

    Window& w() { return form->w; }
    // Types the code and presses Enter, as a buyer loads a product.
    void load(long long code);
    // The first column of the first row of a statement on the store, as text ("null").
    std::string scalar(const std::string& sql);
};

}  // namespace valtriq::test
