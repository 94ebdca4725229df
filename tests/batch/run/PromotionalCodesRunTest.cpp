// Rows of promotional codes run by the whole batch command on a real store database, checked
// in Produtos and Tabela before and after: a code of table 60 000 keeps one price on every
// term, and a code a row takes out of its table stays out of it after the row's own save.
//
// The family: product 1000001 "FAROL X" ("Entrar nas Promoções" SIM) with its codes
// 6000001 (60,00 on every term) and 7000001, the 70 000 code in Tabela under a title of its
// own. Standard values (BatchCommand): 1, 39, 40, 45, 49, 50, 55, 59, 60, 65, 69, 70, 75,
// 79, 80, 90, 100, 110, 200.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "batch/ColumnLayout.h"
#include "tests/batch/run/CommandFixture.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

void seedFamily(BatchCommand& cmd, const std::string& calcAuto = "'SIM'") {
    cmd.wb.db.exec(
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, CAT, TABELA, "
        "VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CALC_AUTO) VALUES "
        "(1000001, 1000001, 'FAROL X', 'ELETRICA', 'N', 100, 'NR', 40, 45, 50, 55, 60, 65, " +
        calcAuto +
        ");"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, TABELA, VARENS1, VARENS2, "
        "VARENS3, VARENS4, VARENS5, VARENS6) VALUES (6000001, 1000001, 100, '60', 60, 60, 60, "
        "60, 60, 60);"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, TABELA, VARENS1, VARENS2, "
        "VARENS3, VARENS4, VARENS5, VARENS6) VALUES (7000001, 1000001, 100, '70', 39, 40, 45, "
        "49, 50, 55);"
        "INSERT INTO CALCULO (CODIGO, NOTA_FISCAL, PEDIDO, ICM_ENTRADA, ICM_SAIDA, "
        "VALOR_FABRICA) VALUES (1000001, 20, 20, 12, 18, 20);"
        "INSERT INTO TABELA (CODIGO, CODREF, PROMOCAO, LOJA, TITULO) VALUES "
        "(7000001, 1000001, '70000', 'GALMIRO', 'PROMOÇÃO DE VERÃO');");
}

// A list row of a code of the family as an import leaves it, with its current prices.
std::size_t familyRow(BatchCommand& cmd, long long code, int rule,
                      const std::array<double, 6>& current, const std::array<double, 6>& given) {
    BatchList& rows = cmd.rows;
    const std::size_t r = rows.append();
    rows.set(r, Field::Codigo, code);
    rows.set(r, Field::CodRef, 1000001LL);
    rows.set(r, Field::Produto, std::string("FAROL X"));
    rows.set(r, Field::Empresa, std::string("VARENS"));
    rows.set(r, Field::RegraPrecoCalculo, static_cast<long long>(rule));
    rows.set(r, Field::ABC, std::string("-"));
    rows.set(r, Field::Obs, std::string("-"));
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        rows.set(r, preco(k), current[i]);
        if (given[i] != 0) rows.set(r, novoPreco(k), given[i]);
    }
    return r;
}

std::string familyPrices(BatchCommand& cmd) {
    return cmd.table(
        "SELECT CODIGO, VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6 FROM PRODUTOS "
        "ORDER BY CODIGO");
}

std::string tabela(BatchCommand& cmd) {
    return cmd.table("SELECT CODIGO, PROMOCAO, TITULO FROM TABELA ORDER BY CODIGO");
}

void runWithoutRecalculation(Window& lote) {
    lote.setChecked("eNaoCalcular", true);
    lote.userClick("btCalcular");
}

constexpr std::array<double, 6> kSixty{60, 60, 60, 60, 60, 60};

TEST(PromotionalCodesRun, ACodeOfTable60000IsWrittenWithOnePriceOnEveryTerm) {
    struct Case {
        const char* name;
        int rule;
        std::array<double, 6> given;
        bool recalculate;
    };
    // Before the mend the focus passing through prices 2 to 6 wrote 65, 69, 70, 75, 65,
    // 68,25 (each term rounded up the standard values, the counter marked up), and the
    // direct update wrote only price 2.
    const Case cases[] = {
        {"rule Cálculo, recalculated", RuleCalculo, {65, 0, 0, 0, 0, 0}, true},
        {"rule Individual, recalculated", RuleIndividual, {65, 69, 70, 75, 0, 0}, true},
        {"previous prices restored, recalculated",
         RulePrecoAnterior,
         {65, 65, 65, 65, 65, 65},
         true},
        {"rule Cálculo, direct update", RuleCalculo, {65, 0, 0, 0, 0, 0}, false},
        {"rule Individual, direct update", RuleIndividual, {65, 69, 70, 75, 79, 80}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchCommand cmd(0);
        seedFamily(cmd);
        const std::string before = familyPrices(cmd);
        ASSERT_EQ(before,
                  "1000001 40 45 50 55 60 65; 6000001 60 60 60 60 60 60; "
                  "7000001 39 40 45 49 50 55");
        familyRow(cmd, 6000001, c.rule, kSixty, c.given);
        if (!c.recalculate) cmd.inListWindow = runWithoutRecalculation;
        cmd.run();

        ASSERT_EQ(cmd.results.size(), 1u);
        EXPECT_EQ(BatchCommand::marks(cmd.results[0].list), "SIM");
        EXPECT_EQ(familyPrices(cmd),
                  "1000001 40 45 50 55 60 65; 6000001 65 65 65 65 65 65; "
                  "7000001 39 40 45 49 50 55");
        const std::string record = cmd.table(
            "SELECT VLR_AVISTA, VLR_30DD, VLR_3060DD, VLR_306090DD, VLR_BALCAO1, "
            "VLR_BALCAO2 FROM CALCULO WHERE CODIGO = 6000001");
        EXPECT_EQ(record, c.recalculate ? "65 65 65 65 65 65" : "none");
        EXPECT_EQ(tabela(cmd), "7000001 '70000' 'PROMOÇÃO DE VERÃO'");
    }
}

TEST(PromotionalCodesRun, ACodeTheRowTakesOutOfItsTableIsNotPutBackByTheRowsSave) {
    struct Case {
        const char* name;
        const char* mark;  // the row's Tabela
        bool referenceFirst;
        const char* tabelaAfter;
    };
    const Case cases[] = {
        // The row removes the code, then its save would write it again (without its title)
        // because "Entrar nas Promoções" shows SIM.
        {"marked N", "N", false, "none"},
        // As the import lists a family: the reference's save writes the 70 000 row first.
        {"marked N after its reference", "N", true, "none"},
        // Unmarked, the save of a product in the promotions writes its row as it always did.
        {"not marked", "", false, "7000001 '70000' 'PROMOÇÃO DE VERÃO'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchCommand cmd(0);
        seedFamily(cmd);
        ASSERT_EQ(tabela(cmd), "7000001 '70000' 'PROMOÇÃO DE VERÃO'");
        if (c.referenceFirst)
            familyRow(cmd, 1000001, RuleIndividual, {40, 45, 50, 55, 60, 65},
                      {40, 45, 50, 55, 0, 0});
        const std::size_t r = familyRow(cmd, 7000001, RuleIndividual, {39, 40, 45, 49, 50, 55},
                                        {40, 45, 50, 55, 0, 0});
        cmd.rows.set(r, Field::Tabela, std::string(c.mark));
        cmd.run();

        ASSERT_EQ(cmd.results.size(), 1u);
        EXPECT_EQ(BatchCommand::marks(cmd.results[0].list), c.referenceFirst ? "SIM SIM" : "SIM");
        // The prices were saved all the same.
        EXPECT_EQ(cmd.table("SELECT VARENS1, VARENS2, VARENS3, VARENS4 FROM PRODUTOS WHERE "
                            "CODIGO = 7000001"),
                  "40 45 50 55");
        EXPECT_EQ(cmd.table("SELECT CODIGO, PROMOCAO, TITULO FROM TABELA WHERE CODIGO = 7000001"),
                  c.tabelaAfter);
        // Nothing of the run keeps the code out of a later save.
        EXPECT_EQ(cmd.wb.state.BatchOutOfTable, 0);
    }
}

// The switch "Entrar nas Promoções" shows each product's own Calc_Auto: a product whose
// Calc_Auto is an empty text selects nothing, also after one whose Calc_Auto is NAO, and its
// save then leaves its 70 000 code out of the table.
TEST(PromotionalCodesRun, EachRowsSaveFollowsTheSwitchOfItsOwnProduct) {
    BatchCommand cmd(1);  // 1000001, Calc_Auto NAO, with its 50 000 code
    cmd.wb.db.exec(
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, CAT, TABELA, "
        "VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CALC_AUTO) VALUES "
        "(1000002, 1000002, 'PRODUTO 1000002', 'ELETRICA', 'N', 100, 'NR', 40, 45, 50, 55, 60, "
        "65, '');"
        "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, TABELA) VALUES "
        "(7000002, 1000002, 100, '70');"
        "INSERT INTO CALCULO (CODIGO, NOTA_FISCAL, PEDIDO, ICM_ENTRADA, ICM_SAIDA, "
        "VALOR_FABRICA) VALUES (1000002, 20, 20, 12, 18, 20);");
    cmd.addRow(1000001);
    cmd.addRow(1000002);
    std::vector<std::string> switches;
    // After the load, which entering eData runs.
    cmd.wb.w().onEnter("eData", [&] { switches.push_back(cmd.wb.w().text("eAutomatico")); });
    const std::string before = tabela(cmd);
    cmd.run();
    EXPECT_EQ(switches, (std::vector<std::string>{"NAO", ""}));
    EXPECT_EQ(BatchCommand::marks(cmd.results.at(0).list), "SIM SIM");
    EXPECT_EQ(tabela(cmd), before);
    EXPECT_EQ(before, "none");
}

}  // namespace
}  // namespace valtriq::test
