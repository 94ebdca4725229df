#pragma once
// The form of the golden save without a database: product 1000001 as its load leaves it,
// with the cash price 100,00 and every promotional code (SaveGoldenTest.cpp works out the
// numbers), on a workbench form with the save's handlers bound and the rights to save.

#include "model/ScriptedInteraction.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::test {

// Puts product 1000001 on the form as its load would leave it.
void putGoldenProduct(TFormPrincipal& form);

// A form on no database, enough to plan a save: VARENS selected, the user COMPRADOR with
// the rights to save, the save's handlers bound and the golden product on it.
struct PlanningForm {
    PlanningForm();
    WorkbenchState state;
    ScriptedInteraction io;
    TFormPrincipal f{state, io};
};

}  // namespace valtriq::test
