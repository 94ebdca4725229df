#include "product/LoadFromRows.h"

#include "product/LastCalculation.h"
#include "product/Load.h"
#include "product/ProductFill.h"
#include "product/ReadProduct.h"
#include "workbench/form/FormContext.h"

namespace valtriq::product {

namespace {

// The product query finds a row by its own code only.
bool holdsCode(const hostdb::Row& product, long long code) {
    const hostdb::Field codigo = product["Codigo"];
    return !codigo.isNull() && codigo.asInteger() == code;
}

}  // namespace

void LoadFromRows(FormContext& f, const hostdb::Row& product, const hostdb::Row* lastCalculation) {
    if (f.loaded.LoadingFromRows) return;
    // Ends the guard also when a step fails.
    struct FromRows {
        LoadedProduct& loaded;
        explicit FromRows(LoadedProduct& l) : loaded(l) { loaded.LoadingFromRows = true; }
        ~FromRows() { loaded.LoadingFromRows = false; }
        FromRows(const FromRows&) = delete;
        FromRows& operator=(const FromRows&) = delete;
    } guard(f.loaded);
    if (!BeginLoad(f)) return;
    if (!holdsCode(product, f.TypedCode())) {
        // What the read of a code the store lacks leaves behind.
        f.ShowStatus(kReadingProductStatus);
        f.kind = ProductKind{};
        CodeNotFound(f);
        return;
    }
    FillFromProductRow(f, product);
    RestoreFromCalculation(f, lastCalculation);
    FinishLoad(f);
}

}  // namespace valtriq::product
