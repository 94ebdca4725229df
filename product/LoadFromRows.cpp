#include "product/LoadFromRows.h"

#include "product/LastCalculation.h"
#include "product/Load.h"
#include "product/ProductFill.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

void LoadFromRows(TFormPrincipal& f, const hostdb::Row& product,
                  const hostdb::Row* lastCalculation) {
    if (!BeginLoad(f)) return;
    FillFromProductRow(f, product);
    RestoreFromCalculation(f, lastCalculation);
    FinishLoad(f);
}

}  // namespace valtriq::product
