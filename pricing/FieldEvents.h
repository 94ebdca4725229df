#pragma once
// What the purchase, tax and price fields do when the focus enters or leaves them.

#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

// Marks the product as ready to save, then recalculates.
void recalculateReady(FormContext& f);

// The tax fields with tracking values: eIPI_Entrada, eSubstituicao, eICMS_Entrada.
void trackEnter(FormContext& f, id::Number field, TrackedValue& tracked);
void trackExit(FormContext& f, id::Number field, TrackedValue& tracked);

void eFreteEnter(FormContext& f);
void eICMS_SaidaEnter(FormContext& f);
void eICMS_SaidaExit(FormContext& f);
void eDataEntradaEnter(FormContext& f);
void Button6Click(FormContext& f);

// The cash price derives the others and recalculates; the instalments round on their own.
void VlCalculado1Exit(FormContext& f);
void VlCalculado2Exit(FormContext& f);
void VlCalculado3Exit(FormContext& f);
void VlCalculado4Exit(FormContext& f);

}  // namespace valtriq::pricing
