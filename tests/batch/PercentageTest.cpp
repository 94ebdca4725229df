// "Todos": the percentage moves the 30-day price of every row from its current one and
// clears what an earlier calculation read back.

#include <gtest/gtest.h>

#include "batch/Percentage.h"

namespace valtriq::batch {
namespace {

// Each case runs alone in a one-row list because applyPercentage takes a single percent for the
// whole list; the shared list is used at the end to show that every row is reached.
TEST(Percentage, MovesOnlyTheThirtyDayPriceOfEveryRow) {
    struct Case {
        int percent;
        ListValue preco2;
        double novoPreco2;
    };
    // The expected price is preco2 * (1 + percent / 100) without rounding to cents: 80 at -25
    // gives 60, and 19.9 at 3 gives 20.497. An empty price must read back as 0.0.
    const Case cases[] = {
        {10, 80.0, 88.0},       {-25, 80.0, 60.0}, {0, 80.0, 80.0},
        {10, ListValue{}, 0.0}, {3, 19.9, 20.497},
    };
    BatchList list;
    for (const Case& c : cases) {
        const std::size_t r = list.append();
        list.set(r, Field::Preco2, c.preco2);
        // A stale 99 matches no case, so the later check proves that Perc was overwritten.
        list.set(r, Field::Perc, 99LL);
        // The values 51 to 56 all differ, so a price written to the wrong instalment shows up.
        for (int i = 1; i <= 6; ++i) list.set(r, novoPreco(i), 50.0 + i);
        list.set(r, Field::Lucro, 12.5);
        list.set(r, Field::CustoSaida, 40.0);
        list.set(r, Field::Preco1, 70.0);
    }
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.percent);
        BatchList one;
        one.append(list.row(k));
        applyPercentage(one, c.percent);
        EXPECT_EQ(one.integer(0, Field::Perc), c.percent);
        EXPECT_DOUBLE_EQ(one.number(0, Field::NovoPreco2), c.novoPreco2);
        EXPECT_TRUE(one.isNull(0, Field::Lucro));
        EXPECT_TRUE(one.isNull(0, Field::CustoSaida));
        for (int i : {1, 3, 4, 5, 6}) EXPECT_DOUBLE_EQ(one.number(0, novoPreco(i)), 50.0 + i);
        EXPECT_DOUBLE_EQ(one.number(0, Field::Preco1), 70.0);
    }
    applyPercentage(list, 10);
    for (std::size_t r = 0; r < list.size(); ++r) EXPECT_EQ(list.integer(r, Field::Perc), 10);
}

}  // namespace
}  // namespace valtriq::batch
