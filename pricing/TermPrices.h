#pragma once
// The instalment and counter prices derived from the cash price.

#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

struct TermDivisors {
    long double d2, d3, d4;
};

// Divisors of the 30, 30/60 and 30/60/90-day prices for a code of the bands that have a
// ladder (1 000 000 and up, except table 60 000).
TermDivisors termDivisors(long long code, bool specialKind);

// The mark-up of the first counter price in a bicycle store, by the rounded cash price.
double CounterFactor(double c);

// Derives the five other prices from VlCalculado1, each moved to a standard value.
void DeriveTermPrices(FormContext& f);
void TermLadderSpecial(FormContext& f);
void TermLadderRegular(FormContext& f);

}  // namespace valtriq::pricing
