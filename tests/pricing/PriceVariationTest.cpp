// How far a new cash price moves from the current one: the figure, its text, the limit it
// is highlighted beyond, and the main window's label beside the margin following the cash
// price as it is typed.

#include <gtest/gtest.h>

#include "PricingForm.h"
#include "pricing/PriceVariation.h"

namespace valtriq {
namespace {

TEST(PriceVariation, TheMoveInPercentOfTheCurrentPrice) {
    struct Case {
        double newPrice, current;
        const char* text;  // "" for no figure
        bool beyond40;
    };
    const Case cases[] = {
        {5.00, 57.65, "-91,3", true},  // the mistyped price
        {57.65, 57.65, "0,0", false},  {60.00, 57.65, "+4,1", false},
        {140, 100, "+40,0", false},  // the limit itself is no move beyond it
        {140.01, 100, "+40,0", true},  {60, 100, "-40,0", false},
        {59.99, 100, "-40,0", true},   {0, 100, "-100,0", true},  // a price typed as 0
        {2000, 100, "+1.900,0", true},                      // thousands as the windows show them
        {100.04, 100, "0,0", false},                        // rounds to nothing: no sign
        {99.96, 100, "0,0", false},    {10, 0, "", false},  // nothing to compare with
        {10, -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.newPrice) + " over " + std::to_string(c.current));
        const std::optional<double> v = pricing::PriceVariation(c.newPrice, c.current);
        ASSERT_EQ(v.has_value(), *c.text != '\0');
        if (!v) continue;
        EXPECT_EQ(pricing::variationText(*v), c.text);
        EXPECT_EQ(pricing::BeyondVariationLimit(*v, 40), c.beyond40);
    }
}

TEST(PriceVariation, TheMainWindowShowsItBesideTheMarginAsTheCashPriceIsTyped) {
    testing::PricingForm form;
    form.selectStore("KELDRAIN");
    form.setCode(1234567);
    form.set({{"vlAtual1", 57.65}, {"VlCalculado1", 57.65}, {"ePedido", 1}});
    EXPECT_EQ(form.w.text("lblVariacao"), "Variação: 0,0 %");
    EXPECT_EQ(form.w["lblVariacao"].colour, colour::Default);

    form.w.userFocus("VlCalculado1");
    form.w.userText("VlCalculado1", "5,00");
    form.w.userFocus("VlCalculado2");
    // A margin the cost of almost nothing lets through, and the figure that warns of it.
    EXPECT_GT(form.w.number("eLucro"), 0);
    EXPECT_EQ(form.w.text("lblVariacao"), "Variação: -91,3 %");
    EXPECT_EQ(form.w["lblVariacao"].colour, colour::Highlight);
    EXPECT_EQ(form.w["lblVariacao"].fontColour, colour::Red);

    form.w.userFocus("VlCalculado1");
    form.w.userText("VlCalculado1", "60,00");
    form.w.userFocus("VlCalculado2");
    EXPECT_EQ(form.w.text("lblVariacao"), "Variação: +4,1 %");
    EXPECT_EQ(form.w["lblVariacao"].colour, colour::Default);
    EXPECT_EQ(form.w["lblVariacao"].fontColour, colour::Default);

    // The store's own limit: config_columns.ini's, read at the activation.
    form.state.VariationLimit = 3;
    form.w.setNumber("VlCalculado1", 59.99);
    EXPECT_EQ(form.w.text("lblVariacao"), "Variação: +4,1 %");
    EXPECT_EQ(form.w["lblVariacao"].colour, colour::Highlight);

    // A product without a current price has nothing to compare with.
    form.w.setNumber("vlAtual1", 0);
    EXPECT_EQ(form.w.text("lblVariacao"), "");
    EXPECT_EQ(form.w["lblVariacao"].colour, colour::Default);
}

}  // namespace
}  // namespace valtriq
