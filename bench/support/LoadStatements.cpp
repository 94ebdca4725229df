/*
 * Replays the reads of a product load directly on the databases, without the form. The typed code
 * is first resolved to its reference code, which the later statements take as parameter.
 */
#include "bench/support/LoadStatements.h"

#include "product/LoadSql.h"
#include "product/ReadProduct.h"

namespace valtriq::bench {

using namespace valtriq::product::sql;

void bareLoad(BareDatabase& store, BareDatabase& varens, long long code, bool footer) {
    store.begin();
    store.rows(kLastCalculationUserSql, {{"codigo", code}});
    // When both names mean one object, its transaction is already open: it must not begin twice,
    // nor be committed before the remaining reads.
    if (&varens != &store) varens.begin();
    varens.rows(kVarensPricesSql, {{"Codigo", code}});
    if (&varens != &store) varens.commit();
    const auto product = store.rows(product::kProductQuery, {{"Codigo", code}});
    const long long reference = product.at(0)["Codigo_Referencia"].asInteger();
    store.rows(kLastCalculationSql, {{"Codigo", reference}});
    if (footer) {
        store.rows(kSalesSql, {{"Codigo", reference}});
        bareArrivals(store, reference);
    }
    for (const auto& row : store.rows(kStripSql, {{"Codigo", reference}})) {
        const long long codigo = row["Codigo"].asInteger();
        // Each strip row from 5000000 up costs one more query; 4999999 costs none.
        if (codigo >= 5000000) store.rows(kInPromoTableSql, {{"Codigo", codigo}});
    }
    store.commit();
}

void bareSales(BareDatabase& store, long long reference) {
    store.rows(kSalesSql, {{"Codigo", reference}});
}

void bareArrivals(BareDatabase& store, long long reference) {
    store.rows(kArrivalSql, {{"codigo", reference}});
    store.rows(kEntriesSql, {{"codigo", reference}});
}

}  // namespace valtriq::bench
