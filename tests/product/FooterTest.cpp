// The sales footer: periods, price-table columns, cash sales, transfers, values, margins and
// the last arrivals, filled by the load when "Exibir rodapé" is ticked.

#include <gtest/gtest.h>

#include "model/NumberText.h"
#include "tests/product/ProductFixture.h"

namespace valtriq::test {
namespace {

// Every test works on one product in store QUILMETA and reads the footer back as displayed text,
// so number formatting is part of each expectation: an empty "0" and a computed "0,00" are
// different results.
class Footer : public ProductFixture {
  protected:
    // The footer is ticked here but nothing is loaded yet. Each test inserts its own rows first
    // and then loads, because the cells are read after that load.
    void SetUp() override {
        insert(store("QUILMETA"), ProductRow{});
        open("QUILMETA");
        withoutCalculation();
        form->w.setChecked("eRodape", true);
    }
    // Replaces the store's orders by these and loads the product again.
    void loadWithSales(const std::vector<Sale>& sales) {
        // Only the order tables are emptied. The product and any arrivals or calculation row a
        // test has inserted survive, so a test can load repeatedly with different sales.
        store("QUILMETA").exec("DELETE FROM PEDIDOS_PRODUTOS; DELETE FROM PEDIDOS_MESTRE;");
        insert(store("QUILMETA"), sales);
        load("1000001");
    }
    // The cells of one row of the footer, in column order.
    std::vector<std::string> cells(std::initializer_list<const char*> names) const {
        std::vector<std::string> r;
        for (const char* n : names) r.push_back(text(n));
        return r;
    }
    using Cells = std::vector<std::string>;
};

// Both ends of each period are tested: a sale 30 days old still counts in the 30-day column, and
// one 31 days old appears only from the 90-day column on. The periods are cumulative, so today's
// sale shows in all three.
TEST_F(Footer, DayLimits) {
    struct Case {
        int daysAgo;
        Cells quantities;  // 30, 90, 366 days, Normal column
        Cells totals;
        Cells values;
    };
    const Case cases[] = {
        {0, {"1", "1", "1"}, {"1", "1", "1"}, {"10,00", "10,00", "10,00"}},
        {30, {"1", "1", "1"}, {"1", "1", "1"}, {"10,00", "10,00", "10,00"}},
        {31, {"0", "1", "1"}, {"0", "1", "1"}, {"0", "10,00", "10,00"}},
        {45, {"0", "1", "1"}, {"0", "1", "1"}, {"0", "10,00", "10,00"}},
        {90, {"0", "1", "1"}, {"0", "1", "1"}, {"0", "10,00", "10,00"}},
        {91, {"0", "0", "1"}, {"0", "0", "1"}, {"0", "0", "10,00"}},
        {366, {"0", "0", "1"}, {"0", "0", "1"}, {"0", "0", "10,00"}},
        {367, {"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysAgo);
        // Only the age is set. The expected cells rely on the Sale defaults giving one unit worth
        // 10,00.
        loadWithSales({{.daysAgo = c.daysAgo}});
        EXPECT_EQ(cells({"Label32", "Label73", "Label28"}), c.quantities);
        EXPECT_EQ(cells({"Label53", "Label83", "Label43"}), c.totals);
        EXPECT_EQ(cells({"Label45", "Label46", "Label47"}), c.values);
    }
}

TEST_F(Footer, TransferOfA70000CodeCountsOnlyAsTransferAndInTheValues) {
    loadWithSales({{.daysAgo = 5,
                    .codigo = 7000001,
                    .quant = 4,
                    .valor = 10,
                    .custo = 6,
                    .pag = 1,
                    .tipo = "TRANSFERENCIA"}});
    // The quantity lands in two of these cells and nowhere in the price-table columns, cash cells
    // or totals checked below, although pag is 1 as in the cash sales of the next test.
    EXPECT_EQ(cells({"Label4", "Label5", "Label10", "Label16", "Label18", "Label20", "Label24"}),
              (Cells{"0", "0", "0", "4", "0", "0", "4"}));
    EXPECT_EQ(cells({"Label35", "Label77", "Label40"}), (Cells{"0", "0", "0"}));
    EXPECT_EQ(cells({"Label37", "Label80", "Label42"}), (Cells{"0", "0", "0"}));
    EXPECT_EQ(cells({"Label53", "Label83", "Label43"}), (Cells{"0", "0", "0"}));
    // Value 4 x 10 = 40,00; margin 4 x (10 - 6) = 16,00; 16 / 40 = 40,0 percent.
    EXPECT_EQ(cells({"Label45", "Label49", "Label55"}), (Cells{"40,00", "16,00", "40,0"}));
}

TEST_F(Footer, CashSaleOfA50000CodeIsNotCountedTwiceInTheTotal) {
    loadWithSales({{.daysAgo = 5, .codigo = 5000001, .quant = 3, .pag = 1},
                   {.daysAgo = 5, .codigo = 1000001, .quant = 2, .pag = 2}});
    // The 3 units appear both in their table column and as cash, but the total is 2 + 3 = 5, not
    // 8. The sale with pag 2 stays out of the cash cell.
    EXPECT_EQ(cells({"Label32", "Label33", "Label37", "Label53"}), (Cells{"2", "3", "3", "5"}));
}

TEST_F(Footer, CodesFrom9000000CountOnlyAsCashAndInTheValues) {
    loadWithSales({{.daysAgo = 5, .codigo = 9000001, .quant = 2, .valor = 7, .pag = 1}});
    EXPECT_EQ(cells({"Label32", "Label33", "Label36", "Label37", "Label53"}),
              (Cells{"0", "0", "0", "2", "0"}));
    EXPECT_EQ(text("Label45"), "14,00");
}

TEST_F(Footer, FractionalQuantitiesAreRoundedCellByCell) {
    struct Case {
        std::vector<double> quantities;  // one row each, on different days
        const char* cell;
    };
    // Rounding happens after each row is added to the cell. With 0.6 twice: 0.6 gives 1, then 1 +
    // 0.6 = 1.6 gives 2. With 2.25 and 1.25 the result is 3 in either order, while rounding the
    // sum 3.5 would give 4.
    const Case cases[] = {
        {{0.6, 0.6}, "2"},       // 1, then 2: not the 1 of 1.2
        {{0.4, 0.4, 0.4}, "0"},  // each row is lost: not the 1 of 1.2
        {{1.5}, "2"},
        {{2.25, 1.25}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        std::vector<Sale> sales;
        int day = 1;
        for (double q : c.quantities) sales.push_back({.daysAgo = day++, .quant = q});
        loadWithSales(sales);
        EXPECT_EQ(text("Label32"), c.cell);
        EXPECT_EQ(text("Label53"), c.cell);
    }
}

TEST_F(Footer, MarginsOfEachPeriod) {
    loadWithSales({{.daysAgo = 10, .quant = 2, .valor = 50, .custo = 40},
                   {.daysAgo = 60, .quant = 1, .valor = 100, .custo = 100},
                   {.daysAgo = 200, .quant = 1, .valor = 1000, .custo = 1200}});
    // Each period includes the shorter ones: 2 x 50 = 100, plus 100 = 200, plus 1000 = 1200.
    EXPECT_EQ(cells({"Label45", "Label46", "Label47"}), (Cells{"100,00", "200,00", "1.200,00"}));
    // Margins add up the same way: 2 x (50 - 40) = 20, plus 0 = 20, plus 1000 - 1200 = -180. The
    // percentages below divide by the period's value: 20 / 100, 20 / 200 and -180 / 1200.
    EXPECT_EQ(cells({"Label49", "Label50", "Label51"}), (Cells{"20,00", "20,00", "-180,00"}));
    EXPECT_EQ(cells({"Label55", "Label54", "Label52"}), (Cells{"20,0", "10,0", "-15,0"}));
    // A click on the group recomputes them; a period without sales shows "0".
    loadWithSales({{.daysAgo = 200, .quant = 1, .valor = 10, .custo = 10}});
    EXPECT_EQ(cells({"Label55", "Label54", "Label52"}), (Cells{"0,0", "0,0", "0,0"}));
    form->w.userClick("Grupo");
    // The 366-day period keeps "0,0" because it has a sale, at cost price, so its margin is a real
    // zero.
    EXPECT_EQ(cells({"Label55", "Label54", "Label52"}), (Cells{"0", "0", "0,0"}));
}

TEST_F(Footer, LastArrivalAndEarlierEntries) {
    store("QUILMETA")
        .exec(
            "INSERT INTO ENTRADARESUMO (ID, DATA, QUANTIDADE, ESTOQUE_ANTERIOR) VALUES "
            "(1000001, DATE '2026-04-10', 10, 5);"
            "INSERT INTO ENTRADAS (CODPRO, DATA, QUANT, OBS, FORNECEDOR, COD_FORNECEDOR) VALUES "
            "(1000001, DATE '2026-01-01', 2, 'LANCAMENTO', 'A', 1);"
            "INSERT INTO ENTRADAS (CODPRO, DATA, QUANT, OBS, FORNECEDOR, COD_FORNECEDOR) VALUES "
            "(1000001, DATE '2026-02-01', 3, 'MONTAGEM - ENTRADA', null, null);"
            "INSERT INTO ENTRADAS (CODPRO, DATA, QUANT, OBS, FORNECEDOR, COD_FORNECEDOR) VALUES "
            "(1000001, DATE '2026-03-01', -1, 'LANCAMENTO', 'B', 1);"
            "INSERT INTO ENTRADAS (CODPRO, DATA, QUANT, OBS, FORNECEDOR, COD_FORNECEDOR) VALUES "
            "(1000001, DATE '2026-03-02', 4, 'LANCAMENTO', 'C', null);"
            "INSERT INTO ENTRADAS (CODPRO, DATA, QUANT, OBS, FORNECEDOR, COD_FORNECEDOR) VALUES "
            "(1000001, DATE '2026-04-10', 10, 'LANCAMENTO', 'ACME', 1);");
    // A different date is put in the field beforehand, so the check after the load shows that the
    // last arrival replaced it.
    form->w.setText("eDataEntrada", "01/01/2020");
    store("QUILMETA").exec("INSERT INTO CALCULO (CODIGO) VALUES (1000001)");
    loadWithSales({});
    EXPECT_EQ(cells({"Label12", "Label13", "Label17", "LblUltimaChegada"}),
              (Cells{"10/04/2026", "5", "10", "ACME"}));
    EXPECT_EQ(text("eDataEntrada"), "10/04/2026");
    // Newest first, without the last arrival itself. The March rows are skipped: one has a
    // negative quantity, the other is a LANCAMENTO without a supplier code. The MONTAGEM - ENTRADA
    // row counts even though it has no supplier code.
    EXPECT_EQ(cells({"Label44", "Label48", "Label56", "Label58"}),
              (Cells{"01/02/2026", "3", "01/01/2026", "2"}));
    // Without a supplier the note shows.
    store("QUILMETA").exec("UPDATE ENTRADAS SET FORNECEDOR = null");
    loadWithSales({});
    EXPECT_EQ(text("LblUltimaChegada"), "LANCAMENTO");
}

// The entry date stays the one of the last calculation.
TEST_F(Footer, ProductWithoutArrivalsLeavesTheEntryDate) {
    store("QUILMETA")
        .exec("INSERT INTO CALCULO (CODIGO, DT_ENTRADA) VALUES (1000001, DATE '2020-01-01')");
    loadWithSales({});
    EXPECT_EQ(text("LblUltimaChegada"), "Não houve lançamentos desse código");
    EXPECT_EQ(text("Label12"), "");
    EXPECT_EQ(text("eDataEntrada"), "01/01/2020");
    EXPECT_EQ(text("Label44"), "");
    EXPECT_EQ(text("Label32"), "0");
}

TEST_F(Footer, NotFilledWhenUnticked) {
    form->w.setChecked("eRodape", false);
    loadWithSales({{.daysAgo = 1, .quant = 3}});
    EXPECT_EQ(text("Label32"), "0");
    // A filled footer would show a text here even without arrivals, as the previous test does, so
    // the empty label shows that the arrivals were not filled either.
    EXPECT_EQ(text("LblUltimaChegada"), "");
}

}  // namespace
}  // namespace valtriq::test
