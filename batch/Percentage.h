#pragma once
// "Todos": one percentage over the whole list. Only the 30-day price moves, from the
// product's current one; what an earlier calculation read back no longer holds.

#include "batch/BatchList.h"

namespace valtriq::batch {

// Every row from the first: Perc := percent; NovoPreco2 := percent × Preco2 × 0.01 +
// Preco2; CustoSaida and Lucro cleared.
void applyPercentage(BatchList& list, int percent);

}  // namespace valtriq::batch
