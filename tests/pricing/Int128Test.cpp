// The 128-bit integer of the decimal ties: carries across the halves, signs, and the range
// the comparison scales into (15 digits times up to 10^20).

#include <gtest/gtest.h>

#include <climits>

#include "pricing/Int128.h"

namespace valtriq::pricing {
namespace {

Int128 power10(int n) {
    Int128 v(1);
    for (int i = 0; i < n; ++i) v = v.times10();
    return v;
}

TEST(Int128, CarriesAcrossTheHalvesBothWays) {
    const Int128 quarter(1LL << 62);
    const Int128 twoTo64 = quarter + quarter + quarter + quarter;
    EXPECT_TRUE(Int128(LLONG_MAX) < twoTo64);
    EXPECT_TRUE(twoTo64 + Int128(-1) < twoTo64);
    EXPECT_FALSE(twoTo64 < twoTo64 + Int128(-1));
    EXPECT_EQ(twoTo64 + -twoTo64, Int128(0));
    EXPECT_EQ(Int128(-1) + Int128(1), Int128(0));
    EXPECT_EQ(-Int128(0), Int128(0));
    EXPECT_EQ(-(-twoTo64), twoTo64);
}

TEST(Int128, OrdersPowersOfTenUpTo10To37WithTheirSigns) {
    for (int n = 1; n <= 37; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(power10(n - 1) < power10(n));
        EXPECT_TRUE(-power10(n) < -power10(n - 1));
        EXPECT_TRUE(-power10(n) < Int128(0));
        EXPECT_FALSE(power10(n) < power10(n));
    }
    // 10^n + 10^n == 2 * 10^n, and 9 * 10^n + 10^n == 10^(n + 1).
    const Int128 nine = power10(20) + power10(20) + power10(20) + power10(20) + power10(20) +
                        power10(20) + power10(20) + power10(20) + power10(20);
    EXPECT_EQ(nine + power10(20), power10(21));
    EXPECT_EQ(Int128(123456789012345).times10(), Int128(1234567890123450));
}

}  // namespace
}  // namespace valtriq::pricing
