#pragma once
// A workbench form with only the calculation bound, and the few moves a test needs to put a
// product on it without a database.

#include <string>
#include <utility>
#include <vector>

#include "model/ScriptedInteraction.h"
#include "pricing/Bind.h"
#include "workbench/Stores.h"
#include "workbench/form/FormContext.h"

namespace valtriq::testing {

struct PricingForm {
    WorkbenchState state;
    ScriptedInteraction io;
    FormContext f{state, io};
    Window& w = f.w;

    PricingForm() { bindPricing(f); }

    // Selects a store as a store pick would, without its database.
    void selectStore(const std::string& code) {
        const auto index = storeIndex(code);
        w.setItemIndex("eLojas", index ? static_cast<int>(*index) : -1);
        state.CurrentStore = code;
        state.IsBikeStore = isBikeStoreCode(code);
    }
    void setCode(long long code) { w.setText("eCodigo", std::to_string(code)); }
    // A product as the load leaves it: the store, the typed code, the description and Filo.
    void putProduct(const std::string& store, long long code, const std::string& description,
                    const std::string& filo = "X") {
        selectStore(store);
        setCode(code);
        w.setText("lblProduto", description);
        f.loaded.LoadedFilo = filo;
    }
    // The purchase most tests start from: invoice and order 100, IPI 10 %, no ST, PIS 1 %,
    // COFINS 2 %, freight 5 %, ICMS 12 %, and the cash price.
    void setCommonPurchase(double cashPrice) {
        set({{"eNF", 100},
             {"ePedido", 100},
             {"eIPI_Entrada", 10},
             {"eSubstituicao", 0},
             {"ePIS_Entrada", 1},
             {"eCofins_Entrada", 2},
             {"eFrete", 5},
             {"eICMS_Entrada", 12},
             {"VlCalculado1", cashPrice}});
    }
    void set(const std::vector<std::pair<const char*, double>>& values) {
        for (const auto& [name, v] : values) w.setNumber(name, v);
    }
    void set(const std::vector<std::pair<id::Numeric, double>>& values) {
        for (const auto& [field, v] : values) w.setNumber(field, v);
    }
    void setStandardValues(std::vector<double> values) {
        f.tbPrecosPadrao.assign(std::move(values));
    }
};

}  // namespace valtriq::testing
