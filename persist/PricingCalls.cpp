/*
 * Forwards the save's three pricing calls to the calculation engine with arguments and results
 * unchanged; commissionRate ignores the form it is given, and lockField hands on just the form's
 * window.
 */
#include "persist/PricingCalls.h"

#include "pricing/ExpenseRates.h"
#include "pricing/Lock.h"
#include "pricing/RoundToStandard.h"
#include "workbench/form/FormContext.h"

namespace valtriq::persist {

double roundToStandard(FormContext& f, double value, double previous) {
    return pricing::RoundToStandard(f, value, previous);
}

double commissionRate(FormContext&, long long code, const std::string& nome,
                      const std::string& classe) {
    return pricing::CommissionRate(code, nome, classe);
}

void lockField(FormContext& f, id::Input field) {
    pricing::LockField(f.w, field);
}

}  // namespace valtriq::persist
