#pragma once
// The calculation of each store and the dispatch by the store selected in eLojas.

#include "workbench/TFormPrincipal.h"

namespace valtriq::pricing {

void CalcVarens(TFormPrincipal& f);
void CalcKeldrain(TFormPrincipal& f);
void CalcDorvalex(TFormPrincipal& f);
void CalcLtDorvale(TFormPrincipal& f);
void CalcZoberani(TFormPrincipal& f);
void CalcSirfa(TFormPrincipal& f);
void CalcQuilmeta(TFormPrincipal& f);  // QUILMETA and PRENDOVA
void CalcLtStores(TFormPrincipal& f);  // LTM-1, LTN-1, LT-GIRVA, LUNTREVO
void CalcTesmora(TFormPrincipal& f);

// Runs the routine of the selected store for the typed code. Nothing happens without a code;
// a store without a routine gets a message. A failure inside the routine ends it silently:
// what the steps before it wrote stays on the form.
void Recalculate(TFormPrincipal& f);

inline constexpr const char* kNoRoutineMessage =
    "N\xC3\xA3o foi definido c\xC3\xA1lculos para essa loja.... \rFavor entrar em contato com TI";

}  // namespace valtriq::pricing
