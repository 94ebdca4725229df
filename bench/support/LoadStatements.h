#pragma once
// The statements of the product load, of its sales footer and of the footers over several
// stores, run bare (prepared once, one transaction per database and operation), with the
// parameters the workbench gives them. The texts are the workbench's own.

#include <string>
#include <vector>

#include "bench/support/BareDatabase.h"

namespace valtriq::bench {

// The load of a typed code at a store; `varens` is the main store's database (the same
// object when the store is the main store).
void bareLoad(BareDatabase& store, BareDatabase& varens, long long code, bool footer);

// The sales of the last 366 days of a reference code at one store.
void bareSales(BareDatabase& store, long long reference);
// The last arrival and the entries before it.
void bareArrivals(BareDatabase& store, long long reference);

}  // namespace valtriq::bench
