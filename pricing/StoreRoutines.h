#pragma once
// The calculation of each store and the dispatch by the store selected in eLojas.

#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

void CalcVarens(FormContext& f);
void CalcKeldrain(FormContext& f);
void CalcDorvalex(FormContext& f);
void CalcLtDorvale(FormContext& f);
void CalcZoberani(FormContext& f);
void CalcSirfa(FormContext& f);
void CalcQuilmeta(FormContext& f);  // QUILMETA and PRENDOVA
void CalcLtStores(FormContext& f);  // LTM-1, LTN-1, LT-GIRVA, LUNTREVO
void CalcTesmora(FormContext& f);

// Runs the routine of the selected store for the typed code. Nothing happens without a code;
// a store without a routine gets a message. A failure inside the routine ends it silently:
// what the steps before it wrote stays on the form.
void Recalculate(FormContext& f);

inline constexpr const char* kNoRoutineMessage =
    "N\xC3\xA3o foi definido c\xC3\xA1lculos para essa loja.... \rFavor entrar em contato com TI";

}  // namespace valtriq::pricing
