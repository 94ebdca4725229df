#pragma once
// What the purchase, tax and price fields do when the focus enters or leaves them.

#include "workbench/TFormPrincipal.h"

namespace valtriq::pricing {

// Marks the product as ready to save, then recalculates.
void recalculateReady(TFormPrincipal& f);

// The tax fields with tracking values: eIPI_Entrada, eSubstituicao, eICMS_Entrada.
void trackEnter(TFormPrincipal& f, const char* field, TrackedValue& tracked);
void trackExit(TFormPrincipal& f, const char* field, TrackedValue& tracked);

void eFreteEnter(TFormPrincipal& f);
void eICMS_SaidaEnter(TFormPrincipal& f);
void eICMS_SaidaExit(TFormPrincipal& f);
void eDataEntradaEnter(TFormPrincipal& f);
void Button6Click(TFormPrincipal& f);

// The cash price derives the others and recalculates; the instalments round on their own.
void VlCalculado1Exit(TFormPrincipal& f);
void VlCalculado2Exit(TFormPrincipal& f);
void VlCalculado3Exit(TFormPrincipal& f);
void VlCalculado4Exit(TFormPrincipal& f);

}  // namespace valtriq::pricing
