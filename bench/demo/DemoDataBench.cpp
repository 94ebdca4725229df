// The demo generator at one store: every code loaded into the workbench's window model and
// calculated (the steered purchase of each product takes three calculations, each
// promotional code one), and then all the SQL of the store database printed. make-demo.sh
// runs it once per store, side by side.

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "schema/demo/Catalog.h"
#include "tools/valtriq-demo-data/CalculatedStore.h"

namespace {

using namespace valtriq::demo;

// Counts what is written and keeps none of it.
class CountingBuffer : public std::streambuf {
  public:
    std::size_t size = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        size += static_cast<std::size_t>(n);
        return n;
    }
    int overflow(int c) override {
        ++size;
        return c;
    }
};

void calculateStore(benchmark::State& s) {
    const DemoStore store = *findStore("SIRFA");
    std::size_t codes = 0;
    for (auto _ : s) {
        const auto families = calculatedFamilies(store);
        codes = families.size();
        for (const Family& f : families) codes += f.promos.size();
        benchmark::DoNotOptimize(families.data());
    }
    s.counters["codes"] = static_cast<double>(codes);
}
BENCHMARK(calculateStore)->Unit(benchmark::kMillisecond);

void writeStoreSql(benchmark::State& s) {
    const DemoStore store = *findStore("SIRFA");
    CountingBuffer buffer;
    std::ostream out(&buffer);
    for (auto _ : s) writeCalculatedStore(out, store, "DEMO");
    s.counters["bytes"] = static_cast<double>(buffer.size) / static_cast<double>(s.iterations());
}
BENCHMARK(writeStoreSql)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
