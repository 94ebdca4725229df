#pragma once
// A workbench window on a fresh store database, with the save's handlers bound, and a
// product put on the form as a load would leave it.

#include <memory>
#include <string>

#include "model/ScriptedInteraction.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::test {

enum class Behaviour { SaveOnly, Whole };

class Workbench {
  public:
    explicit Workbench(const std::string& store = "VARENS", Behaviour b = Behaviour::SaveOnly);
    ~Workbench();

    TempDir home;  // the error log goes here
    FixtureDatabase db{Schema::Store};
    WorkbenchState state;
    ScriptedInteraction io;
    std::unique_ptr<TFormPrincipal> form;

    TFormPrincipal& f() { return *form; }
    Window& w() { return form->w; }

    // Picks a store in eLojas without reconnecting ("" selects none).
    void selectStore(const std::string& store);
    // Product 1000001 "FAROL X" with codes 5000001 .. 9000001 in Produtos, each with an
    // observation of its own (9000001 has none), as the golden save expects.
    void seedProduct();
    // The form as the load of product 1000001 leaves it, with the cash price 100,00.
    void putProductOnForm();
    // Reads one column of one row; null when there is no row.
    hostdb::Field value(const std::string& table, const std::string& column, long long codigo);
    long long count(const std::string& sqlFromWhere);
};

// Every row of the tables a save writes, each value exact, without the time of writing.
std::string everyRow(FixtureDatabase& db);

}  // namespace valtriq::test
