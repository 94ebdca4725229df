#include "pricing/ProfitMargin.h"

#include "model/NumberText.h"

namespace valtriq::pricing {

// Takes cost as a share of price: 75 against 120 gives 37.5.
double ProfitMargin(double price, double cost) {
    if (price == 0) return 0;
    return roundHalfEven2(100 - cost * 100 / price);
}

}  // namespace valtriq::pricing
