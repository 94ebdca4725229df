// The buyer's product load on the demo data set, at the main store VARENS and at another
// store (QUILMETA, whose load also reads the main store's prices), without and with the
// sales footer; "TOTAL GERAL" (the sales of every store summed) and "Rodapé Geral" (the
// footer of ten stores in turn). The product is the best seller of the store (a year of
// daily sales).
//
// Cold: no other attachment holds the database files, so a file nobody keeps open is
// opened again with an empty cache. Warm: every file is held by an attachment of its own,
// as the host and the other workstations hold them in a shop.
//
// Each benchmark runs beside its bare statements (suffix _Bare): the same statements on
// attachments kept open, prepared once, one transaction per database and operation. The
// First... ones open a fresh workbench for each run and time only its first load or "TOTAL
// GERAL", when the databases it reads are attached for the first time; their bare
// statements attach the same databases first.
//
//   bench_product --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/support/BareDatabase.h"
#include "bench/support/DemoFolder.h"
#include "bench/support/DemoWorkbench.h"
#include "bench/support/LoadStatements.h"
#include "workbench/Stores.h"

namespace {

using namespace valtriq;
using namespace valtriq::bench;

constexpr const char* kOtherStore = "QUILMETA";

// The stores whose footer "Rodapé Geral" shows, in its order.
constexpr const char* kSummarySequence[] = {"VARENS",   "ZOBERANI", "QUILMETA", "PRENDOVA",
                                            "DORVALEX", "TESMORA",  "SIRFA",    "LT-DORVALE",
                                            "LT-GIRVA", "LTM-1"};

struct Run {
    const DemoFolder& demo;
    std::string store;
    std::string code;
    bool warm;
};

std::optional<Holders> environment(const Run& run) {
    std::optional<Holders> holders;
    if (run.warm) holders.emplace(run.demo);
    return holders;
}

// The workbench on the store with its product loaded once, footer as asked.
DemoWorkbench* openAt(std::optional<DemoWorkbench>& wb, const Run& run, bool footer) {
    wb.emplace(run.demo, false);
    if (run.store != "VARENS") wb->pick(run.store);
    wb->form->w.setChecked("eRodape", footer);
    return &*wb;
}

void load(benchmark::State& s, const Run& run, bool footer) {
    const auto holders = environment(run);
    std::optional<DemoWorkbench> opened;
    DemoWorkbench& wb = *openAt(opened, run, footer);
    for (auto _ : s) {
        wb.load(run.code);
        if (!wb.loaded(s, run.code)) return;
    }
    s.SetLabel(run.store + " " + run.code +
               (footer ? ", " + wb.form->w.text("Label43") + " units in 366 days" : ""));
}

void loadBare(benchmark::State& s, const Run& run, bool footer) {
    const auto holders = environment(run);
    BareDatabase store(run.demo.store(run.store));
    std::optional<BareDatabase> varens;
    if (run.store != "VARENS") varens.emplace(run.demo.store("VARENS"));
    const long long code = std::stoll(run.code);
    for (auto _ : s) bareLoad(store, varens ? *varens : store, code, footer);
}

void totalGeral(benchmark::State& s, const Run& run) {
    const auto holders = environment(run);
    std::optional<DemoWorkbench> opened;
    DemoWorkbench& wb = *openAt(opened, run, false);
    wb.load(run.code);
    if (!wb.loaded(s, run.code)) return;
    for (auto _ : s) {
        wb.form->w.userClick("cTotal");
        wb.form->w.userMouseUp("cTotal");
        if (!wb.quiet(s)) return;
    }
    s.SetLabel(wb.form->w.text("Label43") + " units in 366 days, all stores");
}

void totalGeralBare(benchmark::State& s, const Run& run) {
    const auto holders = environment(run);
    std::vector<std::unique_ptr<BareDatabase>> stores;
    for (const StoreInfo& store : kStores)
        stores.push_back(std::make_unique<BareDatabase>(run.demo.store(store.code)));
    BareDatabase& home = *stores[*storeIndex(run.store)];
    const long long reference = std::stoll(run.code);
    for (auto _ : s) {
        for (auto& store : stores) {
            store->begin();
            bareSales(*store, reference);
            store->commit();
        }
        home.begin();
        bareArrivals(home, reference);
        home.commit();
    }
}

void rodapeGeral(benchmark::State& s, const Run& run) {
    const auto holders = environment(run);
    std::optional<DemoWorkbench> opened;
    DemoWorkbench& wb = *openAt(opened, run, false);
    wb.load(run.code);
    if (!wb.loaded(s, run.code)) return;
    for (auto _ : s) {
        wb.form->w.userClick("Button7");
        if (!wb.quiet(s)) return;
    }
}

void rodapeGeralBare(benchmark::State& s, const Run& run) {
    const auto holders = environment(run);
    std::vector<std::unique_ptr<BareDatabase>> stores;
    for (const char* store : kSummarySequence)
        stores.push_back(std::make_unique<BareDatabase>(run.demo.store(store)));
    const long long reference = std::stoll(run.code);
    for (auto _ : s) {
        for (auto& store : stores) {
            store->begin();
            bareSales(*store, reference);
            bareArrivals(*store, reference);
            store->commit();
        }
    }
}

// The first load of a workbench just opened at the store, and its first "TOTAL GERAL": what
// attaching the main store's database (and every store's, for the total) costs on top.
void firstLoad(benchmark::State& s, const Run& run) {
    const auto holders = environment(run);
    for (auto _ : s) {
        s.PauseTiming();
        std::optional<DemoWorkbench> opened;
        DemoWorkbench& wb = *openAt(opened, run, false);
        s.ResumeTiming();
        wb.load(run.code);
        s.PauseTiming();
        const bool ok = wb.loaded(s, run.code);
        opened.reset();
        s.ResumeTiming();
        if (!ok) return;
    }
}

void firstLoadBare(benchmark::State& s, const Run& run) {
    const auto holders = environment(run);
    const long long code = std::stoll(run.code);
    for (auto _ : s) {
        s.PauseTiming();
        std::optional<BareDatabase> store(std::in_place, run.demo.store(run.store));
        s.ResumeTiming();
        std::optional<BareDatabase> varens(std::in_place, run.demo.store("VARENS"));
        bareLoad(*store, *varens, code, false);
        s.PauseTiming();
        varens.reset();
        store.reset();
        s.ResumeTiming();
    }
}

void firstTotalGeral(benchmark::State& s, const Run& run) {
    const auto holders = environment(run);
    for (auto _ : s) {
        s.PauseTiming();
        std::optional<DemoWorkbench> opened;
        DemoWorkbench& wb = *openAt(opened, run, false);
        wb.load(run.code);
        const bool ok = wb.loaded(s, run.code);
        s.ResumeTiming();
        if (!ok) return;
        wb.form->w.userClick("cTotal");
        wb.form->w.userMouseUp("cTotal");
        s.PauseTiming();
        const bool quiet = wb.quiet(s);
        opened.reset();
        s.ResumeTiming();
        if (!quiet) return;
    }
}

void firstTotalGeralBare(benchmark::State& s, const Run& run) {
    const auto holders = environment(run);
    const long long reference = std::stoll(run.code);
    for (auto _ : s) {
        s.PauseTiming();
        std::optional<BareDatabase> home(std::in_place, run.demo.store(run.store));
        s.ResumeTiming();
        std::vector<std::unique_ptr<BareDatabase>> stores;
        for (const StoreInfo& store : kStores) {
            stores.push_back(std::make_unique<BareDatabase>(run.demo.store(store.code)));
            stores.back()->begin();
            bareSales(*stores.back(), reference);
            stores.back()->commit();
        }
        home->begin();
        bareArrivals(*home, reference);
        home->commit();
        s.PauseTiming();
        stores.clear();
        home.reset();
        s.ResumeTiming();
    }
}

template <typename F>
void add(const std::string& name, F f) {
    benchmark::RegisterBenchmark(name.c_str(), f)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const DemoFolder demo;
    const std::string atVarens = bestSeller(demo, "VARENS");
    const std::string atOther = bestSeller(demo, kOtherStore);
    for (const bool warm : {false, true}) {
        const std::string warmth = warm ? "Warm" : "Cold";
        for (const bool footer : {false, true}) {
            for (const bool main : {true, false}) {
                const Run run{demo, main ? "VARENS" : kOtherStore, main ? atVarens : atOther, warm};
                const std::string name = std::string("ProductLoad") +
                                         (main ? "Varens" : "OtherStore") +
                                         (footer ? "Footer" : "") + warmth;
                add(name, [run, footer](benchmark::State& s) { load(s, run, footer); });
                add(name + "_Bare",
                    [run, footer](benchmark::State& s) { loadBare(s, run, footer); });
            }
        }
        const Run run{demo, kOtherStore, atOther, warm};
        add("TotalGeral" + warmth, [run](benchmark::State& s) { totalGeral(s, run); });
        add("TotalGeral" + warmth + "_Bare",
            [run](benchmark::State& s) { totalGeralBare(s, run); });
        add("RodapeGeral" + warmth, [run](benchmark::State& s) { rodapeGeral(s, run); });
        add("RodapeGeral" + warmth + "_Bare",
            [run](benchmark::State& s) { rodapeGeralBare(s, run); });
        if (warm) continue;
        add("FirstLoadOtherStoreCold", [run](benchmark::State& s) { firstLoad(s, run); });
        add("FirstLoadOtherStoreCold_Bare", [run](benchmark::State& s) { firstLoadBare(s, run); });
        add("FirstTotalGeralCold", [run](benchmark::State& s) { firstTotalGeral(s, run); });
        add("FirstTotalGeralCold_Bare",
            [run](benchmark::State& s) { firstTotalGeralBare(s, run); });
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
