#include "product/LoadFromRows.h"

#include "product/LastCalculation.h"
#include "product/Load.h"
#include "product/ProductFill.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

void LoadFromRows(TFormPrincipal& f, const hostdb::Row& product,
                  const hostdb::Row* lastCalculation) {
    // Ends the guard also when a step fails.
    struct FromRows {
        LoadedProduct& loaded;
        explicit FromRows(LoadedProduct& l) : loaded(l) { loaded.LoadingFromRows = true; }
        ~FromRows() { loaded.LoadingFromRows = false; }
        FromRows(const FromRows&) = delete;
        FromRows& operator=(const FromRows&) = delete;
    } guard(f.loaded);
    if (!BeginLoad(f)) return;
    FillFromProductRow(f, product);
    RestoreFromCalculation(f, lastCalculation);
    FinishLoad(f);
}

}  // namespace valtriq::product
