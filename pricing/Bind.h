#pragma once
// Registers the calculation's handlers on the workbench window's controls.

#include "workbench/TFormPrincipal.h"

namespace valtriq {

void bindPricing(TFormPrincipal& f);

}  // namespace valtriq
