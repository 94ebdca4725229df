// A normal product with a code in every promotional table, saved at VARENS: every row the
// save writes, compared with values worked out by hand from the pricing rules.
//
// Form: cash 100, terms 103/106/109, counters 112/118, output cost 70, rounding to the
// standard values off. Every promotional price starts from D = 100 - 7 = 93.
// Output cost of a promotional price P with the form's taxes (CAT 100, so no share):
//   50 (factory) + 2 (IPI) + (0.18P - 5) ICMS + (0.0165P - 1) PIS + (0.076P - 4) COFINS
//   + 0.012P IRPJ + 0.0108P CSLL + 0.01P social security + rate% x P expenses
//   = 42 + 0.3053P + rate/100 x P.

#include <gtest/gtest.h>

#include <cmath>

#include "model/NumberText.h"
#include "persist/SaveCalculation.h"
#include "product/ProductFill.h"
#include "tests/persist/PersistFixture.h"

namespace valtriq::test {
namespace {

long long cents(double v) {
    return std::llround(v * 100);
}

struct ExpectedCode {
    long long codigo;
    double price[6];
    double cost;     // Custo_Saida, to four decimals
    double expense;  // Despesa of Produtos
    long long quant[4];
    double commission;
    double margin;    // Lucro of Calculo
    const char* obs;  // the row's own observation, kept
};

// 50 000: 93 - 2.79 = 90.21; /0.97 = 93.00; 93/0.975 = 95.38; 93/0.95 = 97.89;
//         x1.03 = 100.83; x1.08 = 105.73; cost 42 + 0.4353 x 90.21 = 81.2684.
// 80 000: the 50 000 prices, cost at the 70 000 rate: 42 + 0.4553 x 90.21 = 83.0726.
// 60 000: 93 x 0.99 = 92.07 everywhere; cost 42 + 0.4453 x 92.07 = 82.9988.
// 70 000: 93, 93.93, 94.87, 95.82 (x1.01 each), 98.69 (x1.03), 103.48 (x1.08 of the
//         30/60/90 price); cost 42 + 0.4553 x 93 = 84.3429.
// 90 000: the form's own prices; cost 42 + 0.4753 x 100 = 89.53.
const ExpectedCode kGolden[] = {
    {1000001, {100, 103, 106, 109, 112, 118}, 70, 17, {10, 10, 10, 10}, 5, 30, "obs normal"},
    {5000001,
     {90.21, 93, 95.38, 97.89, 100.83, 105.73},
     81.2684,
     13,
     {1, 2, 3, 3},
     1,
     9.91,
     "obs 50"},
    {8000001,
     {90.21, 93, 95.38, 97.89, 100.83, 105.73},
     83.0726,
     16,
     {9, 9, 9, 9},
     5,
     7.91,
     "obs 80"},
    {6000001,
     {92.07, 92.07, 92.07, 92.07, 92.07, 92.07},
     82.9988,
     14,
     {4, 4, 4, 4},
     3,
     9.85,
     "obs 60"},
    {7000001,
     {93, 93.93, 94.87, 95.82, 98.69, 103.48},
     84.3429,
     15,
     {5, 6, 7, 8},
     3,
     9.31,
     "obs 70"},
    {9000001, {100, 103, 106, 109, 112, 118}, 89.53, 17, {1, 1, 1, 1}, 5, 10.47, nullptr},
};

class GoldenSave : public ::testing::Test {
  protected:
    void SetUp() override {
        wb.seedProduct();
        wb.db.exec(
            "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (9000777, '90000', 1000777);"
            "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (123, 'NULO', 1000777);"
            "INSERT INTO TABELA (CODIGO, PROMOCAO, CODREF) VALUES (5000777, '50000', 1000777);");
        wb.putProductOnForm();
        wb.w().dispatch([&] { persist::SaveCalculation(wb.f()); });
    }
    Workbench wb;
};

TEST_F(GoldenSave, EveryProductRowHoldsItsPricesCostsAndQuantities) {
    for (const ExpectedCode& e : kGolden) {
        SCOPED_TRACE(e.codigo);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(
                cents(wb.value("PRODUTOS", "VARENS" + std::to_string(i + 1), e.codigo).asDouble()),
                cents(e.price[i]))
                << "Varens" << i + 1;
        EXPECT_NEAR(wb.value("PRODUTOS", "CUSTO_SAIDA", e.codigo).asDouble(), e.cost, 0.00005);
        EXPECT_EQ(wb.value("PRODUTOS", "DESPESA", e.codigo).asDouble(), e.expense);
        EXPECT_EQ(wb.value("PRODUTOS", "COMISSAO", e.codigo).asDouble(), e.commission);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(wb.value("PRODUTOS", "QUANT" + std::to_string(i + 1), e.codigo).asInteger(),
                      e.quant[i]);
        // The same form values for every code.
        const std::pair<const char*, double> common[] = {
            {"VOLTAMIRE1", 120},    {"VOLTAMIRE2", 121},
            {"VOLTAMIRE3", 122},    {"VOLTAMIRE4", 123},
            {"VARENSANT1", 95},     {"VARENSANT2", 98},
            {"VARENSANT3", 101},    {"VARENSANT4", 104},
            {"CAT", 100},           {"CUSTO_FILIAL", 60},
            {"PRECO_FABRICA", 50},  {"DESCONTO", 0},
            {"DOLAR_ENTRADA", 5.1}, {"DOLAR_ENTRADA_CALCULADO", 5.2}};
        for (const auto& [column, expected] : common)
            EXPECT_EQ(cents(wb.value("PRODUTOS", column, e.codigo).asDouble()), cents(expected))
                << column;
        EXPECT_EQ(wb.value("PRODUTOS", "SITE", e.codigo).asText(), "S");
    }
}

TEST_F(GoldenSave, EveryRowKeepsItsOwnObservation) {
    for (const ExpectedCode& e : kGolden) {
        SCOPED_TRACE(e.codigo);
        const hostdb::Field obs = wb.value("PRODUTOS", "OBS", e.codigo);
        if (e.obs == nullptr)
            EXPECT_TRUE(obs.isNull());
        else
            EXPECT_EQ(obs.asText(), e.obs);
    }
}

TEST_F(GoldenSave, EveryCodeGetsItsCalculationRecord) {
    EXPECT_EQ(wb.count("FROM CALCULO"), 6);
    const char* const priceColumns[6] = {"VLR_AVISTA",   "VLR_30DD",    "VLR_3060DD",
                                         "VLR_306090DD", "VLR_BALCAO1", "VLR_BALCAO2"};
    for (const ExpectedCode& e : kGolden) {
        SCOPED_TRACE(e.codigo);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(cents(wb.value("CALCULO", priceColumns[i], e.codigo).asDouble()),
                      cents(e.price[i]))
                << priceColumns[i];
        EXPECT_NEAR(wb.value("CALCULO", "CUSTO_SAIDA", e.codigo).asDouble(), e.cost, 0.00005);
        EXPECT_EQ(cents(wb.value("CALCULO", "LUCRO", e.codigo).asDouble()), cents(e.margin));
    }
}

TEST_F(GoldenSave, TheCalculationRecordCopiesTheFormsInputs) {
    const std::pair<const char*, double> numbers[] = {
        {"NOTA_FISCAL", 40},   {"IPI", 5},          {"FRETE", 2},
        {"PEDIDO", 45},        {"VLR_FRETE", 0.9},  {"ICM_ENTRADA", 12},
        {"CAT", 100},          {"ICM_SAIDA", 18},   {"DESPESA", 17},
        {"VLR_IPI", 2},        {"VLR_ICME", 5},     {"SUBSTITUICAO", 0},
        {"PIS", 1.65},         {"COFINS", 7.6},     {"VALOR_FABRICA", 50},
        {"VLR_FILIAL", 60},    {"VLR_ICMS", 18},    {"VLR_PIS", 1},
        {"VLR_COFINS", 4},     {"PIS_SAIDA", 1.65}, {"VLR_FINANCEIRO", 0},
        {"COFINS_SAIDA", 7.6}, {"IPI_SAIDA", 0},    {"VLR_IPI_SAIDA", 2},
        {"DOLA_NEGOCIADO", 0}, {"DOLA_PAGO", 0}};
    for (const auto& [column, expected] : numbers)
        EXPECT_EQ(cents(wb.value("CALCULO", column, 7000001).asDouble()), cents(expected))
            << column;
    const std::pair<const char*, const char*> texts[] = {
        {"LOJA", "GALMIRO"},   {"USUARIO", "COMPRADOR"}, {"LANCADO", "SIM"},
        {"NOVO_CALCULO", "S"}, {"CALCULO_LOTE", ""},     {"ARQUIVO", ""}};
    for (const auto& [column, expected] : texts)
        EXPECT_EQ(wb.value("CALCULO", column, 7000001).asText(), expected) << column;
    EXPECT_EQ(wb.value("CALCULO", "DT_ENTRADA", 7000001).asDate(),
              hostdb::Date(std::chrono::year(2026), std::chrono::month(12), std::chrono::day(15)));
    // The dollar group is hidden: the quote dates are the empty date of the host.
    EXPECT_EQ(wb.value("CALCULO", "DOLA_DT_PAGO", 7000001).asDate(),
              hostdb::Date(std::chrono::year(1900), std::chrono::month(1), std::chrono::day(1)));
    EXPECT_EQ(wb.value("CALCULO", "DATA", 7000001).asDate(), today());
}

TEST_F(GoldenSave, TabelaGainsThe70000RowAndLosesThe90000Rows) {
    // eAutomatico shows SIM: the 70 000 code enters Tabela with its first four prices.
    EXPECT_EQ(wb.value("TABELA", "PROMOCAO", 7000001).asText(), "70000");
    EXPECT_EQ(wb.value("TABELA", "LOJA", 7000001).asText(), "GALMIRO");
    EXPECT_EQ(wb.value("TABELA", "CODREF", 7000001).asInteger(), 1000001);
    EXPECT_EQ(wb.value("TABELA", "NOME", 7000001).asText(), "FAROL X");
    EXPECT_EQ(wb.value("TABELA", "CLASSE", 7000001).asText(), "ELETRICA");
    EXPECT_EQ(wb.value("TABELA", "FILO", 7000001).asText(), "N");
    const double valor[4] = {93, 93.93, 94.87, 95.82};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cents(wb.value("TABELA", "VALOR" + std::to_string(i + 1), 7000001).asDouble()),
                  cents(valor[i]));
        EXPECT_EQ(wb.value("TABELA", "QUANT" + std::to_string(i + 1), 7000001).asInteger(), 5 + i);
    }
    // Without the batch's automatic flag the 50 000 code does not enter Tabela.
    EXPECT_EQ(wb.count("FROM TABELA WHERE CODIGO = 5000001"), 0);
    EXPECT_EQ(wb.count("FROM TABELA WHERE PROMOCAO IN ('90000', 'NULO')"), 0);
    EXPECT_EQ(wb.count("FROM TABELA WHERE CODIGO = 5000777"), 1);
}

TEST_F(GoldenSave, TheSaveEndsWithTheFinishOnTheCodeField) {
    EXPECT_TRUE(wb.io.texts().empty());
    EXPECT_EQ(wb.io.beeps, std::vector<int>{64});
    EXPECT_FALSE(wb.io.waitCursor);
    EXPECT_EQ(wb.w()["Panel1"].text, "Final de Gravação");
    EXPECT_FALSE(wb.w()["Panel1"].visible);
    EXPECT_EQ(wb.w().text("StatusBar1"), "Final de Gravação");  // the confirmation stays
    EXPECT_EQ(wb.w().focused(), "eCodigo");
}

// A tyre takes the narrower steps between the 50 000 term prices and the expense rates of
// its kind; the 80 000 code repeats the 50 000 prices at the 70 000 rate.
// 50 000: P1 = 93 - 2.79 = 90.21; P2 = 90.21 / 0.99 = 91.1212; P3 = 91.1212 / 0.985 =
//         92.5088; P4 = 91.1212 / 0.98 = 92.9808; P5 = x1.03 = 95.7703; P6 = x1.08 =
//         100.4193 (a regular product: 93, 95.38, 97.89, 100.83, 105.73).
// Costs: 50 000 at 10 %: 42 + 0.4053 x 90.21 = 78.5621 (13 % would give 81.2684);
//        80 000 at the 70 000 rate of 13 %: 42 + 0.4353 x 90.21 = 81.2684 (15 %: 83.0726).
TEST(SpecialKindSave, ATyreDerivesItsOwnTermPricesAndExpenseRates) {
    Workbench wb;
    wb.seedProduct();
    wb.db.exec("UPDATE PRODUTOS SET NOME = 'PNEU ARO 26' WHERE CODIGO = 1000001");
    wb.putProductOnForm();
    wb.f().loaded.LoadedNome = "PNEU ARO 26";
    wb.f().kind = product::KindOf(0, "PNEU ARO 26", "PNEU ARO 26 LEVORIN");
    ASSERT_TRUE(wb.f().kind.SpecialKind());
    wb.w().dispatch([&] { persist::SaveCalculation(wb.f()); });

    struct Case {
        long long codigo;
        double cost;
        double expense;
    };
    const double price[6] = {90.21, 91.12, 92.51, 92.98, 95.77, 100.42};
    const Case cases[] = {{5000001, 78.5621, 10}, {8000001, 81.2684, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codigo);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(
                cents(wb.value("PRODUTOS", "VARENS" + std::to_string(i + 1), c.codigo).asDouble()),
                cents(price[i]))
                << "Varens" << i + 1;
        EXPECT_NEAR(wb.value("PRODUTOS", "CUSTO_SAIDA", c.codigo).asDouble(), c.cost, 0.00005);
        EXPECT_EQ(wb.value("PRODUTOS", "DESPESA", c.codigo).asDouble(), c.expense);
    }
}

// The factor of the second counter price: 1.13 at a bicycle store, else 1.08.
TEST(DerivedCounterPrice, BicycleStoresUseTheirOwnFactor) {
    struct Case {
        const char* store;
        double p6of50000;  // 97.8947 x factor
        double p6of70000;  // 95.8180 x factor
    };
    const Case cases[] = {{"VARENS", 105.73, 103.48},
                          {"LTM-1", 110.62, 108.27},
                          {"LUNTREVO", 110.62, 108.27},
                          {"LT-DORVALE", 105.73, 103.48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        Workbench wb(c.store);
        wb.seedProduct();
        wb.putProductOnForm();
        wb.w().dispatch([&] { persist::SaveCalculation(wb.f()); });
        EXPECT_EQ(cents(wb.value("PRODUTOS", "VARENS6", 5000001).asDouble()), cents(c.p6of50000));
        EXPECT_EQ(cents(wb.value("PRODUTOS", "VARENS6", 7000001).asDouble()), cents(c.p6of70000));
    }
}

}  // namespace
}  // namespace valtriq::test
