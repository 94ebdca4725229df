// The buyer's save (F5) at the main store of the demo data set: the brake pads 1010011 and
// their five promotional codes, as loaded, each code's prices, its observation kept and its
// calculation record, the 70 000 row of Tabela and the removal of the 90 000 rows; beside
// the same writes bare (suffix _Bare): prepared once on an attachment kept open, in one
// transaction, committed.
//
//   bench_save --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "bench/support/BareDatabase.h"
#include "bench/support/DemoFolder.h"
#include "bench/support/DemoWorkbench.h"
#include "model/NumberText.h"
#include "persist/PlanSave.h"
#include "persist/WriterSql.h"

namespace {

using namespace valtriq;
using namespace valtriq::bench;

constexpr const char* kCode = "1010011";

// The save's statements, as its writers run them.
using namespace valtriq::persist::sql;

// The names in the copied values are used directly as parameter names, so the statement in q must
// have a parameter for each of them.
void bindCopied(hostdb::Query& q, const persist::CopiedValues& copied) {
    for (const auto& [name, value] : copied) q.param(name) = value;
}

// Parameter numbers start at 1: price[0] goes to Varens1 and price[5] to Varens6.
void bindPrices(hostdb::Query& q, const persist::Prices& price) {
    for (std::size_t i = 0; i < 6; ++i)
        q.param("Varens" + std::to_string(i + 1)).setDouble(price[i]);
}

// Every write of the plan, with the values its writer binds.
struct BareWriter {
    // Both are references, so the writer must not outlive the database or the plan. std::visit
    // needs an overload for every kind of write, so a new kind in the plan does not compile until
    // it is handled here.
    BareDatabase& db;
    const persist::SavePlan& plan;

    void operator()(const persist::CatUpdate& w) const {
        db.execute(kCatSql, [&](hostdb::Query& q) {
            q.param("cat").setDouble(w.cat);
            q.param("codigo").setInteger(w.codigoReferencia);
        });
    }
    void operator()(const persist::ProductPrices& w) const {
        // Read before the update, because the update sets OBS as well; the product's own text has
        // to be bound again to survive it.
        const hostdb::Field own = db.first(
            kOwnObservationSql, [&](hostdb::Query& q) { q.param("Codigo").setInteger(w.codigo); },
            "OBS");
        db.execute(kProductPricesSql, [&](hostdb::Query& q) {
            bindPrices(q, w.price);
            for (std::size_t i = 0; i < 4; ++i)
                q.param("Quant" + std::to_string(i + 1)).setInteger(w.quant[i]);
            // These values come from the plan and are the same for every product written; the
            // prices, quantities, cost and commission come from the single write.
            bindCopied(q, plan.productRow);
            q.param("Custo_Saida").setDouble(w.cost);
            q.param("Despesa").setDouble(w.expenseRate);
            // A null observation goes back as null, not as an empty text.
            if (own.isNull())
                q.param("OBS").setNull();
            else
                q.param("OBS").setText(own.asText());
            q.param("Desconto").setDouble(0);
            q.param("Comissao").setDouble(w.commission);
            q.param("Codigo").setInteger(w.codigo);
        });
    }
    void operator()(const persist::SixPrices& w) const {
        db.execute(kSixPricesSql, [&](hostdb::Query& q) {
            bindPrices(q, w.price);
            q.param("Codigo").setInteger(w.codigo);
        });
    }
    void operator()(const persist::CalculationRecord& w) const {
        db.execute(kCalculationSql, [&](hostdb::Query& q) {
            q.param("Codigo").setInteger(w.codigo);
            q.param("Loja").setText("GALMIRO");
            q.param("Data").setDate(today());
            // A fixed time of day: 36000 seconds are 10:00:00.
            q.param("Hora").setTime(std::chrono::seconds(36000));
            bindCopied(q, plan.record);
            q.param("Custo_Saida").setDouble(w.cost);
            q.param("Lucro").setDouble(w.margin);
            // The order must follow the price array, since the loop pairs them by index: price[0]
            // is bound to Vlr_AVista, price[5] to Vlr_Balcao2.
            const char* const priceParams[6] = {"Vlr_AVista",   "Vlr_30dd",    "Vlr_3060dd",
                                                "Vlr_306090dd", "Vlr_Balcao1", "Vlr_Balcao2"};
            for (std::size_t i = 0; i < 6; ++i) q.param(priceParams[i]).setDouble(w.price[i]);
            q.param("Lancado").setText("SIM");
            q.param("novo_calculo").setText("S");
        });
    }
    void operator()(const persist::TableRow& w) const {
        db.execute(kTableRowSql, [&](hostdb::Query& q) {
            q.param("promocao").setText(w.promocao);
            q.param("loja").setText("GALMIRO");
            // Only the first four prices go into this row, each with the quantity of the same
            // index: price[0] and quant[0] become valor1 and quant1.
            for (std::size_t i = 0; i < 4; ++i) {
                q.param("valor" + std::to_string(i + 1)).setDouble(w.price[i]);
                q.param("quant" + std::to_string(i + 1)).setInteger(w.quant[i]);
            }
            q.param("codigo").setInteger(w.codigo);
            q.param("classe").setText(w.classe);
            q.param("nome").setText(w.nome);
            q.param("filo").setText(w.filo);
            q.param("codref").setInteger(w.codref);
        });
    }
    void operator()(const persist::TableRemoval& w) const {
        // The flag chooses between two fixed statements; neither gets a parameter, hence the empty
        // binder.
        db.execute(w.keeps90000 ? kRemoveUnplacedSql : kRemove90000Sql, [](hostdb::Query&) {});
    }
};

// The product loaded at the main store and the focus in the cash price, ready for F5.
void loadForSaving(benchmark::State& s, DemoWorkbench& wb) {
    wb.load(kCode);
    if (!wb.loaded(s, kCode)) return;
    // The save key is sent to this same field, so the focus is put there first.
    wb.form->w.userFocus("VlCalculado1");
}

// Loads the product again before each save with the clock stopped, so the time covers the key
// press, the wait for the form and the check of its status text.
void save(benchmark::State& s, const DemoFolder& demo, bool warm) {
    std::optional<Holders> holders;
    // The holders exist before the workbench opens and, being declared first, are released after
    // it, so a warm run keeps the files attached throughout.
    if (warm) holders.emplace(demo);
    DemoWorkbench wb(demo, true);
    for (auto _ : s) {
        s.PauseTiming();
        loadForSaving(s, wb);
        s.ResumeTiming();
        wb.form->w.userKey("VlCalculado1", Key::of(Key::F5));
        if (!wb.quiet(s)) return;
        // A quiet form does not prove a finished save; without this check a save that stopped
        // early would be timed as a complete one.
        if (wb.form->w.text("StatusBar1") != "Final de Gravação") {
            s.SkipWithError("the save did not end");
            return;
        }
    }
}

// Lets the workbench work out the plan once, then replays only its writes. Every pass binds the
// same values, so later passes write again what the first one wrote.
void saveBare(benchmark::State& s, const DemoFolder& demo, bool warm) {
    std::optional<Holders> holders;
    if (warm) holders.emplace(demo);
    persist::SavePlan plan;
    {
        // The inner block closes this workbench before the bare attachment opens; the plan is
        // declared outside so that it outlives the form.
        DemoWorkbench wb(demo, true);
        loadForSaving(s, wb);
        plan = persist::PlanSave(*wb.form);
    }
    if (plan.refusal) {
        s.SkipWithError("the save is refused");
        return;
    }
    // Opened before the loop, so attaching is not timed. The statements are prepared on first use,
    // which falls in the first timed pass.
    BareDatabase db(demo.store("VARENS"));
    for (auto _ : s) {
        db.begin();
        const BareWriter writer{db, plan};
        for (const persist::PlannedWrite& w : plan.writes) std::visit(writer, w);
        db.commit();
    }
    // Counts the plan's entries, not the statements: a ProductPrices entry runs two, so three
    // entries of which two are ProductPrices make five statements.
    s.counters["writes"] = static_cast<double>(plan.writes.size());
}

}  // namespace

// The library takes its own options out of argv first; an argument left over ends the program with
// 1 before the demo folder is set up.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const DemoFolder demo;
    for (const bool warm : {false, true}) {
        const std::string name = std::string("SaveFivePromoCodes") + (warm ? "Warm" : "Cold");
        // The folder is captured by reference and must live until the benchmarks have run; warm is
        // captured by value, because the loop is over by then.
        benchmark::RegisterBenchmark(name.c_str(), [&demo, warm](benchmark::State& s) {
            save(s, demo, warm);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "_Bare").c_str(), [&demo, warm](benchmark::State& s) {
            saveBare(s, demo, warm);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
