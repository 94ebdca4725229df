#pragma once
// The steps of a calculation that every store shares. Each reads and writes form fields; a
// value written to a field is rounded to its decimals and later steps read it back rounded.

#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

// Purchase side.
void StepIpiEntrada(FormContext& f);
void StepSubstituicao(FormContext& f);
void StepPisCofinsEntrada(FormContext& f);
void StepFrete(FormContext& f);
void StepIcmsEntrada(FormContext& f);

// Sale side.
void StepCat(FormContext& f);
void StepIpiSaida(FormContext& f);
void StepDespesas(FormContext& f);
void StepCartaoCredito(FormContext& f);
void StepCatReducao(FormContext& f);

// Results.
void StepCustoSaida(FormContext& f);
void StepCustoFilial(FormContext& f);
// Throws ZeroDivide on a cash price of 0.
void StepLucro(FormContext& f);

}  // namespace valtriq::pricing
