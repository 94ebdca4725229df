#pragma once
// What a save of the main form decides, before it writes anything.

#include <optional>

#include "persist/SavePlan.h"

namespace valtriq {
class FormContext;
}

namespace valtriq::persist {

// The first check the form fails, if any.
std::optional<Refusal> SaveRefusal(const FormContext& f);
// Every write of an allowed save, from the form and the loaded product. Derives the
// promotional prices (which locks eDespesas, as every expense rate does) and throws a
// ConvertError when a write needs the reference code and lblCodigo is not a number.
SavePlan PlanWrites(FormContext& f);
// The refusal, or else the writes: the save as a dry run shows it.
SavePlan PlanSave(FormContext& f);

}  // namespace valtriq::persist
