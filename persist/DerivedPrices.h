#pragma once
// The six prices and the cost that one promotional table receives in a save.

#include <array>

#include "persist/TableName.h"

namespace valtriq {
class FormContext;
}

namespace valtriq::persist {

struct TablePrices {
    std::array<double, 6> price{};  // cash, 30, 30/60, 30/60/90, counter 1, counter 2
    double cost = 0;
};

// The form's own prices and output cost (a promotional code saved as itself).
TablePrices formPrices(const FormContext& f);

// The prices a promotional table derives from the product's prices on the form.
// `previousCash60` is the cash price of table 60 000 derived in the same save (0 when
// it was not derived); only table 70 000 uses it.
TablePrices derive50000(FormContext& f);
TablePrices derive60000(FormContext& f);
TablePrices derive70000(FormContext& f, double previousCash60);
TablePrices derive90000(FormContext& f);

}  // namespace valtriq::persist
