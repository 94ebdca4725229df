#pragma once
// The steps of a calculation that every store shares. Each reads and writes form fields; a
// value written to a field is rounded to its decimals and later steps read it back rounded.

#include "workbench/TFormPrincipal.h"

namespace valtriq::pricing {

// Purchase side.
void StepIpiEntrada(TFormPrincipal& f);
void StepSubstituicao(TFormPrincipal& f);
void StepPisCofinsEntrada(TFormPrincipal& f);
void StepFrete(TFormPrincipal& f);
void StepIcmsEntrada(TFormPrincipal& f);

// Sale side.
void StepCat(TFormPrincipal& f);
void StepIpiSaida(TFormPrincipal& f);
void StepDespesas(TFormPrincipal& f);
void StepCartaoCredito(TFormPrincipal& f);
void StepCatReducao(TFormPrincipal& f);

// Results.
void StepCustoSaida(TFormPrincipal& f);
void StepCustoFilial(TFormPrincipal& f);
// Throws ZeroDivide on a cash price of 0.
void StepLucro(TFormPrincipal& f);

}  // namespace valtriq::pricing
