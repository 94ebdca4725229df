// Numbers in the buyers' locale: the text a cell's number becomes, and decimal text read
// back.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "batch/list/DecimalText.h"
#include "model/Errors.h"

namespace valtriq::batch {
namespace {

TEST(DecimalText, NumbersReadAsTheSpreadsheetShowsThem) {
    // 15 significant digits are kept, so the 16-digit number ends in 346 instead of 3456. Plain
    // notation stops where the exponent reaches 15: 123456789012345 is written out, 1e15 is not.
    // On the small side 0.0001 is still plain and 0.00001 is not. Minus zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {12.5, "12,5"},
        {1234567, "1234567"},  // no thousands separator
        {0.1 + 0.2, "0,3"},    // 15 significant digits
        {-3.25, "-3,25"},
        {0, "0"},
        {-0.0, "0"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1,23456789012346E15"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {1.5e-7, "1,5E-7"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1234.5678, "1234,5678"},
        {100, "100"},
        {99.99999999999999, "100"},  // rounds up into another digit
        {0.000123, "0,000123"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(numberText(value), text);
    }
}

TEST(DecimalText, DecimalTextNeedsACommaBeforeTheDecimals) {
    // Blanks around the number, a plus sign and a missing digit on one side of the comma are
    // accepted. A full stop is refused below even as a thousands separator, as in "1.234,56".
    const std::pair<const char*, double> good[] = {
        {"12,50", 12.5}, {"-3", -3},      {" 7 ", 7},     {"+2,5", 2.5}, {",5", 0.5},
        {"5,", 5},       {"1,5E3", 1500}, {"1E-5", 1e-5}, {"0", 0},      {"1234567", 1234567},
    };
    for (const auto& [text, value] : good) {
        SCOPED_TRACE(text);
        EXPECT_DOUBLE_EQ(parseDecimalComma(text), value);
    }
    for (const char* text : {"12.50", "1.234,56", "", " ", "abc", "12,5,0", "R$ 1,00", "1e", "--1",
                             "1 000", ",", "12,5x", "1E+"}) {
        SCOPED_TRACE(text);
        // Caught by hand because the message is checked too: it quotes the text as given, blanks
        // included.
        try {
            parseDecimalComma(text);
            ADD_FAILURE() << "read as a number";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(DecimalText, WholeNumbersFitThirtyTwoBits) {
    EXPECT_EQ(parseInteger32(" 1234567 "), 1234567);
    // The lowest 32-bit value. The LL matters in the expected number, since 2147483648 itself,
    // before the minus, does not fit an int. Without the minus it is one too many and is refused
    // below.
    EXPECT_EQ(parseInteger32("-2147483648"), -2147483648LL);
    EXPECT_EQ(parseInteger32("+5"), 5);
    for (const char* text : {"2147483648", "12,5", "1.000", "", "+-5", "5 5", "x"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseInteger32(text), ConvertError);
    }
}

// A cell of 100 000 digits is named in the message by its first characters and its length.
TEST(DecimalText, AHugeCellIsCutInTheMessage) {
    const std::string digits(100000, '9');
    // Wrapped as functions without a result so both readers fit one list. The "x" makes the second
    // text no number, however large a value the reader could take.
    for (const auto& read : {std::function<void()>([&] { parseInteger32(digits); }),
                             std::function<void()>([&] { parseDecimalComma(digits + "x"); })}) {
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const ConvertError& e) {
            const std::string message = e.what();
            EXPECT_LT(message.size(), 120u) << message.substr(0, 200);
            EXPECT_NE(message.find(digits.substr(0, 40)), std::string::npos);
            EXPECT_NE(message.find("caracteres"), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace valtriq::batch
