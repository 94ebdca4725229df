// The writes of the workbench, prepared and run against fresh databases made from the schema
// scripts and a small data set; each leaves a count that shows it did what it should.

#include <gtest/gtest.h>

#include <string>

#include "hostdb/Database.h"
#include "tests/schema/SampleWrites.h"
#include "tests/schema/Seed.h"
#include "tests/schema/StatementCase.h"
#include "tests/support/FixtureDatabase.h"

namespace valtriq::test {
namespace {

using std::string;

// An entry pairs a write with a count query and the number that query must give once the write is
// committed. The rows field is kNoRows throughout, which makes runStatement execute the statement
// instead of opening a cursor. The check has to tell success from doing nothing, so it looks for
// the values just written or for a total that the seed alone would not give.
const std::vector<StatementCase>& writeCases() {
    // Some totals follow from the seed. Tabela starts with five rows of codref 1000001: inserting
    // 7000001 makes 6, deleting 5000001 leaves 4. TakeFamilyOutOfAllTables leaves 1, the row whose
    // codigo equals its codref and which the condition CODIGO <> CODREF spares. In Produtos the
    // family has six rows, 1000001 and 5000001 to 9000001, so the updates by codigo_referencia
    // expect 6. A change to the seed can therefore alter many of these numbers at once.
    static const std::vector<StatementCase> cases{
        // Saving a calculation.
        {"ProductPrices", Schema::Store, kProductPrices, productPriceParams(1000001), kNoRows,
         "SELECT COUNT(*) FROM PRODUTOS WHERE CODIGO = 1000001 AND VARENS1 = 11.9 AND VARENS6 = "
         "29.9 AND VOLTAMIRE1 = 12.37 AND QUANT4 = 4 AND COMISSAO = 0.5 AND SITE = 'S' AND CAT = "
         "100 AND OBS = 'NÃO DEVOLVER AO FORNECEDOR'",
         1},
        {"ProductPricesOfCodeZero", Schema::Store, kProductPrices, productPriceParams(0), kNoRows,
         "SELECT COUNT(*) FROM PRODUTOS WHERE VARENS1 = 11.9", 0},
        {"CalculationRecordReplacesTheOld", Schema::Store, calculationRecordSql(),
         calculationParams(1000001, ""), kNoRows,
         "SELECT COUNT(*) FROM CALCULO WHERE CODIGO = 1000001 AND VLR_AVISTA = 11.9 AND "
         "VLR_BALCAO2 = 11.9 AND CALCULO_LOTE = '' AND USUARIO = 'DEMO' AND HORA = '10:01:01' "
         "AND COFINS_SAIDA = 0.1235 AND DATA = CURRENT_DATE",
         1},
        {"CalculationRecordOfNewCode", Schema::Store, calculationRecordSql(),
         calculationParams(7000001, "S"), kNoRows,
         "SELECT COUNT(*) FROM CALCULO WHERE CODIGO = 7000001 AND CALCULO_LOTE = 'S'", 1},
        {"TableRowUpdatesItsCode", Schema::Store, kTableRow, tableRowParams(5000001, "50000"),
         kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE CODIGO = 5000001 AND VALOR4 = 19.9 AND QUANT3 = 10 "
         "AND NOME = 'PNEU 90/90-18 TRASEIRO'",
         1},
        {"TableRowOfNewCode", Schema::Store, kTableRow, tableRowParams(7000001, "70000"), kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE CODREF = 1000001", 6},
        {"CatOfTheFamily",
         Schema::Store,
         "Update produtos set cat = :cat where codigo_referencia = :codigo",
         {{"cat", 85.5}, {"codigo", 1000001LL}},
         kNoRows,
         "SELECT COUNT(*) FROM PRODUTOS WHERE CAT = 85.5",
         6},
        {"RemoveTables90000",
         Schema::Store,
         "Delete From Tabela Where promocao in ('90000', 'NULO') ",
         {},
         kNoRows,
         "SELECT COUNT(*) FROM TABELA",
         3},
        {"RemoveTablesAtLtm1",
         Schema::Store,
         "Delete From Tabela Where promocao in ('NULO') ",
         {},
         kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE PROMOCAO = '90000'",
         1},
        // Promotional tables.
        {"TickedBoxInsert", Schema::Store, kTickedBoxInsert, tickedBoxParams(7000001, "70000"),
         kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE CODIGO = 7000001 AND LOJA = 'GALMIRO' AND QUANT4 = 4 "
         "AND PROMOCAO = '70000'",
         1},
        {"ClearedBoxDelete",
         Schema::Store,
         "Delete From Tabela Where Codigo = :Codigo ",
         {{"Codigo", 5000001LL}},
         kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE CODREF = 1000001",
         4},
        {"Cleared60000WithIts80000",
         Schema::Store,
         "Delete From Tabela Where Codigo in (:Codigo, :Cod80) ",
         {{"Codigo", 6000001LL}, {"Cod80", 8000001LL}},
         kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE CODIGO IN (6000001, 8000001)",
         0},
        // Flags.
        {"FlagsDialog",
         Schema::Store,
         "Update or Insert into n_promocao (produto, flag1, flag2, flag3, flag4, flag5, flag6, "
         "flag_Abc) Values (:produto, :flag1, :flag2, :flag3, :flag4, :flag5, :flag6, :flagAbc) "
         "Matching (Produto) ",
         {{"produto", string("1000001")},
          {"flag1", 0LL},
          {"flag2", 20LL},
          {"flag3", 0LL},
          {"flag4", 0LL},
          {"flag5", 0LL},
          {"flag6", 999LL},
          {"flagAbc", string()}},
         kNoRows,
         "SELECT COUNT(*) FROM N_PROMOCAO WHERE PRODUTO = 1000001 AND FLAG1 = 0 AND FLAG2 = 20 "
         "AND FLAG6 = 999 AND FLAG_ABC = ''",
         1},
        {"NumericPromotion",
         Schema::Store,
         "Update or Insert into n_promocao (produto, flag2) Values (:produto, :promocao ) "
         "Matching (Produto) ",
         {{"produto", string("1000001")}, {"promocao", 20LL}},
         kNoRows,
         "SELECT COUNT(*) FROM N_PROMOCAO WHERE PRODUTO = 1000001 AND FLAG1 = 5 AND FLAG2 = 20",
         1},
        {"CommissionPromotionOfNewProduct",
         Schema::Store,
         "Update or Insert into n_promocao (produto, flag1) Values (:produto, :promocao ) "
         "Matching (Produto) ",
         {{"produto", string("1000002")}, {"promocao", 8LL}},
         kNoRows,
         "SELECT COUNT(*) FROM N_PROMOCAO WHERE PRODUTO = 1000002 AND FLAG1 = 8 AND FLAG2 IS "
         "NULL",
         1},
        {"BatchFlagsGivenAsText",
         Schema::Store,
         "Update or Insert into n_promocao (produto , flag3, flag_abc) Values (:produto, :flag3, "
         ":flag_abc) Matching (Produto) ",
         {{"produto", 1000001LL}, {"flag3", string("7")}, {"flag_abc", string("B")}},
         kNoRows,
         "SELECT COUNT(*) FROM N_PROMOCAO WHERE PRODUTO = 1000001 AND FLAG1 = 5 AND FLAG3 = 7 "
         "AND FLAG_ABC = 'B'",
         1},
        // Automatic switch, site flag, quantities.
        {"AutomaticSwitch",
         Schema::Store,
         "Update Produtos Set Calc_Auto = 'NAO'Where Codigo_Referencia = 1000001",
         {},
         kNoRows,
         "SELECT COUNT(*) FROM PRODUTOS WHERE CALC_AUTO = 'NAO'",
         6},
        {"SiteFlag",
         Schema::Store,
         " Update Produtos Set site = :site where codigo_referencia = 1000001",
         {{"site", string("S")}},
         kNoRows,
         "SELECT COUNT(*) FROM PRODUTOS WHERE SITE = 'S'",
         6},
        {"QuantitiesElsewhere",
         Schema::Store,
         "update produtos set quant1 = :pQuant1, quant2 = :pQuant2, quant3 = :pQuant3, quant4 = "
         ":pQuant4 where codigo = :pCodigo",
         {{"pQuant1", 7LL},
          {"pQuant2", 8LL},
          {"pQuant3", 9LL},
          {"pQuant4", 9LL},
          {"pCodigo", 5000001LL}},
         kNoRows,
         "SELECT COUNT(*) FROM PRODUTOS WHERE CODIGO = 5000001 AND QUANT1 = 7 AND QUANT2 = 8 AND "
         "QUANT3 = 9 AND QUANT4 = 9",
         1},
        {"QuantitiesAtTheMainStore",
         Schema::Store,
         "execute procedure produtos_atualiza_quant(7000001, 1, 2, 3, 4)",
         {},
         kNoRows,
         "SELECT COUNT(*) FROM PRODUTOS WHERE CODIGO = 7000001 AND QUANT1 = 1 AND QUANT2 = 2 AND "
         "QUANT3 = 3 AND QUANT4 = 4",
         1},
        // Batch.
        {"AddToTableUpdatesMembership",
         Schema::Store,
         "Update or insert into tabela ( promocao, loja, codigo, codref, titulo ) values ( "
         ":promocao, :loja, :codigo, :codref, :titulo) matching (codigo)",
         {{"promocao", string("60000")},
          {"loja", string("GALMIRO")},
          {"codigo", 6000001LL},
          {"codref", 1000001LL},
          {"titulo", string("CALCULO EM LOTE")}},
         kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE CODIGO = 6000001 AND TITULO = 'CALCULO EM LOTE'",
         1},
        {"RemoveFromTable",
         Schema::Store,
         "Delete from tabela where codigo = :codigo",
         {{"codigo", 9000001LL}},
         kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE CODIGO = 9000001",
         0},
        {"TakeFamilyOutOfAllTables",
         Schema::Store,
         "DELETE FROM TABELA WHERE CODREF = 1000001\nAND CODIGO <> CODREF",
         {},
         kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE CODREF = 1000001",
         1},
        {"TakeFamilyOutOfTable90000",
         Schema::Store,
         "DELETE FROM TABELA WHERE CODREF = 1000001\nAND CODIGO BETWEEN 9000000 AND 9999999",
         {},
         kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE CODREF = 1000001",
         4},
        {"SetQuantities",
         Schema::Store,
         "Update Produtos Set Quant1 = :Quantidade, Quant2 = :Quantidade, Quant3 = :Quantidade, "
         "Quant4 = :Quantidade Where Codigo = :Codigo",
         {{"Quantidade", 12LL}, {"Codigo", 7000001LL}},
         kNoRows,
         "SELECT COUNT(*) FROM PRODUTOS WHERE CODIGO = 7000001 AND QUANT1 = 12 AND QUANT4 = 12",
         1},
        {"PreviousPricesReplaceTheOld", Schema::Store, kPreviousPricesWrite,
         previousPriceParams(5000001), kNoRows,
         "SELECT COUNT(*) FROM PRECO_ANTERIOR WHERE CODIGO_PROMOCIONAL = 5000001 AND PRECO1 = "
         "229.9 AND ESTOQUE = 26 AND DATA = CURRENT_DATE",
         1},
        {"PreviousPricesOfNewCode", Schema::Store, kPreviousPricesWrite,
         previousPriceParams(1000001), kNoRows, "SELECT COUNT(*) FROM PRECO_ANTERIOR", 2},
        {"Origin",
         Schema::Store,
         "Update produtos set origem_produto = :origem where codigo_referencia = :codigo",
         {{"origem", 1LL}, {"codigo", 1000001LL}},
         kNoRows,
         "SELECT COUNT(*) FROM PRODUTOS WHERE ORIGEM_PRODUTO = 1",
         6},
        {"PurchaseNotes",
         Schema::Store,
         "Update or Insert into n_compras (produto , flag2, observacao) Values (:produto, "
         ":flag2, :observacao) Matching (Produto) ",
         {{"produto", 1000001LL},
          {"flag2", string("S")},
          {"observacao", string("REPOR ANTES DO VERÃO: O FORNECEDOR AVISOU QUE A TABELA NOVA "
                                "ENTRA EM VIGOR NO PRIMEIRO DIA DO MÊS E QUE OS PRAZOS MUDAM")}},
         kNoRows,
         "SELECT COUNT(*) FROM N_COMPRAS WHERE PRODUTO = 1000001 AND FLAG2 = 'S' AND FLAG1 IS "
         "NULL",
         1},
        {"SixPrices",
         Schema::Store,
         "Update Produtos Set Varens1 = :Varens1, Varens2 = :Varens2, Varens3 = :Varens3, "
         "Varens4 = :Varens4, Varens5 = :Varens5, Varens6 = :Varens6 Where Codigo = :Codigo",
         {{"Varens1", 95.5},
          {"Varens2", 100.0},
          {"Varens3", 102.5},
          {"Varens4", 105.0},
          {"Varens5", 105.0},
          {"Varens6", 110.25},
          {"Codigo", 1000002LL}},
         kNoRows,
         "SELECT COUNT(*) FROM PRODUTOS WHERE CODIGO = 1000002 AND VARENS1 = 95.5 AND VARENS6 = "
         "110.25",
         1},
    };
    // Partial upserts in this list also show what happens to columns they do not name.
    // NumericPromotion writes flag2 = 20 on an existing row and still expects FLAG1 = 5, while
    // CommissionPromotionOfNewProduct inserts a row and expects FLAG2 to be null. SetQuantities
    // binds :Quantidade a single time although the statement uses it four times, and its check
    // reads 12 back from both the first and the last quantity.
    return cases;
}

// A suite of its own, because its cases are judged by a count after the write and not by the
// number of rows returned.
class WriteStatement : public ::testing::TestWithParam<StatementCase> {};

// Seeds a fresh database, runs the write and then asks the database itself for the outcome. The
// result of the write is not used, so a statement that runs without error but touches the wrong
// rows is caught by the count.
TEST_P(WriteStatement, LeavesTheDatabaseAsItShould) {
    const StatementCase& c = GetParam();
    // Every case starts from the seed alone, so the expected totals do not depend on which writes
    // ran before.
    FixtureDatabase db(c.schema);
    // All write cases use Schema::Store, so this seed is fixed. A case for the support schema
    // would need the choice of seed that ReadStatement makes.
    db.exec(kStoreSeed);
    // Commits before it returns, so the count below sees a finished write. A statement the
    // database refuses throws out of here and fails the test.
    runStatement(db.connection(), c);
    // Needs a case with its check filled in, as the field is null by default. The statement is
    // added to the message because the numbers alone would not show what was run.
    EXPECT_EQ(db.scalar(c.check).asInteger(), c.checkCount) << c.sql;
}

// The prefix Workbench is shared with the read tests; the suite name keeps the two apart. Since
// `cases` is the only source of tests here, a new entry becomes a test without further code.
INSTANTIATE_TEST_SUITE_P(Workbench, WriteStatement, ::testing::ValuesIn(writeCases()),
                         [](const ::testing::TestParamInfo<StatementCase>& p) {
                             // The name must be unique in the list and cannot be empty, which is
                             // why the unnamed cases further down are run by plain tests.
                             return caseName(p.param);
                         });

// A ticked box inserts plainly: a code already in the table is refused by its key.
TEST(TickedBoxInsert, RefusesACodeAlreadyInTheTable) {
    // The seed already holds 5000001 in Tabela, which is what makes the insert below a duplicate.
    FixtureDatabase db(Schema::Store);
    db.exec(kStoreSeed);
    // The name and the check stay unused: this case is run directly, and the count is written out
    // in the last line of the test.
    const StatementCase again{"", Schema::Store, kTickedBoxInsert,
                              tickedBoxParams(5000001, "50000"), kNoRows};
    // The exception leaves runStatement before its commit is reached. The type is given so that a
    // failure of another kind, such as one thrown by a container, does not count as the refusal.
    EXPECT_THROW(runStatement(db.connection(), again), hostdb::DatabaseError);
    // Exactly 1 covers both sides: the refused insert added no second row, and the seeded row is
    // still there.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TABELA WHERE CODIGO = 5000001").asInteger(), 1);
}

// Upserts match on their key: run twice, they leave one row.
TEST(Upsert, RunTwiceLeavesOneRow) {
    // One upsert for each of Calculo, Tabela, preco_anterior, n_promocao and n_compras. The checks
    // filter on the same key that the matching clause uses, so they count the rows of just that
    // key. checkCount is left at its default and is not read, because the expected number is 1 for
    // all of them.
    const StatementCase cases[] = {
        {"", Schema::Store, calculationRecordSql(), calculationParams(7000001, ""), kNoRows,
         "SELECT COUNT(*) FROM CALCULO WHERE CODIGO = 7000001"},
        {"", Schema::Store, kTableRow, tableRowParams(7000001, "70000"), kNoRows,
         "SELECT COUNT(*) FROM TABELA WHERE CODIGO = 7000001"},
        {"", Schema::Store, kPreviousPricesWrite, previousPriceParams(6000001), kNoRows,
         "SELECT COUNT(*) FROM PRECO_ANTERIOR WHERE CODIGO_PROMOCIONAL = 6000001"},
        {"",
         Schema::Store,
         "Update or Insert into n_promocao (produto, flag2) Values (:produto, :promocao ) "
         "Matching (Produto) ",
         {{"produto", string("1000002")}, {"promocao", 10LL}},
         kNoRows,
         "SELECT COUNT(*) FROM N_PROMOCAO WHERE PRODUTO = 1000002"},
        {"",
         Schema::Store,
         "Update or Insert into n_compras (produto , flag1) Values (:produto, :flag1) Matching "
         "(Produto) ",
         {{"produto", 1000002LL}, {"flag1", string("S")}},
         kNoRows,
         "SELECT COUNT(*) FROM N_COMPRAS WHERE PRODUTO = 1000002"},
    };
    // The cases run in a loop inside a single test, so EXPECT is used below: one upsert that
    // leaves two rows does not hide the results of those after it.
    for (const StatementCase& c : cases) {
        // The cases have empty names, so the count query serves to tell which one failed.
        SCOPED_TRACE(c.check);
        // Created inside the loop so that each upsert meets the seed data and not the rows of the
        // case before.
        FixtureDatabase db(Schema::Store);
        db.exec(kStoreSeed);
        // The first run leaves a committed row for the key, whether it inserted it or found one to
        // update.
        runStatement(db.connection(), c);
        // The same binds again, in a new transaction. This run has to find the row of the first
        // and update it; with a plain insert it would violate the key or add a second row.
        runStatement(db.connection(), c);
        // A 2 would mean that the matching clause missed the existing row, a 0 that nothing was
        // stored under the key.
        EXPECT_EQ(db.scalar(c.check).asInteger(), 1);
    }
}

}  // namespace
}  // namespace valtriq::test
