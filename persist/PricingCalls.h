#pragma once
// What the save borrows from the calculation engine: rounding to the standard values,
// the commission rate and the lock of a rate field. One seam, so the save's files do not
// depend on how the engine spells them.

#include <string>

#include "model/ControlId.h"

namespace valtriq {
class FormContext;
}

namespace valtriq::persist {

double roundToStandard(FormContext& f, double value, double previous);
double commissionRate(FormContext& f, long long code, const std::string& nome,
                      const std::string& classe);
void lockField(FormContext& f, id::Input field);

}  // namespace valtriq::persist
