#include "pricing/ExpenseRates.h"

#include <array>

namespace valtriq::pricing {

namespace {

struct Band {
    long long from, to;  // inclusive
    double general, other;
};

// The general bands stop one code short of each million.
constexpr std::array<Band, 6> kExpenseBands{{
    {1'000'000, 4'999'998, 17, 15},
    {5'000'000, 5'999'998, 13, 10},
    {6'000'000, 6'999'998, 14, 12},
    {7'000'000, 7'999'998, 15, 13},
    {8'000'000, 8'999'998, 15, 13},
    {9'000'000, 9'999'998, 17, 15},
}};

struct TubeBand {
    long long from, to;
    double rate;
};

// Inner tubes: whole millions, except the last band.
constexpr std::array<TubeBand, 6> kInnerTubeBands{{
    {1'000'000, 4'999'999, 15},
    {5'000'000, 5'999'999, 10},
    {6'000'000, 6'999'999, 12},
    {7'000'000, 7'999'999, 13},
    {8'000'000, 8'999'999, 13},
    {9'000'000, 9'999'998, 14},
}};

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

}  // namespace

std::optional<double> ExpenseRate(long long code, const ExpenseKind& kind) {
    std::optional<double> rate;
    for (std::size_t i = 0; i < kExpenseBands.size(); ++i) {
        const Band& b = kExpenseBands[i];
        if (code < b.from || code > b.to) continue;
        rate = kind.generalExpense ? b.general : b.other;
        if (i == 0 && kind.isBikeUsada) rate = 10;
        break;
    }
    if (kind.isCamara)
        for (const TubeBand& b : kInnerTubeBands)
            if (code >= b.from && code <= b.to) {
                rate = b.rate;
                break;
            }
    return rate;
}

double CommissionRate(long long code, std::string_view nome, std::string_view classe) {
    const bool tyreLike =
        contains(nome, "PNEU") ||
        (contains(nome, "BICICLETA") && (contains(classe, "BICICLETA") || contains(classe, "KIT")));
    // Codes from 9 999 999 up belong to no band; they keep the rate of the last one, the
    // nearest reading of a table that stops one code short.
    double rate = 0;
    if (code <= 4'999'999)
        rate = tyreLike ? 3 : 5;
    else if (code <= 5'999'999)
        rate = tyreLike ? 0.5 : 1;
    else if (code <= 7'999'999)
        rate = tyreLike ? 1 : 3;
    else
        rate = tyreLike ? 3 : 5;
    if (contains(nome, "CAMARA")) {
        if (code <= 4'999'999)
            rate = 3;
        else if (code <= 5'999'999)
            rate = 0.5;
        else if (code <= 6'999'999)
            rate = 1;
        else
            rate = 2;
    }
    return rate;
}

}  // namespace valtriq::pricing
