#pragma once
// Executing a save's plan.

#include "persist/SavePlan.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::persist {

// Every write of the plan, in its order, in one unit of work on the main connection: all
// written or nothing (inside a unit the caller holds, a savepoint of it). Writes nothing
// for a refused plan. Shows the status of the removal of the 90 000 rows.
void WritePlan(TFormPrincipal& f, const SavePlan& plan);

}  // namespace valtriq::persist
