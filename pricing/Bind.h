#pragma once
// Registers the calculation's handlers on the workbench window's controls.

#include "workbench/form/FormContext.h"

namespace valtriq {

void bindPricing(FormContext& f);

}  // namespace valtriq
