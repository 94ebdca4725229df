// Start-up on the demo data set until the workbench shows: the form made, opened on the
// host's database as the plug-in opens it, and activated (dbconfig.ini, the standard values
// and the user's rights from the support database, back to the host's database). Beside it
// the same statements bare (suffix _Bare): each database attached once, the support
// statements in one transaction.
//
//   bench_startup --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <optional>

#include "bench/support/BareDatabase.h"
#include "bench/support/DemoFolder.h"
#include "bench/support/DemoWorkbench.h"

namespace {

using namespace valtriq;
using namespace valtriq::bench;

void startUp(benchmark::State& s, const DemoFolder& demo, bool warm) {
    std::optional<Holders> holders;
    if (warm) holders.emplace(demo);
    for (auto _ : s) {
        std::optional<DemoWorkbench> wb;
        wb.emplace(demo, true);
        s.PauseTiming();
        const bool rights = wb->state.PermissaoCalculo;
        wb.reset();
        s.ResumeTiming();
        if (!rights) {
            s.SkipWithError("the rights were not read");
            return;
        }
    }
}

void startUpBare(benchmark::State& s, const DemoFolder& demo, bool warm) {
    std::optional<Holders> holders;
    if (warm) holders.emplace(demo);
    const auto permission = [](const char* name) {
        return std::string("SELECT ID FROM Propriedade WHERE NOME = '") + name +
               "' AND   VALOR LIKE :Valor";
    };
    const auto user = [](hostdb::Query& q) { q.param("Valor").setText("%DEMO%"); };
    for (auto _ : s) {
        std::optional<BareDatabase> home, support;
        home.emplace(demo.store("VARENS"));
        support.emplace(demo.support());
        support->begin();
        support->rows("SELECT DISTINCT VALOR FROM VALORES_PADRAO ORDER BY VALOR", {});
        support->first(permission("PERMISSAO_CALCULO_50000"), user, "ID");
        support->first(permission("PERMISSAO_CALCULO"), user, "ID");
        support->rows(
            "SELECT ID, Valor FROM Propriedade WHERE NOME = 'PERMISSAO_CALCULO_PROMOCOES'", {});
        support->first(permission("PERMISSAO_CALCULO_NEGATIVO"), user, "ID");
        support->commit();
        s.PauseTiming();
        support.reset();
        home.reset();
        s.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const DemoFolder demo;
    for (const bool warm : {false, true}) {
        const std::string name = std::string("StartUp") + (warm ? "Warm" : "Cold");
        benchmark::RegisterBenchmark(name.c_str(), [&demo, warm](benchmark::State& s) {
            startUp(s, demo, warm);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "_Bare").c_str(), [&demo, warm](benchmark::State& s) {
            startUpBare(s, demo, warm);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
