#pragma once
// A changed dollar quote dates itself: its date picker shows today once the user moves on.

#include "workbench/TFormPrincipal.h"

namespace valtriq::pricing {

void bindDollarQuotes(TFormPrincipal& f);
// Full stop to comma, Enter and Backspace move through the package fields.
void bindPackageKeys(TFormPrincipal& f);

}  // namespace valtriq::pricing
