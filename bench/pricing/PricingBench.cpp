// How long the calculation takes: one recalculation per store routine, a recalculation in
// each of the thirteen stores in turn (as the batch goes through them), one leave of the
// cash price (derive the terms, then recalculate), and one rounding over 5,000 price points.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/ScriptedInteraction.h"
#include "pricing/Bind.h"
#include "pricing/FieldEvents.h"
#include "pricing/RoundToStandard.h"
#include "pricing/StoreRoutines.h"
#include "workbench/Stores.h"
#include "workbench/form/FormContext.h"

namespace {

using namespace valtriq;

// One window model set up for pricing without a real window. `f` is built from `state` and `io`,
// and members are initialised in declaration order, so both must stay declared above it.
struct Form {
    WorkbenchState state;
    ScriptedInteraction io;
    FormContext f{state, io};

    explicit Form(const std::string& store) {
        bindPricing(f);
        select(store);
        const std::string code = "1234567", description = "GUIDAO CROMADO FABRIKA";
        f.w.setText("eCodigo", code);
        f.w.setText("lblProduto", description);
        f.loaded.LoadedFilo.assign(1, 'X');
        // The inputs are written by field name, the same for whichever store is passed, so the
        // cases differ only in the store selected.
        for (const auto& [name, v] :
             std::vector<std::pair<const char*, double>>{{"eNF", 100},
                                                         {"ePedido", 100},
                                                         {"eIPI_Entrada", 10},
                                                         {"ePIS_Entrada", 1},
                                                         {"eCofins_Entrada", 2},
                                                         {"eFrete", 5},
                                                         {"eICMS_Entrada", 12},
                                                         {"VlCalculado1", 200},
                                                         {"VlBalcao5", 230},
                                                         {"VlBalcao6", 240}})
            f.w.setNumber(name, v);
    }

    // Keeps the list index, the current store and the bike-store flag in step. The index is
    // dereferenced unchecked, so `store` must be a code that `storeIndex` knows. The price fields
    // are left as they were.
    void select(const std::string& store) {
        f.w.setItemIndex("eLojas", static_cast<int>(*storeIndex(store)));
        state.CurrentStore = store;
        state.IsBikeStore = isBikeStoreCode(store);
    }
};

// Price points 0.90, 1.90, ... 4999.90.
std::vector<double> pricePoints(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(i + 0.9);
    return v;
}

// The form is built once, outside the timed loop, so each pass after the first recalculates over
// the fields the previous one left. Reading the result back is part of the measured time.
void BM_Recalculate(benchmark::State& s, const char* store) {
    Form form(store);
    for (auto _ : s) {
        pricing::Recalculate(form.f);
        benchmark::DoNotOptimize(form.f.w.text("eLucro"));
    }
}
// The middle argument only labels the case in the report; the string after it picks the store.
BENCHMARK_CAPTURE(BM_Recalculate, CalcVarens, "VARENS");
BENCHMARK_CAPTURE(BM_Recalculate, CalcKeldrain, "KELDRAIN");
BENCHMARK_CAPTURE(BM_Recalculate, CalcDorvalex, "DORVALEX");
BENCHMARK_CAPTURE(BM_Recalculate, CalcLtDorvale, "LT-DORVALE");
BENCHMARK_CAPTURE(BM_Recalculate, CalcZoberani, "ZOBERANI");
BENCHMARK_CAPTURE(BM_Recalculate, CalcSirfa, "SIRFA");
BENCHMARK_CAPTURE(BM_Recalculate, CalcQuilmeta, "QUILMETA");
BENCHMARK_CAPTURE(BM_Recalculate, CalcLtStores, "LTM-1");
BENCHMARK_CAPTURE(BM_Recalculate, CalcTesmora, "TESMORA");

// One item is one store: the store picked, then the product recalculated there.
void BM_RecalculateEachStore(benchmark::State& s) {
    // VARENS is only the starting store, since the loop selects a store before each recalculation.
    Form form("VARENS");
    for (auto _ : s) {
        for (const StoreInfo& store : kStores) {
            form.select(store.code);
            pricing::Recalculate(form.f);
            benchmark::DoNotOptimize(form.f.w.text("eLucro"));
        }
    }
    // One iteration is a full round of the stores: with thirteen, 10 iterations count as 130
    // items.
    s.SetItemsProcessed(static_cast<std::int64_t>(s.iterations() * kStores.size()));
}
BENCHMARK(BM_RecalculateEachStore);

void BM_LeaveCashPrice(benchmark::State& s) {
    Form form("VARENS");
    // Filled before the loop, so building the 5,000 points is not timed.
    form.f.tbPrecosPadrao.assign(pricePoints(5000));
    for (auto _ : s) {
        // Set again on each pass, so the handler starts from 200 whatever the last pass left in
        // the field.
        form.f.w.setNumber("VlCalculado1", 200);
        pricing::VlCalculado1Exit(form.f);
        benchmark::DoNotOptimize(form.f.w.text("VlBalcao6"));
    }
}
BENCHMARK(BM_LeaveCashPrice);

void BM_RoundToStandard5000(benchmark::State& s) {
    StandardValues list;
    list.assign(pricePoints(5000));
    double value = 1.37;
    for (auto _ : s) {
        benchmark::DoNotOptimize(pricing::RoundToStandard(list, true, value, 0));
        // Walks the input through the list: 1.37, 2.34, 3.31 and so on, so successive calls land
        // at different distances from the .90 points.
        value += 0.97;
        // Going back to the start after 5,143 values keeps the input below the last point,
        // 4999.90, however many iterations run.
        if (value > 4990) value = 1.37;
    }
}
BENCHMARK(BM_RoundToStandard5000);

}  // namespace

BENCHMARK_MAIN();
