// Cells read the way the import reads them: blank or not, a product code, a decimal.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "batch/files/SheetValues.h"
#include "batch/list/DecimalText.h"
#include "model/Errors.h"

namespace valtriq::batch {
namespace {

// Checks how a sheet cell turns into a blank flag, a product code or a decimal, by running tables
// of cells against expected results. The conversions differ at the edges: a text of spaces is not
// blank yet reads as code 0, and an empty cell is code 0 but an error as a decimal. The last test
// compares two ways of reading the same number over thousands of values.
TEST(SheetValues, BlankIsNothingAnEmptyTextOrZero) {
    const std::pair<SheetCell, bool> cases[] = {
        {SheetCell(), true},
        {SheetCell::text(""), true},
        {SheetCell::number(0), true},
        {SheetCell::number(-0.0), true},
        {SheetCell::text(" "), false},
        {SheetCell::text("0"), false},
        {SheetCell::number(0.001), false},
        {SheetCell::number(-1), false},
    };
    for (const auto& [cell, blank] : cases) {
        // Quotes set texts apart from numbers in a failure: the number 0 shows as 0.000000, the
        // text as '0'.
        SCOPED_TRACE(cell.isNumber() ? std::to_string(cell.number()) : "'" + cell.text() + "'");
        EXPECT_EQ(IsBlankCell(cell), blank);
    }
}

TEST(SheetValues, CodesRoundHalvesToEven) {
    // Each half goes to its even neighbour: 1234567.5 goes up to 1234568, but 1234566.5 goes down
    // to 1234566.
    const std::pair<SheetCell, long long> cases[] = {
        {SheetCell::number(1234567.5), 1234568},
        {SheetCell::number(1234566.5), 1234566},
        {SheetCell::number(1234567.4999), 1234567},
        {SheetCell::number(1234567.5001), 1234568},
        {SheetCell::number(-2.5), -2},
        {SheetCell::text("1234566"), 1234566},
        {SheetCell::text(" 42 "), 42},
        {SheetCell(), 0},
        {SheetCell::text(""), 0},
        {SheetCell::text("   "), 0},
    };
    for (const auto& [cell, code] : cases) {
        SCOPED_TRACE(cell.isNumber() ? std::to_string(cell.number()) : "'" + cell.text() + "'");
        EXPECT_EQ(codeFromCell(cell), code);
    }
    // Only number cells are rounded: the text "1234567,5" throws where the number 1234567.5 gives
    // a code. 3e9 throws too, though a long long could hold it.
    for (const SheetCell& cell :
         {SheetCell::text("12a"), SheetCell::text("1.234.567"), SheetCell::text("1234567,5"),
          SheetCell::number(3e9), SheetCell::number(std::numeric_limits<double>::quiet_NaN())}) {
        SCOPED_TRACE(cell.isNumber() ? std::to_string(cell.number()) : "'" + cell.text() + "'");
        EXPECT_THROW(codeFromCell(cell), ConvertError);
    }
}

TEST(SheetValues, DecimalsGoThroughTheCellsText) {
    EXPECT_EQ(cellText(SheetCell::number(12.5)), "12,5");
    // The text keeps its spaces here; decimalFromCell still accepts them around a number, so " 7 "
    // gives 7.
    EXPECT_EQ(cellText(SheetCell::text(" s ")), " s ");
    EXPECT_EQ(cellText(SheetCell()), "");
    const std::pair<SheetCell, double> cases[] = {
        {SheetCell::number(12.5), 12.5},
        {SheetCell::number(0.1 + 0.2), 0.3},  // to 15 significant digits, exactly 0.3
        {SheetCell::number(1e20), 1e20},
        {SheetCell::text("12,50"), 12.5},
        {SheetCell::text(" 7 "), 7},
    };
    for (const auto& [cell, value] : cases) EXPECT_EQ(decimalFromCell(cell), value);
    // A price typed with a full stop, as in another locale, is an error.
    for (const SheetCell& cell :
         {SheetCell::text("12.50"), SheetCell::text("1.234,56"), SheetCell::text(""), SheetCell()})
        EXPECT_THROW(decimalFromCell(cell), ConvertError);
}

TEST(SheetValues, ANumberReadsAsItsTextReadsBack) {
    // Prices as sheets hold them, and values whose text is shorter than the number.
    std::vector<double> numbers = {0.3,      0.1 + 0.2, 1.0 / 3, 2.0 / 3, 123456789012345.6,
                                   1e-5,     1.5e-7,    1e20,    -0.0001, 99999999999999.99,
                                   1e15 + 1, 5e-324,    1.7e308};
    // i is always one more than a multiple of 7, so i / 7.0 is never whole and its decimals never
    // end.
    for (int i = 1; i < 20000; i += 7) {
        numbers.push_back(i * 0.01);
        // Successive additions gather binary error, so the sum may not be the double nearest to
        // its two-decimal value.
        numbers.push_back(10.0 + i * 0.01 + 3);
        numbers.push_back(i / 7.0);
        numbers.push_back(-i * 1.1);
    }
    // Equality is exact, with no tolerance: 0.1 + 0.2 has to come back as 0.3, not as the slightly
    // larger double stored in the cell.
    for (double v : numbers)
        EXPECT_EQ(decimalFromCell(SheetCell::number(v)), parseDecimalComma(numberText(v))) << v;
}

}  // namespace
}  // namespace valtriq::batch
