#pragma once
// How far a new cash price moves from the current one, in percent of the current one: a
// figure beside the margin that warns of a mistyped price (5,00 for 57,65) where the margin
// cannot, a cost of almost nothing making any price look profitable. It warns; it blocks
// nothing.

#include <optional>
#include <string>

namespace valtriq {
class FormContext;
}

namespace valtriq::pricing {

// (new - current) x 100 / current; none without a current price above 0. A new price of 0
// is a move of -100 %.
std::optional<double> PriceVariation(double newPrice, double currentPrice);

// Beyond the limit either way: more than `limit` percent up or down.
bool BeyondVariationLimit(double variation, double limit);

// The figure as the windows show it, to one decimal with its sign: "+74,0", "-91,3", "0,0".
std::string variationText(double variation);

// The main window's figure beside the margin, lblVariacao: "Variação: +74,0 %" for the cash
// price VlCalculado1 over the current one vlAtual1, in red on yellow beyond the limit;
// nothing without a current price. Follows every change of either.
void ShowPriceVariation(FormContext& f);

}  // namespace valtriq::pricing
