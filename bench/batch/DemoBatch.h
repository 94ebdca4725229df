#pragma once
// The demo store VARENS in an embedded database, the workbench open on it as a buyer who
// holds every right, and a batch list over its codes as the import of a supplier sheet leaves
// it: on each normal code its promotion flag 3, ABC class, purchase note, remark and origin,
// on each promotional code its table mark and quantity, and on every code new prices 1 to 4
// of 5 % over the current ones. The demo has fewer codes than the list has rows: the list
// goes round its codes in code order.

#include <cstddef>

#include "batch/list/BatchList.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::bench {

class DemoBatch {
  public:
    explicit DemoBatch(std::size_t rows);

    test::Workbench wb{"VARENS", test::Behaviour::Whole};
    batch::BatchList list;

    TFormPrincipal& f() { return wb.f(); }
};

}  // namespace valtriq::bench
