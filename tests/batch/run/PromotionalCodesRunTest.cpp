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
#include <utility>
#include <vector>

#include "batch/list/ColumnLayout.h"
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

// Two families: products 1000001 and 1000002, each with its 50 000 code (5000001, 5000002)
// priced 30 .. 35, and a last calculation to calculate from.
void seedTwoFamilies(BatchCommand& cmd) {
    for (const char* n : {"1", "2"}) {
        const std::string code = std::string("100000") + n;
        const std::string code50 = std::string("500000") + n;
        cmd.wb.db.exec(
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, NOME, CLASSE, FILO, CAT, TABELA, "
            "VARENS1, VARENS2, VARENS3, VARENS4, VARENS5, VARENS6, CALC_AUTO) VALUES (" +
            code + ", " + code + ", 'FAROL " + n +
            "', 'ELETRICA', 'N', 100, 'NR', 40, 45, 50, 55, 60, 65, 'NAO');"
            "INSERT INTO PRODUTOS (CODIGO, CODIGO_REFERENCIA, CAT, TABELA, VARENS1, VARENS2, "
            "VARENS3, VARENS4, VARENS5, VARENS6) VALUES (" +
            code50 + ", " + code +
            ", 100, '50', 30, 31, 32, 33, 34, 35);"
            "INSERT INTO CALCULO (CODIGO, NOTA_FISCAL, PEDIDO, ICM_ENTRADA, ICM_SAIDA, "
            "VALOR_FABRICA) VALUES (" +
            code + ", 20, 20, 12, 18, 20);");
    }
}

std::vector<double> codePrices(BatchCommand& cmd, long long code) {
    std::vector<double> prices;
    for (int k = 1; k <= 6; ++k)
        prices.push_back(cmd.wb.value("PRODUTOS", "VARENS" + std::to_string(k), code).asDouble());
    return prices;
}

// The prices a result shows written for a row (-1 for a price not shown).
std::vector<double> shownPrices(const ResultSeen& seen, std::size_t row) {
    std::vector<double> prices;
    for (const auto& p : seen.written.at(row)) prices.push_back(p.value_or(-1));
    return prices;
}

const std::vector<double> kSeeded50000{30, 31, 32, 33, 34, 35};

// COMPRAS may not calculate table 50 000: each row of a 50 000 code is refused, yet the save
// of its reference product writes new prices and a calculation record for that code. The
// result says so for each such row, wherever it stands in the list: written by which row, with
// the prices, cost and margin written, its own refusal still told; the marks are "SIM".
TEST(PromotionalCodesRun, ARowWhoseCodeItsReferencesSaveWroteIsToldWhatWasWrittenAndByWhichRow) {
    BatchCommand cmd(0);
    seedTwoFamilies(cmd);
    cmd.wb.state.UserName = "COMPRAS";
    cmd.wb.state.PermissaoCalculo50000 = false;
    const std::array<double, 6> current{40, 45, 50, 55, 60, 65};
    const std::array<double, 6> current50{30, 31, 32, 33, 34, 35};
    familyRow(cmd, 1000001, RuleIndividual, current, {40, 45, 50, 70, 0, 0});
    familyRow(cmd, 5000001, RuleIndividual, current50, {29, 30, 31, 32, 0, 0});
    // The second family's 50 000 code comes before its reference product.
    familyRow(cmd, 5000002, RuleIndividual, current50, {29, 30, 31, 32, 0, 0});
    familyRow(cmd, 1000002, RuleIndividual, current, {40, 45, 50, 70, 0, 0});
    cmd.rows.set(2, Field::CodRef, 1000002LL);
    cmd.rows.set(3, Field::CodRef, 1000002LL);
    ASSERT_EQ(codePrices(cmd, 5000001), kSeeded50000);
    ASSERT_EQ(codePrices(cmd, 5000002), kSeeded50000);
    const std::string tabelaBefore = tabela(cmd);
    cmd.run();
    // The reference's save writes no row of Tabela for a 50 000 code.
    EXPECT_EQ(tabela(cmd), tabelaBefore);

    ASSERT_EQ(cmd.results.size(), 1u);
    const ResultSeen& result = cmd.results[0];
    EXPECT_EQ(BatchCommand::marks(result), "SIM SIM SIM SIM");
    EXPECT_EQ(BatchCommand::marks(cmd.workingList()), "SIM SIM SIM SIM");
    const std::string refusal = "recusado: Usuário não tem permissão para calcular essa tabela";
    EXPECT_EQ(result.outcomes,
              (std::vector<std::string>{
                  "gravado", "gravado pela referência 1000001 (registro 1); " + refusal,
                  "gravado pela referência 1000002 (registro 4); " + refusal, "gravado"}));
    for (const auto& [row, code] : {std::pair<std::size_t, long long>{1, 5000001}, {2, 5000002}}) {
        SCOPED_TRACE(code);
        // Written by the reference's save: its prices derived from the reference's, not the
        // row's own, and a calculation record signed by the user of the run.
        const std::vector<double> written = codePrices(cmd, code);
        EXPECT_NE(written, kSeeded50000);
        EXPECT_NE(written[0], 29.0);
        EXPECT_EQ(shownPrices(result, row), written);
        EXPECT_EQ(cmd.wb.value("CALCULO", "USUARIO", code).asText(), "COMPRAS");
        EXPECT_EQ(cmd.wb.value("CALCULO", "CALCULO_LOTE", code).asText(), "S");
        EXPECT_EQ(cmd.wb.value("CALCULO", "VLR_AVISTA", code).asDouble(), written[0]);
        // Its cost and margin as written for the code.
        const BatchList& list = result.list;
        EXPECT_DOUBLE_EQ(list.number(row, Field::CustoSaida),
                         cmd.wb.value("CALCULO", "CUSTO_SAIDA", code).asDouble());
        EXPECT_DOUBLE_EQ(list.number(row, Field::Lucro),
                         cmd.wb.value("CALCULO", "LUCRO", code).asDouble());
    }
    // The one box at the end tells the rows written by their references.
    const std::vector<std::string> texts = cmd.wb.io.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().rfind("Registros gravados pela referência: 2 de 4\r"
                                 "Registro 2 (código 5000001): gravado pela referência 1000001 "
                                 "(registro 1); recusado: Usuário não tem permissão",
                                 0),
              0u)
        << texts.back();
}

// A run stopped between a reference product and its 50 000 code: "Continuar" runs the code's
// row, which is told that its reference's save wrote it in the run before.
TEST(PromotionalCodesRun, ARowContinuedAfterAStopStillHearsOfTheCodeItsReferenceWrote) {
    BatchCommand cmd(0);
    seedTwoFamilies(cmd);
    cmd.wb.state.PermissaoCalculo50000 = false;
    familyRow(cmd, 1000001, RuleIndividual, {40, 45, 50, 55, 60, 65}, {40, 45, 50, 70, 0, 0});
    familyRow(cmd, 5000001, RuleIndividual, {30, 31, 32, 33, 34, 35}, {29, 30, 31, 32, 0, 0});
    int polls = 0;
    cmd.wb.io.onStopPoll = [&] { return ++polls == 1; };  // "Parar" after the first row
    cmd.inResultWindow = [](Window& result, std::size_t index) {
        result.userClick(index == 0 ? "btContinuar" : "btFechar");
    };
    cmd.run();
    ASSERT_EQ(cmd.results.size(), 2u);
    EXPECT_EQ(BatchCommand::marks(cmd.results[0]), "SIM -");
    EXPECT_EQ(BatchCommand::marks(cmd.results[1]), "SIM SIM");
    EXPECT_EQ(cmd.results[1].outcomes[1],
              "gravado pela referência 1000001 (registro 1); recusado: Usuário não tem permissão "
              "para calcular essa tabela");
    EXPECT_EQ(shownPrices(cmd.results[1], 1), codePrices(cmd, 5000001));
}

// A row that wrote its code itself, and whose code the save of its reference product, later in
// the list, wrote again: the result shows the prices its code was left with, and why.
TEST(PromotionalCodesRun, ARowWhoseCodeALaterRowsSaveWroteAgainShowsThePricesItWasLeftWith) {
    BatchCommand cmd(0);
    seedTwoFamilies(cmd);
    familyRow(cmd, 5000001, RuleIndividual, {30, 31, 32, 33, 34, 35}, {29, 30, 31, 32, 0, 0});
    familyRow(cmd, 1000001, RuleIndividual, {40, 45, 50, 55, 60, 65}, {40, 45, 50, 70, 0, 0});
    cmd.run();

    ASSERT_EQ(cmd.results.size(), 1u);
    const ResultSeen& result = cmd.results[0];
    EXPECT_EQ(BatchCommand::marks(result), "SIM SIM");
    EXPECT_EQ(result.outcomes[0], "gravado, e regravado pela referência 1000001 (registro 2)");
    EXPECT_EQ(shownPrices(result, 0), codePrices(cmd, 5000001));
    EXPECT_NE(codePrices(cmd, 5000001)[0], 29.0);  // the row's own cash price, written over
}

}  // namespace
}  // namespace valtriq::test
