// The queries of the workbench, prepared and run against fresh databases made from the
// schema scripts and a small data set.

#include <gtest/gtest.h>

#include "tests/schema/Seed.h"
#include "tests/schema/StatementCase.h"
#include "tests/schema/Statements.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::test {
namespace {

// Lists the products of one reference code whose tabela is 'NR', '50' or '70'. The outer
// parentheses round the three tabela tests matter: `and` binds tighter than `or`, so without them
// the rows of '50' and '70' would come back for any reference. The left join keeps a product that
// has no row in preco_anterior and leaves its p_ant columns null. In the seed, reference 1000001
// has six products, and three of them pass the filter, as the FamilyImport case expects.
const char* const kFamilyImport =
    "Select p.Codigo, p.Nome, p.Tipo, p.Cor, p.Fabricante,\n"
    "p.varens1, p.varens2, p.varens3, p.varens4, p.varens5, p.varens6,\n"
    "a.preco1 p_ant1, a.preco2 p_ant2, a.preco3 p_ant3,\n"
    "a.preco4 p_ant4, a.preco5 p_ant5, a.preco6 p_ant6\n"
    "From Produtos p\n"
    "left join preco_anterior a on (a.codigo_promocional = p.codigo)\n"
    "Where p.codigo_referencia = :Codigo  and (( p.tabela = 'NR' )\n"
    "or p.tabela = '50'\n"
    "or p.tabela = '70'\n"
    ") order by 1";

// Stops before the where clause so that a case can add its own, once for a family and once for a
// single code. The pointer is wrapped in std::string there because two C strings cannot be joined
// with +.
const char* const kPreviousPricesRead =
    " select codigo_referencia, codigo, tabela, varens1, varens2, \n"
    "varens3, varens4, varens5, varens6, estoque_atual,\n"
    "custo_saida, custo_filial, preco_fabrica\n"
    " from produtos \n";

// An entry gives the name, schema, statement, parameters and the exact number of rows the seed
// must yield. The check fields keep their defaults, since a read leaves nothing to count
// afterwards. An expected 0 is not the same as kNoRows (-1): the statement is still opened and has
// to turn out empty.
const std::vector<StatementCase>& readCases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<StatementCase> cases{
        // Support database.
        {"StandardValues",
         Schema::Support,
         "SELECT DISTINCT VALOR FROM VALORES_PADRAO ORDER BY VALOR",
         {},
         3},
        {"PermissionRows",
         Schema::Support,
         "SELECT ID, VALOR FROM Propriedade WHERE NOME = :Nome",
         {{"Nome", std::string("PERMISSAO_CALCULO")}},
         1},
        {"PermissionWithoutRows",
         Schema::Support,
         "SELECT ID, VALOR FROM Propriedade WHERE NOME = :Nome",
         {{"Nome", std::string("PERMISSAO_CALCULO_50000")}},
         0},
        {"PromotionRule",
         Schema::Support,
         "SELECT ID, Valor FROM Propriedade WHERE NOME = 'PERMISSAO_CALCULO_PROMOCOES'",
         {},
         1},
        // Product load.
        {"ProductQueryNormalCode", Schema::Store, kProductQuery, {{"Codigo", 1000001LL}}, 1},
        {"ProductQueryPromotionalCode", Schema::Store, kProductQuery, {{"Codigo", 5000001LL}}, 1},
        {"ProductQueryMissingReference", Schema::Store, kProductQuery, {{"Codigo", 5000099LL}}, 0},
        {"LastCalculationUser",
         Schema::Store,
         "Select First 1 usuario, data_hora From log_calculo Where codigo = :Codigo Order By "
         "data_hora Desc",
         {{"Codigo", 1000001LL}},
         1},
        {"LastCalculation", Schema::Store, "Select * From Calculo  Where Codigo = 1000001", {}, 1},
        // Sales history and arrivals: the sale of 400 days ago is left out.
        {"SalesOfTheLastYear", Schema::Store, kSalesQuery, {{"Codigo", 1000001LL}}, 4},
        {"LastArrival", Schema::Store, kArrivalQuery, {{"codigo", 1000001LL}}, 1},
        {"LastArrivalOfProductWithout", Schema::Store, kArrivalQuery, {{"codigo", 1000002LL}}, 0},
        {"LastEntries", Schema::Store, kLastEntriesQuery, {{"codigo", 1000001LL}}, 3},
        // Main-store prices and the promotional strip.
        {"MainStorePrices",
         Schema::Store,
         "Select p.Varens1, p.Varens2, p.Varens3, p.Varens4, p.Varens5, p.Varens6, c.Lucro "
         "From Produtos p Inner Join Calculo c on (c.Codigo = p.Codigo) Where p.Codigo = "
         ":Codigo",
         {{"Codigo", 1000001LL}},
         1},
        {"MainStorePricesNeverCalculated",
         Schema::Store,
         "Select p.Varens1, p.Varens2, p.Varens3, p.Varens4, p.Varens5, p.Varens6, c.Lucro "
         "From Produtos p Inner Join Calculo c on (c.Codigo = p.Codigo) Where p.Codigo = "
         ":Codigo",
         {{"Codigo", 1000002LL}},
         0},
        {"FamilyRows",
         Schema::Store,
         "Select Codigo, Varens1, Varens2, Varens3, Varens4, Quant1, Quant2, Quant3, Quant4, "
         "Estoque_Atual From Produtos Where Codigo_Referencia = 1000001",
         {},
         6},
        {"InPromoTable",
         Schema::Store,
         "Select Codigo From Tabela Where (Promocao in "
         "('50000','60000','70000','80000','90000')) and       (Codigo = 6000001)",
         {},
         1},
        {"NotInPromoTable",
         Schema::Store,
         "Select Codigo From Tabela Where (Promocao in "
         "('50000','60000','70000','80000','90000')) and       (Codigo = 8000001)",
         {},
         0},
        {"OutOfStatePrices",
         Schema::Store,
         " Select  Codigo,   Codigo_Referencia as CodRef, Voltamire1, Voltamire2, Voltamire3, "
         "Voltamire4 From Produtos  Where  Codigo_Referencia = 1000001",
         {},
         6},
        {"InStatePrices",
         Schema::Store,
         " Select  Codigo,   Codigo_Referencia as CodRef, Varens1, Varens2, Varens3, Varens4 "
         "From Produtos  Where  Codigo_Referencia = 1000001",
         {},
         6},
        {"TickedTableRow",
         Schema::Store,
         "Select codigo, varens1, varens2, varens3, varens4, quant1, quant2, quant3, quant4, "
         "Codigo_Referencia from produtos where codigo = 5000001",
         {},
         1},
        // Batch.
        {"FamilyImport", Schema::Store, kFamilyImport, {{"Codigo", 1000001LL}}, 3},
        {"InsertPanelLookup",
         Schema::Store,
         "Select Codigo, Nome, Tipo, Cor, Fabricante, Varens2 From Produtos Where Codigo = "
         ":Codigo",
         {{"Codigo", 1000002LL}},
         1},
        {"PreviousPricesOfFamily",
         Schema::Store,
         std::string(kPreviousPricesRead) + " where codigo_referencia = 1000001 order by codigo ",
         {},
         6},
        {"PreviousPricesOfOneCode",
         Schema::Store,
         std::string(kPreviousPricesRead) + " where codigo = 5000001 order by codigo ",
         {},
         1},
    };
    return cases;
}

// What the product load and the sales footer read: nulls fall back as the statements say,
// texts keep their accents, a fractional quantity keeps its fraction.
struct ColumnValue {
    // Held as a bare pointer, so the name must outlive the comparison; string literals do.
    const char* column;
    // The kind of this value, not the type of the column, decides how the field is read: 26LL is
    // compared as an integer, 80.0 as a double.
    Value expected;
};

// Checks just the listed columns, so a statement may return others without failing. An EXPECT that
// fails lets the loop go on to the next column.
void expectColumns(const hostdb::MapRow& row, const std::vector<ColumnValue>& columns) {
    for (const ColumnValue& c : columns) {
        // The columns share the same few expectation lines, so this name in the trace is what
        // tells which of them failed.
        SCOPED_TRACE(c.column);
        const hostdb::Field f = row.field(c.column);
        switch (c.expected.kind) {
            case Value::Kind::Integer:
                EXPECT_EQ(f.asInteger(), c.expected.integer);
                break;
            case Value::Kind::Real:
                // Allows a difference of a few units in the last place, which a computed amount
                // such as 1.5 * 249.9 can show.
                EXPECT_DOUBLE_EQ(f.asDouble(), c.expected.real);
                break;
            case Value::Kind::Text:
                EXPECT_EQ(f.asText(), c.expected.text);
                break;
            case Value::Kind::Day:
                // A null date has to stop here, because the next line dereferences the optional.
                // ASSERT leaves just this function; the calling test carries on.
                ASSERT_TRUE(f.asDate().has_value());
                EXPECT_EQ(*f.asDate(), c.expected.day);
                break;
            case Value::Kind::TimeOfDay:
                // Without this failure an expected time would pass without having been compared.
                ADD_FAILURE() << "times are not compared here";
                break;
        }
    }
}

TEST(ProductQuery, ReadsThePromotionalCodeWithItsReferenceData) {
    FixtureDatabase db(Schema::Store);
    db.exec(kStoreSeed);
    std::vector<hostdb::MapRow> rows;
    // The 0 given for the rows is not compared with anything; it just has to differ from kNoRows,
    // so that runStatement opens the statement and fills `rows`. ASSERT ends the test unless
    // exactly one row came back, since rows[0] is read next.
    ASSERT_EQ(runStatement(db.connection(),
                           {"", Schema::Store, kProductQuery, {{"Codigo", 6000001LL}}, 0}, &rows),
              1);
    expectColumns(rows[0], {
                               {"Codigo", 6000001LL},
                               {"Codigo_Referencia", 1000001LL},
                               {"Nome", std::string("PNEU 90/90-18 TRASEIRO")},
                               {"Obs", std::string("NÃO DEVOLVER AO FORNECEDOR")},
                               {"Estoque", 26LL},
                               {"Varens1", 229.9},
                               {"Preco1_NR", 249.9},
                               {"Cat", 80.0},
                               {"Calc_Auto", std::string("SIM")},
                               {"Site", std::string("N")},
                               {"flag2", 10LL},
                               {"flagAbc", std::string("A")},
                               {"cod50", 5000001LL},
                               {"cod90", 9000001LL},
                           });
    // A code whose CAT is 0 reads 100.
    rows.clear();
    // runStatement appends to the vector, so without the clear rows[0] would still be the row of
    // 6000001.
    ASSERT_EQ(runStatement(db.connection(),
                           {"", Schema::Store, kProductQuery, {{"Codigo", 1000001LL}}, 0}, &rows),
              1);
    expectColumns(rows[0], {{"Cat", 100.0}, {"cod60", 6000001LL}, {"cod80", 8000001LL}});
}

TEST(SalesQuery, GroupsBySaleDayWithFractionalQuantities) {
    FixtureDatabase db(Schema::Store);
    db.exec(kStoreSeed);
    std::vector<hostdb::MapRow> rows;
    runStatement(db.connection(), {"", Schema::Store, kSalesQuery, {{"Codigo", 1000001LL}}, 0},
                 &rows);
    // Keeps the test from passing when no row matches and the loop compares nothing.
    bool found = false;
    for (const hostdb::MapRow& row : rows) {
        // Picks the row by code and age in days rather than by position, so the order of the
        // result does not matter.
        if (row.field("codigo").asInteger() != 1000001 || row.field("dias").asInteger() != 5)
            continue;
        found = true;
        // One and a half units at 249.9 make 374.85; a quantity cut to 1 would fail in quant.
        expectColumns(row, {{"tipo", std::string("VENDA")},
                            {"pag", 1LL},
                            {"quant", 1.5},
                            {"vendas", 1.5 * 249.9},
                            {"data", daysBefore(5)}});
    }
    EXPECT_TRUE(found) << "no row for the cash sale of five days ago";
}

TEST(ArrivalQuery, ReadsTheSupplierAndTheStockBefore) {
    FixtureDatabase db(Schema::Store);
    db.exec(kStoreSeed);
    std::vector<hostdb::MapRow> rows;
    ASSERT_EQ(runStatement(db.connection(),
                           {"", Schema::Store, kArrivalQuery, {{"codigo", 1000001LL}}, 0}, &rows),
              1);
    // The arrival date is counted back from the day of the run, so the expectation holds on
    // whatever day the test is started.
    expectColumns(rows[0], {{"quant", 6LL},
                            {"fornecedor", std::string("PIRELLI PNEUS LTDA")},
                            {"estoque_anterior", 20LL},
                            {"data", daysBefore(10)}});
}

// Has no state of its own; it gives the suite its parameter type.
class ReadStatement : public ::testing::TestWithParam<StatementCase> {};

TEST_P(ReadStatement, ReturnsTheRowsOfTheSeed) {
    const StatementCase& c = GetParam();
    // A new database for every case, so none depends on what another did or on the order they run
    // in.
    FixtureDatabase db(c.schema);
    // The seed has to go with the schema chosen one line above; a new Schema value would fall to
    // the support seed here.
    db.exec(c.schema == Schema::Store ? kStoreSeed : kSupportSeed);
    EXPECT_EQ(runStatement(db.connection(), c), c.rows) << c.sql;
}

// The last argument supplies the suffix of the test name, so the first case runs as
// Workbench/ReadStatement.ReturnsTheRowsOfTheSeed/StandardValues. GoogleTest wants these suffixes
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Workbench, ReadStatement, ::testing::ValuesIn(readCases()),
                         [](const ::testing::TestParamInfo<StatementCase>& p) {
                             return caseName(p.param);
                         });

}  // namespace
}  // namespace valtriq::test
