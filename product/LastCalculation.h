#pragma once
// The product's last saved calculation: who made it, and its inputs back on the form.

#include "hostdb/Row.h"

namespace valtriq {
class FormContext;
class TFormPrincipal;
}  // namespace valtriq

namespace valtriq::product {

// "Último Cálculo: <user> em <time>" from the newest log row of the typed code.
void ShowLastCalculationUser(TFormPrincipal& f);

// Reads the calculation record of the reference code and puts it back on the form.
void RestoreLastCalculation(TFormPrincipal& f);

// The restore from a given record; null: a product never calculated.
void RestoreFromCalculation(FormContext& f, const hostdb::Row* calculo);

}  // namespace valtriq::product
