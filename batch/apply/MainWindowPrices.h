#pragma once
// The new prices of a batch row put into the main window's price fields, field by field as
// a buyer would type them, so that the window's own rounding and counter rules apply; and
// whether the recalculated row may then be saved.

#include <cstddef>

#include "batch/apply/ApplyOptions.h"
#include "batch/list/BatchList.h"
#include "controls/Principal.h"
#include "model/Errors.h"

namespace valtriq {
class FormContext;
}

namespace valtriq::batch {

// A price field that cannot take the focus (disabled, as for a product whose promotion the
// user may not price, or hidden) cannot be typed into either: the row cannot be priced.
class FieldFocusError : public Error {
  public:
    using Error::Error;
    const char* typeName() const noexcept override { return "EInvalidOperation"; }
};

// The price fields in the order the focus visits them.
inline constexpr id::Number kPriceFields[] = {
    controls::principal::VlCalculado1, controls::principal::VlCalculado2,
    controls::principal::VlCalculado3, controls::principal::VlCalculado4,
    controls::principal::VlBalcao5,    controls::principal::VlBalcao6};

// On a main window that has loaded and calculated the row's product: the reference price D
// (the new cash price, or the current one when none is given) goes into VlCalculado1, and
// the focus then visits the other five price fields, each receiving the row's price for it
// once the focus is there. A row of rule "Cálculo" puts in nothing beyond D: the window
// derives the rest. Any other rule puts in its new price, the current price when the new one
// is 0, or nothing (the calculated price stays) when it is negative; the first counter price
// falls back to what VlCalculado4 holds by then, the second to VlBalcao5 times 1.1 at a
// bicycle store and 1.05 elsewhere. A code of table 60 000 has one price for every term:
// only D is put in, and the window gives it to the other five as the focus leaves the cash
// price. The row then takes the window's profit and output cost. Returns D.
double ChoosePricesInMainWindow(FormContext& f, BatchList& list, std::size_t row,
                                const ApplyOptions& options);

// The row may be saved: its reference price is above 0, and the window's profit is above 0
// or a loss is allowed.
bool SaveAllowed(const FormContext& f, double d, const ApplyOptions& options);

}  // namespace valtriq::batch
