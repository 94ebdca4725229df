#pragma once
// Moving a price to a nearby standard price point.

#include "workbench/StandardValues.h"
#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

// The standard value nearest to value (an exact decimal tie goes up), never below previous,
// and strictly above a non-zero previous price whenever the list allows it. Values outside
// the list, an empty list or rounding switched off give the value back unchanged.
double RoundToStandard(const StandardValues& list, bool enabled, double value, double previous);
// The same over the form's list, switched by chPrecoPadrao.
double RoundToStandard(const FormContext& f, double value, double previous);

}  // namespace valtriq::pricing
