// One permission read: the connection goes to the support database, reads the right and
// returns to the home database, all embedded.

#include <benchmark/benchmark.h>

#include "tests/workbench/WorkbenchFixture.h"

namespace {

void ReadPermissionRoundTrip(benchmark::State& st) {
    valtriq::test::WorkbenchFixture f("BETO");
    f.support.exec(
        "INSERT INTO PROPRIEDADE (NOME, VALOR) VALUES ('PERMISSAO_CALCULO', 'ANA;BETO')");
    f.form->LoadDbConfig();
    for (auto _ : st) benchmark::DoNotOptimize(f.form->ReadPermission("PERMISSAO_CALCULO"));
}
BENCHMARK(ReadPermissionRoundTrip)->Unit(benchmark::kMillisecond);

void PickStore(benchmark::State& st) {
    valtriq::test::WorkbenchFixture f("BETO");
    f.form->LoadDbConfig();
    bool toLtm = true;
    for (auto _ : st) {
        f.pickStore(toLtm ? "LTM-1" : "KELDRAIN");
        toLtm = !toLtm;
    }
}
BENCHMARK(PickStore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
