#pragma once
// The workbench opened on the demo data set as the plug-in opens it for the host: on the
// main store's database, user DEMO, the folder's dbconfig.ini.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/DemoFolder.h"
#include "model/ScriptedInteraction.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::bench {

class DemoWorkbench {
  public:
    // activate: the form's activation runs too (standard values, rights); without it the
    // store databases are configured directly and nobody may save.
    DemoWorkbench(const DemoFolder& demo, bool activate);
    ~DemoWorkbench();

    // Picks a store in eLojas as the buyer does (its database is connected).
    void pick(const std::string& storeCode);
    // Types a code into eCodigo and presses Enter: the load runs.
    void load(const std::string& code);
    // The load ended with the product on screen and nothing reported; otherwise the
    // benchmark stops with what was shown.
    bool loaded(benchmark::State& s, const std::string& code);
    // Nothing but the origin hints was shown since the last check; otherwise the benchmark
    // stops with what was.
    bool quiet(benchmark::State& s);

    WorkbenchState state;
    ScriptedInteraction io;
    std::unique_ptr<TFormPrincipal> form;
};

// The products that sell most at a store in the demo data: each has a year of daily sales.
std::string bestSeller(const DemoFolder& demo, const std::string& storeCode);

}  // namespace valtriq::bench
