#pragma once
// Registers the save's handlers on the workbench window: the save and the form's keys, the
// promotional-table strip and its copies, the flags, the switch, the site flag.

#include "workbench/TFormPrincipal.h"

namespace valtriq {

void bindPersist(TFormPrincipal& f);

}  // namespace valtriq
