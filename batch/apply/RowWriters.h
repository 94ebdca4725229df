#pragma once
// The writes a batch row makes besides the save of a calculation: promotional-table
// membership, quantities, origin, purchase notes and prices written without recalculation.
//
// Each runs its statement on the main connection in a transaction of its own and commits
// it; while a unit of work is open on the connection (a batch row holds one), the statement
// joins it instead, so the row's writes reach the database together or not at all.
// Without the right to calculate, a writer that has something to write fails instead
// (kNoCalculationRight).

#include <string>

#include "batch/apply/DerivePrices.h"
#include "persist/SavePlan.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::batch {

// The code's row in Tabela, marked as made by a batch. Its promotion is the code's table
// ("50000" .. "90000"); otherwise "INDICAR" when the code is its own reference, else empty.
void AddToTable(TFormPrincipal& f, long long code, long long codref);
void RemoveFromTable(TFormPrincipal& f, long long code);
// All four quantity columns of the code get the quantity.
void SetQuantities(TFormPrincipal& f, long long code, long long quantity);
// The origin of a whole product family, for a normal code and an origin of 0, 1 or 2;
// anything else writes nothing.
void SetOrigin(TFormPrincipal& f, long long code, long long origin);
// The product's purchase notes: only the notes that are given and the remark unless it is
// "-". Nothing for a code outside 1 000 000 .. 9 999 999, nor when nothing is given.
void SavePurchaseFlags(TFormPrincipal& f, long long code, const std::string& compras1,
                       const std::string& compras2, const std::string& compras3,
                       const std::string& obs);
// The six prices of the code, each rounded to cents.
void WriteSixPrices(TFormPrincipal& f, long long code, const persist::Prices& prices);
// The prices that were derived, each in its column; the others stay as they are.
void WriteDerivedPrices(TFormPrincipal& f, long long code, const DerivedPrices& prices);

}  // namespace valtriq::batch
