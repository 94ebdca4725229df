// Supplier lists as openpyxl, Gnumeric and LibreOffice write them (tests/batch/files/sheets),
// imported on a real store: every row read, a formula without a kept result calculated, and
// an error value in a cell the import reads ending the import with the cell, the worksheet
// and the error, as a formula without a value does, instead of a price of 0 or 1.

#include <gtest/gtest.h>

#include <filesystem>

#include "batch/list/ColumnLayout.h"
#include "tests/batch/import/ImportFixture.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

const std::filesystem::path kSheets = std::filesystem::path(VALTRIQ_BATCH_FIXTURES) / "sheets";

struct SupplierImport : ImportTest<> {
    void SetUp() override {
        layout.Cabecalho = layout.Aba = 1;
        layout.Codigo = 'A';
        layout.Empresa = 'B';
        prices(PriceGroup::Normal, {"C", "", "", "", "", ""}, RuleIndividual);
        for (long long code : {1010011, 1010028, 1010035, 1010042, 1010059}) family(code, {});
    }
    std::vector<double> newPrices1() const {
        std::vector<double> p;
        for (std::size_t r = 0; r < list.size(); ++r)
            p.push_back(list.number(r, Field::NovoPreco1));
        return p;
    }
};

TEST_F(SupplierImport, AnErrorValueInAPriceCellEndsTheImportAtItsCell) {
    // C4 is =C2*2 without a result (calculated), C5 the error constant #DIV/0!.
    for (const char* file : {"openpyxl-precos.xlsx", "gnumeric-precos.xls"}) {
        SCOPED_TRACE(file);
        newSheet();
        EXPECT_EQ(importFile(kSheets / file), "Erro: A célula C5 da aba Preços tem o erro #DIV/0!");
        EXPECT_EQ(listCodes(), (std::vector<long long>{1010011, 1010028, 1010035}));
        EXPECT_EQ(newPrices1(), (std::vector<double>{19.9, 45.5, 39.8}));
    }
}

TEST_F(SupplierImport, ResultsOfFunctionsTheCalculatorLacksAreTakenAsKept) {
    // LibreOffice's list: C3 is ROUNDDOWN(SQRT(...)), C4 a sum; E4 holds #DIV/0! but is not
    // read. The blank code row 5 ends the import.
    for (const char* file : {"libreoffice-fontes.xlsx", "libreoffice-fontes.ods",
                             "libreoffice-fontes.xls", "excel2003.xml"}) {
        SCOPED_TRACE(file);
        newSheet();
        EXPECT_EQ(importFile(kSheets / file), "");
        EXPECT_EQ(listCodes(), (std::vector<long long>{1010011, 1010028, 1010035}));
        const std::vector<double> p = newPrices1();
        ASSERT_EQ(p.size(), 3u);
        EXPECT_DOUBLE_EQ(p[0], 19.9);
        EXPECT_DOUBLE_EQ(p[1], 8.9);
        EXPECT_NEAR(p[2], 28.8, 1e-9);
    }
}

}  // namespace
}  // namespace valtriq::test
