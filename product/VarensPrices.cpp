/*
 * Shows the main store's six prices and profit for the typed code, moving the shared connection
 * there if needed. The home database name is saved first and is where the connection goes back to,
 * unless the main store is the selected one. A code without a row gets zero prices and a message.
 */
#include "product/VarensPrices.h"

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "product/LoadSql.h"
#include "stores/Stores.h"
#include "workbench/MainStore.h"
#include "workbench/TFormPrincipal.h"

namespace valtriq::product {

using namespace controls::principal;

namespace {

constexpr id::Number kPriceFields[] = {vlVarens1, vlVarens2, vlVarens3,
                                       vlVarens4, VlVarens5, VlVarens6};

}  // namespace

void ReadVarensPrices(TFormPrincipal& f) {
    f.state.HomeDatabaseName = f.AIBQZV.databaseName();
    f.ShowStatus("Colhendo informações da Varens");
    const std::string& varens = f.state.storeDatabase(Store::Varens);
    // Asks for the current database name on each call, so the check at the end sees the effect of
    // an earlier Repoint.
    const auto onVarens = [&] { return IsMainStoreDatabase(f.state, f.AIBQZV.databaseName()); };
    if (!onVarens()) f.Repoint(varens);

    f.Tra_Geral.restart();
    hostdb::Query& q = f.Qry_Geral;
    q.close();
    q.setSql(sql::kVarensPricesSql);
    q.param("Codigo").setInteger(f.TypedCode());
    q.open();
    if (q.eof()) {
        for (const auto n : kPriceFields) f.w.setNumber(n, 0);
        f.w.setText(LabelLucroVarens, "Produtos não calculado na Varens");
    } else {
        static constexpr const char* kColumns[] = {"Varens1", "Varens2", "Varens3",
                                                   "Varens4", "Varens5", "Varens6"};
        // Pairs field and column by position, so kPriceFields and kColumns must keep the same
        // order.
        for (std::size_t i = 0; i < 6; ++i)
            f.w.setNumber(kPriceFields[i], q[kColumns[i]].asDouble());
        f.w.setText(LabelLucroVarens,
                    "Lucro Varens: " + formatMask(q["Lucro"].asDouble(), "#,##0.00"));
    }
    q.close();

    if (storeOf(f.SelectedStore()) != Store::Varens && onVarens())
        f.Repoint(f.state.HomeDatabaseName);
}

}  // namespace valtriq::product
