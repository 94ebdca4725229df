#pragma once
// The workbench's own window model without a screen, at one store of the demo: a code is
// typed and loaded as a buyer loads it, from rows given in place of the store's database,
// and the store's calculation runs.

#include <string>
#include <vector>

#include "hostdb/Row.h"
#include "model/ScriptedInteraction.h"
#include "schema/demo/Calculation.h"
#include "schema/demo/Catalog.h"
#include "workbench/TFormPrincipal.h"
#include "workbench/WorkbenchState.h"

namespace valtriq::demo {

class WorkbenchCalculator {
  public:
    explicit WorkbenchCalculator(const DemoStore& store);
    WorkbenchCalculator(const WorkbenchCalculator&) = delete;
    WorkbenchCalculator& operator=(const WorkbenchCalculator&) = delete;

    // Loads the code of `product` with `last` as the last calculation of its normal code and
    // returns what the form then shows, as a save would write it into Calculo. A load that
    // shows a message or fails is an error (std::runtime_error).
    CalcRecord calculate(const hostdb::Row& product, const CalcRecord& last);

  private:
    WorkbenchState state_;
    ScriptedInteraction io_;
    TFormPrincipal form_{state_, io_};
    std::vector<std::string> errors_;
    // The rows of the load under way.
    const hostdb::Row* product_ = nullptr;
    const hostdb::Row* calculo_ = nullptr;
};

}  // namespace valtriq::demo
