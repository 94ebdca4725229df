/*
 * Checks the conversions between numbers or dates and the text a person reads or types, with a
 * comma for decimals and full stops between thousands. Rounding comes first because the later
 * checks lean on it: the masks round before they lay out digits, and the round trips of huge
 * values are compared with roundDecimals. The parsers answer with an empty optional when they
 * refuse a text, so a refusal stays distinct from a real zero. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/NumberText.h"

using namespace valtriq;

namespace {

// 10.004999 guards the other side: a correction generous enough to lift 10.005 must not lift a
// value that is truly below the half. 99.9995 at 3 decimals carries through every digit to 100.0.
TEST(RoundDecimals, HalvesGoAwayFromZeroOnTheDecimalForm) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // In binary 10.005, 2.675 and 1.005 lie just below the half; a person reads them as halves.
    for (const Case& c : {Case{10.005, 2, 10.01}, Case{2.675, 2, 2.68}, Case{1.005, 2, 1.01},
                          Case{-1.005, 2, -1.01}, Case{0.125, 2, 0.13}, Case{10.004999, 2, 10.0},
                          Case{1.23455, 4, 1.2346}, Case{99.9995, 3, 100.0},
                          Case{0.0000499, 4, 0.0}, Case{123456789.125, 2, 123456789.13},
                          Case{7.5, 0, 8.0}, Case{-7.5, 0, -8.0}, Case{0.0, 2, 0.0}}) {
        // This comparison tolerates a few units in the last place; exact bits are the business of
        // the next test.
        EXPECT_DOUBLE_EQ(roundDecimals(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals;
    }
}

// The rounding in arithmetic gives the very double the rounding on the digits gives: at
// the halves of the decimal form and an ulp either side of them, around powers of ten,
// at the edges of the range the arithmetic takes, and over doubles of every size.
TEST(RoundDecimals, ArithmeticGivesTheDoubleOfTheDigits) {
    // The seeds include both zeros, subnormals, the largest double, infinity and NaN, so each
    // special case passes through both routines.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  0.125,
                                  2.675,
                                  1.005,
                                  10.005,
                                  0.005,
                                  0.0005,
                                  0.045,
                                  99.9995,
                                  123456789.125,
                                  99999999999999.5,
                                  9999999999999.95,
                                  1e14,
                                  123456789012345.5,
                                  1e15,
                                  1e22,
                                  1.7976931348623157e308,
                                  5e-324,
                                  1e-310,
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // Every tail of 0 to 99 999 in its last place as a half ("1234,5" read at 0 decimals,
    // "123,45" at 1, ...), as typed.
    for (int d = 0; d <= 4; ++d)
        for (long k = 0; k < 100000; k += (k < 1000 ? 1 : 97))
            values.push_back(*parseNumber(std::to_string(k) + "5e-" + std::to_string(d + 1)));
    // These multiples sit where a carry adds a digit: 9.5 at 0 decimals becomes 10, and 0.995 at 2
    // decimals becomes 1.
    for (int e = -12; e <= 16; ++e)
        for (double m : {1.0, 0.4, 0.45, 0.5, 0.95, 0.995, 9.5, 9.99999999999999})
            values.push_back(m * std::pow(10.0, e));
    // The fixed seed repeats the same raw sequence on each run, so a reported difference can be
    // reproduced.
    std::mt19937_64 random(20260307);
    // Drawing the exponent evenly, not the value, gives small magnitudes as many samples as large
    // ones.
    std::uniform_real_distribution<double> exponent(-9, 16);
    for (int i = 0; i < 10000; ++i) {
        values.push_back(std::pow(10.0, exponent(random)));
        // Any 64-bit pattern is taken as a double, so this also yields negatives, subnormals and
        // NaNs.
        const double any = std::bit_cast<double>(random());
        values.push_back(any);
    }
    // The loop walks a copy because push_back may reallocate values and invalidate its iterators.
    for (double v : std::vector<double>(values)) {
        double below = v, above = v;
        // Two neighbours are taken in each direction. From 0.0 the lower one stays at zero while
        // the upper one reaches the smallest subnormals.
        for (int step = 0; step < 2; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, std::numeric_limits<double>::infinity());
            values.push_back(below);
            values.push_back(above);
        }
    }
    int differing = 0;
    for (double magnitude : values)
        for (double v : {magnitude, -magnitude})
            for (int decimals : {0, 2, 3, 4, 8, 15, 16, -1}) {
                const double arithmetic = roundDecimals(v, decimals);
                const double digits = roundDecimalsOnDigits(v, decimals);
                // NaNs may differ in their bits, so two of them count as agreement before the bits
                // are compared.
                if (std::isnan(arithmetic) && std::isnan(digits)) continue;
                // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
                if (std::bit_cast<std::uint64_t>(arithmetic) ==
                    std::bit_cast<std::uint64_t>(digits))
                    continue;
                // Only the first ten differences are printed, but all are counted for the final
                // check.
                if (++differing <= 10)
                    ADD_FAILURE() << std::setprecision(17) << v << " to " << decimals << ": "
                                  << arithmetic << " against " << digits;
            }
    EXPECT_EQ(differing, 0);
}

// 0.125 lies exactly between 0.12 and 0.13 and goes down to the even 2, where roundDecimals gives
// 0.13; 0.135 goes up to the even 4.
TEST(RoundHalfEven2, HalvesGoToTheEvenCent) {
    EXPECT_DOUBLE_EQ(roundHalfEven2(12.5 * 0.01 * 100), 12.5);
    EXPECT_DOUBLE_EQ(roundHalfEven2(0.125), 0.12);
    EXPECT_DOUBLE_EQ(roundHalfEven2(0.135), 0.14);
}

TEST(FormatMask, DisplayFormatsOfThePanels) {
    struct Case {
        double value;
        const char* mask;
        const char* text;
    };
    // The masks use a comma for groups and a full stop for decimals, and the output swaps them.
    // 999.6 becomes 1.000, so rounding must precede grouping. Zero gives empty text when the mask
    // holds only #, while a 0 in the mask forces a digit.
    for (const Case& c :
         {Case{1234567.891, "#,###,##0.00", "1.234.567,89"}, Case{0, "#,###,##0.00", "0,00"},
          Case{-1234.5, "#,##0.00", "-1.234,50"}, Case{999.6, "#,###,##0", "1.000"},
          Case{12.34, "#,###,##0.0", "12,3"}, Case{1500, "#,###,###,###", "1.500"},
          Case{0, "#,###,###,###", ""}, Case{5, "0", "5"},
          // Full stops only between groups of three, however many groups the mask shows.
          Case{1234567890123.0, "#,###,###,###", "1.234.567.890.123"},
          Case{123456, "#,###,##0", "123.456"}, Case{100, "#,###,##0", "100"},
          Case{-999, "#,##0.00", "-999,00"}, Case{1234.5, "0.00", "1234,50"}}) {
        EXPECT_EQ(formatMask(c.value, c.mask), c.text) << c.value << " " << c.mask;
    }
}

// The integer limits are exact: LLONG_MIN has a magnitude one above LLONG_MAX, so reading the
// digits as a positive long long and then negating would fail for it.
TEST(ParseNumber, ReadsWhatTheWindowShowsAndRefusesTheRest) {
    EXPECT_EQ(parseNumber("1.234,56"), 1234.56);
    EXPECT_EQ(parseNumber(" 7 "), 7.0);
    EXPECT_EQ(parseNumber("-3,5"), -3.5);
    EXPECT_EQ(parseNumber(""), std::nullopt);
    EXPECT_EQ(parseNumber("abc"), std::nullopt);
    EXPECT_EQ(parseNumber("12a"), std::nullopt);
    EXPECT_EQ(parseInteger("0012"), 12);
    EXPECT_EQ(parseInteger("9223372036854775807"), LLONG_MAX);
    EXPECT_EQ(parseInteger("-9223372036854775808"), LLONG_MIN);
    EXPECT_EQ(parseInteger("+1000000000000000000"), 1000000000000000000);
    EXPECT_EQ(parseInteger("9223372036854775808"), std::nullopt);
    EXPECT_EQ(parseInteger("+-1"), std::nullopt);
    EXPECT_EQ(parseInteger("12,5"), std::nullopt);
    EXPECT_EQ(integerOr0("x1"), 0);
}

TEST(FormatFixed, LargeValuesReadBackAsTheyWereWritten) {
    // A field's text holds every digit of the whole part, however many there are.
    for (const double value : {1e308, -1e308, 1.7976931348623157e308, 1.2345e100, 9.5e63}) {
        // 1e308 has 309 digits before the comma, so a short fixed buffer would cut it. The
        // comparison is exact.
        for (const int decimals : {0, 2, 4}) {
            const std::string text = formatFixed(value, decimals);
            EXPECT_EQ(parseNumber(text), roundDecimals(value, decimals)) << text;
        }
        EXPECT_EQ(parseNumber(formatMask(value, "#,###,##0.00")), roundDecimals(value, 2));
    }
}

TEST(PanelTextConversions, StripDotsTextToNumberDigitsOnly) {
    // Empty text becomes a zero amount, not an empty result; otherwise only the full stops go and
    // the comma stays.
    EXPECT_EQ(StripDots(""), "0,00");
    EXPECT_EQ(StripDots("1.234.567,8"), "1234567,8");
    EXPECT_DOUBLE_EQ(TextToNumber("1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(TextToNumber("n/a"), 0.0);
    EXPECT_EQ(DigitsOnly("1234567 "), "1234567");
    EXPECT_EQ(DigitsOnly("ab"), "");
}

TEST(Dates, ShownAsDayMonthYear) {
    using namespace std::chrono;
    // Both day/month/year and year-month-day are read, but only the first is written. 31/02 has
    // fields in range and still fails, because the whole date must exist.
    EXPECT_EQ(formatDate(year{2026} / 3 / 7), "07/03/2026");
    EXPECT_EQ(parseDate("07/03/2026"), year{2026} / 3 / 7);
    EXPECT_EQ(parseDate("2026-03-07"), year{2026} / 3 / 7);
    EXPECT_EQ(parseDate("31/02/2026"), std::nullopt);
    EXPECT_EQ(parseDate(" 7/3/2026 "), year{2026} / 3 / 7);
}

// Range checks must come before narrowing: 257 cut to eight bits is 1, 4294967303 cut to 32 bits
// is 7, and 70000 cut to 16 bits is 4464. Other rows cover shape: signs, inner blanks, short
// years, trailing text and missing fields.
TEST(Dates, FieldsOutOfRangeAreRefusedNotWrappedRound) {
    // Each would otherwise come back as some other valid date and be saved.
    for (const char* text : {"257/01/2020",
                             "3/10505/13",
                             "07/13/2026",
                             "00/03/2026",
                             "07/00/2026",
                             "07/03/0000",
                             "4294967303/03/2026",
                             "07/03/99999",
                             "07/03/70000",
                             "-7/03/2026",
                             "+7/03/2026",
                             "07/ 3/2026",
                             "07/03/26",
                             "07/03/2026x",
                             "2026-03-07 1",
                             "2026-13-07",
                             "10505-03-07",
                             "2026-03-263",
                             "7//2026",
                             "//",
                             ""}) {
        EXPECT_EQ(parseDate(text), std::nullopt) << text;
    }
}

}  // namespace
