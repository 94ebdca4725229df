/*
 * Checks one worksheet cell against a CellCase, whose value says whether to expect an error, a
 * number, a text or an empty cell.
 */
#include "tests/batch/CellCases.h"

#include <gtest/gtest.h>

#include "batch/files/SheetError.h"

using valtriq::batch::SheetCell;
using valtriq::batch::SheetError;
using valtriq::batch::Worksheet;

namespace valtriq::test {

void expectCell(const Worksheet& sheet, const CellCase& c) {
    const std::string address = std::string(c.letters) + std::to_string(c.row);
    SCOPED_TRACE(sheet.name() + "!" + address);
    // Error cases come first because sheet.cell is expected to throw for them, which would
    // otherwise end the function.
    if (std::holds_alternative<Fails>(c.value) || std::holds_alternative<ErrorValue>(c.value)) {
        try {
            sheet.cell(c.letters, c.row);
            ADD_FAILURE() << "no error";
        } catch (const SheetError& e) {
            const std::string what = e.what();
            // The message must name both cell and sheet; letters "B" and row 7 give the address
            // B7.
            EXPECT_NE(what.find("A célula " + address + " da aba " + sheet.name()),
                      std::string::npos)
                << what;
            if (const auto* error = std::get_if<ErrorValue>(&c.value))
                EXPECT_NE(what.find(std::string(" tem o erro ") + error->code), std::string::npos)
                    << what;
            else
                EXPECT_NE(what.find(" não tem valor: "), std::string::npos) << what;
        }
        return;
    }
    const SheetCell& cell = sheet.cell(c.letters, c.row);
    if (const auto* n = std::get_if<double>(&c.value)) {
        // ASSERT leaves the function here, so number() is not read from a cell of another kind;
        // the caller carries on.
        ASSERT_TRUE(cell.isNumber()) << cell.text();
        EXPECT_DOUBLE_EQ(cell.number(), *n);
    } else if (const auto* t = std::get_if<std::string>(&c.value)) {
        ASSERT_TRUE(cell.isText()) << cell.number();
        EXPECT_EQ(cell.text(), *t);
    } else {
        EXPECT_TRUE(cell.isEmpty()) << cell.text() << cell.number();
    }
}

}  // namespace valtriq::test
