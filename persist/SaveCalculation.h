#pragma once
// Saving the calculation on the main form into the selected store's database.

#include "persist/SavePlan.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::persist {

// The whole save: the product's prices, the derived prices of its promotional codes, the
// calculation records, the removal of the 90 000 rows, planned (PlanSave.h) and then
// written (WritePlan.h). All writes of one save commit or roll back together; on an error
// the cursor and the status panel are restored and the error goes on to the form's error
// handler. Returns what it wrote: the plan it wrote, or the refusal that stopped it.
SavePlan SaveCalculation(TFormPrincipal& f);

// The button "Gravar (F5)": an interactive save, never a batch one.
void btGravarClick(TFormPrincipal& f);

}  // namespace valtriq::persist
