#pragma once
// The whole workbench on a fresh store database, as a batch run finds it: product 1000001
// and its promotional codes with a last calculation, standard values to round to, the batch
// running, and a list to take rows from.

#include <string>

#include "batch/list/BatchList.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::test {

class BatchWindow {
  public:
    explicit BatchWindow(const std::string& store = "VARENS");

    Workbench wb;
    batch::BatchList list;

    TFormPrincipal& f() { return wb.f(); }
    Window& w() { return wb.w(); }

    // A list row for the code with its price rule and current prices 1 to 6; returns its
    // index.
    std::size_t row(long long code, int rule, const std::array<double, 6>& current);
    void setNew(std::size_t row, int price, double value);
    // Types a code into eCodigo and presses Enter, as a buyer loads a product.
    void typeCode(long long code);
};

}  // namespace valtriq::test
