#pragma once
// A changed dollar quote dates itself: its date picker shows today once the user moves on.

#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

void bindDollarQuotes(FormContext& f);
// Full stop to comma, Enter and Backspace move through the package fields.
void bindPackageKeys(FormContext& f);

}  // namespace valtriq::pricing
