// One save of a normal product with codes in all five promotional tables, against one
// commit of a single-row update, on the same embedded store database in the same run.
//
//   persist_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include "persist/SaveCalculation.h"
#include "tests/persist/PersistFixture.h"

namespace {

using namespace valtriq;

void saveFiveTables(benchmark::State& state, test::Workbench& wb) {
    for (auto _ : state) {
        state.PauseTiming();
        wb.putProductOnForm();
        state.ResumeTiming();
        persist::SaveCalculation(wb.f());
    }
    // Each written code costs three statements (its observation read, the price update,
    // the calculation record); the save adds its Tabela rows and the 90 000 removal.
    const long long codes = wb.count("FROM CALCULO");
    const long long tableRows = wb.count("FROM TABELA WHERE PROMOCAO IN ('50000', '70000')");
    state.counters["statements"] = static_cast<double>(3 * codes + tableRows + 1);
}

// The same save as a batch row runs it: inside the row's unit of work, so the save's own
// unit is a savepoint and the row's commit is the one that reaches the database.
void saveInsideARow(benchmark::State& state, test::Workbench& wb) {
    for (auto _ : state) {
        state.PauseTiming();
        wb.putProductOnForm();
        state.ResumeTiming();
        hostdb::Connection::UnitOfWork row(wb.f().AIBQZV);
        persist::SaveCalculation(wb.f());
        row.commit();
    }
}

void commitOneUpdate(benchmark::State& state, test::Workbench& wb) {
    TFormPrincipal& f = wb.f();
    long long quantity = 0;
    for (auto _ : state) {
        f.Tra_Geral.start();
        f.Qry_Geral.setSql("update produtos set quant1 = :quant where codigo = :codigo");
        f.Qry_Geral.param("quant").setInteger(++quantity % 100);
        f.Qry_Geral.param("codigo").setInteger(1000001);
        f.Qry_Geral.execute();
        f.Tra_Geral.commit();
    }
}

}  // namespace

int main(int argc, char** argv) {
    test::Workbench wb;
    wb.seedProduct();
    benchmark::RegisterBenchmark("SaveCalculation/five promotional codes", saveFiveTables,
                                 std::ref(wb))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveCalculation/inside a batch row's unit of work",
                                 saveInsideARow, std::ref(wb))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("commit of one single-row update", commitOneUpdate, std::ref(wb))
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
