#pragma once
// The fixed order of a calculation, with the places a store fills with its own steps.

#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

using Step = void (*)(FormContext&);

struct StoreSteps {
    Step valorFabrica;    // place 6
    Step icmsSaida;       // place 9
    Step pisCofinsSaida;  // place 10
    Step irpj;            // place 11
    Step csll;            // place 12
    Step previdencia;     // place 14
    // The LT stores scale the sale taxes by CAT before the card fee (the two touch
    // different fields).
    bool catReducaoFirst = false;
};

void runSequence(FormContext& f, const StoreSteps& steps);

// Factory value of most stores: order, purchase IPI, ICMS, ST and freight.
void valorFabricaCommon(FormContext& f);

}  // namespace valtriq::pricing
