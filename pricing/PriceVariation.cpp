/*
 * Works out how far the calculated price lies from the current one, in percent, and shows it with
 * its sign in a label. The label is highlighted beyond the limit, and emptied when there is no
 * current price to compare with.
 */
#include "pricing/PriceVariation.h"

#include <cmath>

#include "controls/Principal.h"
#include "model/NumberText.h"
#include "workbench/form/FormContext.h"

namespace valtriq::pricing {

using namespace controls::principal;

std::optional<double> PriceVariation(double newPrice, double currentPrice) {
    // Written as a negation so that NaN is refused along with 0 and negative prices.
    if (!(currentPrice > 0)) return std::nullopt;
    // A new price of 110 against 100 gives 10; 95 gives -5.
    return (newPrice - currentPrice) * 100 / currentPrice;
}

bool BeyondVariationLimit(double variation, double limit) {
    // A variation equal to the limit is still within it.
    return std::fabs(variation) > limit;
}

std::string variationText(double variation) {
    const std::string text = formatMask(variation, "#,###,##0.0");
    // A move that rounds to nothing shows no sign, whichever side of 0 it was on.
    if (text == "0,0" || text == "-0,0") return "0,0";
    return variation > 0 ? "+" + text : text;
}

void ShowPriceVariation(FormContext& f) {
    Window& w = f.w;
    const std::optional<double> v = PriceVariation(w.number(VlCalculado1), w.number(vlAtual1));
    const bool beyond = v && BeyondVariationLimit(*v, f.state.VariationLimit);
    w.modify(lblVariacao, [&](Control& c) {
        c.text = v ? "Variação: " + variationText(*v) + " %" : std::string();
        c.colour = beyond ? colour::Highlight : colour::Default;
        c.fontColour = beyond ? colour::Red : colour::Default;
    });
}

}  // namespace valtriq::pricing
