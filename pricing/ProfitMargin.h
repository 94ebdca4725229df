#pragma once
// The margin a price leaves over a cost: one rule for the calculation, the product load and
// the saved calculation record, so that the three never show different cents.

namespace valtriq::pricing {

// 100 - cost x 100 / price, to the cent: divided by 0.01, rounded to the nearest whole
// number with halves to the even one, times 0.01. 0 for a price of 0.
double ProfitMargin(double price, double cost);

}  // namespace valtriq::pricing
