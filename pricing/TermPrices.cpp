/*
 * Turns the cash price in VlCalculado1 into the term prices and the two counter prices of the
 * form. DeriveTermPrices picks the special or the regular ladder from the product kind, and the
 * typed code decides how much of that ladder runs. The window's fields are the working storage: a
 * rung is written, then read back as the base or the last argument of a later one, so the order of
 * the writes matters.
 */
#include "pricing/TermPrices.h"

#include <array>

#include "controls/Principal.h"
#include "pricing/RoundToStandard.h"

namespace valtriq::pricing {

using namespace controls::principal;

namespace {

// Quotients and products are taken in extended precision and handed over as doubles.
double quotient(double a, long double b) {
    return static_cast<double>(static_cast<long double>(a) / b);
}
double product(double a, long double b) {
    return static_cast<double>(static_cast<long double>(a) * b);
}

void ladder(FormContext& f, bool special) {
    Window& w = f.w;
    const double c = RoundToStandard(f, w.number(VlCalculado1), 0);
    const long long code = f.TypedCode();
    if (code >= 6'000'000 && code <= 6'999'999) {
        // Table 60 000 sells at one price on every term and at the counter.
        for (const auto p :
             {VlCalculado1, VlCalculado2, VlCalculado3, VlCalculado4, VlBalcao5, VlBalcao6})
            w.setNumber(p, c);
        return;
    }
    // Codes below 1 000 000 skip this block: the four VlCalculado fields stay as they are, and the
    // counter prices below start from the VlCalculado4 already on the form.
    if (code >= 1'000'000) {
        // A special product of code 1 000 000 at 100 gives 100 / 0.97 = 103.09, then 103.09 /
        // 0.975 = 105.74 and 103.09 / 0.95 = 108.52, leaving aside what RoundToStandard changes at
        // each rung.
        const TermDivisors d = termDivisors(code, special);
        w.setNumber(VlCalculado1, c);
        w.setNumber(VlCalculado2, RoundToStandard(f, quotient(w.number(VlCalculado1), d.d2),
                                                  w.number(VlCalculado1)));
        w.setNumber(VlCalculado3, RoundToStandard(f, quotient(w.number(VlCalculado2), d.d3),
                                                  w.number(VlCalculado2)));
        // The three-instalment price divides the 30-day price.
        w.setNumber(VlCalculado4, RoundToStandard(f, quotient(w.number(VlCalculado2), d.d4),
                                                  w.number(VlCalculado3)));
    }
    w.setNumber(VlBalcao5,
                RoundToStandard(f, product(w.number(VlCalculado4), 1.03L), w.number(VlCalculado4)));
    w.setNumber(VlBalcao6,
                RoundToStandard(f, product(w.number(VlCalculado4), 1.08L), w.number(VlBalcao5)));
    if (!f.state.IsBikeStore) return;
    // A bicycle store replaces both counter prices. The first now comes from the cash price: 60
    // lies in the 55 band, so 60 * 1.03 = 61.80. The second takes 1.13 times VlCalculado4 for a
    // special product, but 1.13 times the new first counter price for a regular one.
    const double factor = CounterFactor(c);
    if (special) {
        w.setNumber(VlBalcao5, RoundToStandard(f, product(c, factor), w.number(VlCalculado4)));
        w.setNumber(VlBalcao6, RoundToStandard(f, product(w.number(VlCalculado4), 1.13L),
                                               w.number(VlBalcao5)));
    } else {
        w.setNumber(VlBalcao5, RoundToStandard(f, product(c, factor), 0));
        w.setNumber(VlBalcao6,
                    RoundToStandard(f, product(w.number(VlBalcao5), 1.13L), w.number(VlBalcao5)));
    }
}

}  // namespace

TermDivisors termDivisors(long long code, bool specialKind) {
    // Tables 50 000 and 80 000 divide more gently: their special products by 0.99, 0.985,
    // 0.98, their other products as special products are divided elsewhere.
    const bool promo =
        (code >= 5'000'000 && code <= 5'999'999) || (code >= 8'000'000 && code <= 8'999'999);
    if (specialKind)
        return promo ? TermDivisors{0.99L, 0.985L, 0.98L} : TermDivisors{0.97L, 0.975L, 0.95L};
    return promo ? TermDivisors{0.97L, 0.975L, 0.95L} : TermDivisors{0.97L, 0.95L, 0.95L};
}

// The search stops at the first match, so the bands must stay in descending order: 55 gives 1.03,
// 54.99 falls through to 1.05.
double CounterFactor(double c) {
    struct Band {
        double from;
        double factor;
    };
    // Lower bounds inclusive; the first band whose bound c reaches, from the top.
    constexpr std::array<Band, 11> kBands{{{90, 1},
                                           {80, 1.01},
                                           {70, 1.02},
                                           {55, 1.03},
                                           {35, 1.05},
                                           {25, 1.1},
                                           {18, 1.13},
                                           {10, 1.2},
                                           {5, 1.3},
                                           {1, 1.5},
                                           {0, 2}}};
    for (const Band& b : kBands)
        if (c >= b.from) return b.factor;
    // The last band starts at 0, so only a negative price or a NaN gets here.
    return 0;
}

void TermLadderSpecial(FormContext& f) {
    ladder(f, true);
}
void TermLadderRegular(FormContext& f) {
    ladder(f, false);
}

void DeriveTermPrices(FormContext& f) {
    if (f.kind.SpecialKind())
        TermLadderSpecial(f);
    else
        TermLadderRegular(f);
}

}  // namespace valtriq::pricing
