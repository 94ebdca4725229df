// What a list row of an imported product holds: the reference product against its
// promotional codes, the new prices by the groups' rules, and when a product gets no row.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/batch/import/ImportFixture.h"

namespace valtriq::test {
namespace {

using namespace valtriq::batch;

// Every column of the layout: C origin, D..I flags 1 to 6, J ABC, K..M purchase notes,
// N remark; the tables 50 000 and 70 000 with S/N marks in O and Q and quantities in P and R.
struct FieldsScene : ImportScene {
    FieldsScene() {
        layout.Origem = 'C';
        for (std::size_t i = 0; i < 6; ++i)
            layout.Flag[i] = std::string(1, static_cast<char>('D' + i));
        layout.ABC = 'J';
        layout.Compras = {"K", "L", "M"};
        layout.Obs = 'N';
        layout.group(PriceGroup::T50000).EntraSaiTabela = 'O';
        layout.group(PriceGroup::T50000).Quantidade = 'P';
        layout.group(PriceGroup::T70000).EntraSaiTabela = 'Q';
        layout.group(PriceGroup::T70000).Quantidade = 'R';
    }
    void fillRow2() {
        codeRow(2, 1000001.0);
        put("C2", 1.0);
        // Flags are whole numbers, taken as the cells' texts stand.
        put("D2", std::string("3 "));
        put("E2", 2.0);
        put("F2", std::string("4"));
        put("G2", std::string("5"));
        put("H2", std::string(" 9"));
        put("I2", 7.0);
        put("J2", std::string(" b "));
        put("K2", std::string(" s"));
        put("L2", std::string("n "));
        put("M2", std::string("ç"));
        put("N2", std::string("  chegou em março "));
        put("O2", std::string(" s "));
        put("P2", 12.0);
        put("Q2", std::string("n"));
        put("R2", std::string("6 un"));
    }
};
using ImportFields = ImportTest<FieldsScene>;

TEST_F(ImportFields, TheReferenceTakesTheTextsAndItsPromotionalCodesTheirTables) {
    family(1000001, {50, 70});
    fillRow2();
    import("VARENS", 5);
    ASSERT_EQ(listCodes(), (std::vector<long long>{1000001, 5000001, 7000001}));

    const std::size_t ref = rowOf(1000001);
    EXPECT_EQ(list.integer(ref, Field::Origem), 1);
    EXPECT_EQ(list.text(ref, Field::Flag1), "3 ");  // flags as they stand
    EXPECT_EQ(list.text(ref, Field::Flag2), "2");
    EXPECT_EQ(list.text(ref, Field::Flag5), " 9");
    EXPECT_EQ(list.integer(ref, Field::Flag6), 7);
    EXPECT_EQ(list.text(ref, Field::ABC), "B");
    EXPECT_EQ(list.text(ref, Field::Compras1), "S");
    EXPECT_EQ(list.text(ref, Field::Compras2), "N");
    EXPECT_EQ(list.text(ref, Field::Compras3), "Ç");
    EXPECT_EQ(list.text(ref, Field::Obs), "CHEGOU EM MARÇO");
    // The reference never takes an S/N mark or a quantity.
    EXPECT_TRUE(list.isNull(ref, Field::Tabela));
    EXPECT_TRUE(list.isNull(ref, Field::Quantidade));

    const struct {
        long long code;
        const char* tabela;
        const char* quantidade;
    } promos[] = {{5000001, "S", "12"}, {7000001, "N", "6 un"}};
    for (const auto& p : promos) {
        SCOPED_TRACE(p.code);
        const std::size_t r = rowOf(p.code);
        EXPECT_EQ(list.text(r, Field::Tabela), p.tabela);
        EXPECT_EQ(list.text(r, Field::Quantidade), p.quantidade);
        // Promotional codes never take the reference's texts.
        for (Field f :
             {Field::Origem, Field::Flag1, Field::Flag2, Field::Flag3, Field::Flag4, Field::Flag5,
              Field::Flag6, Field::Compras1, Field::Compras2, Field::Compras3})
            EXPECT_TRUE(list.isNull(r, f)) << spec(f).name;
        EXPECT_EQ(list.text(r, Field::ABC), "-");
        EXPECT_EQ(list.text(r, Field::Obs), "-");
    }

    for (std::size_t r = 0; r < list.size(); ++r) {
        EXPECT_EQ(list.integer(r, Field::CodRef), 1000001);
        EXPECT_EQ(list.integer(r, Field::Perc), 5);
        EXPECT_EQ(list.text(r, Field::Empresa), "VARENS");
        EXPECT_EQ(list.integer(r, Field::RegraPrecoCalculo), 0);
        EXPECT_EQ(list.text(r, Field::Produto), "PNEU 90/90-18 PRETO");
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(list.number(r, novoPreco(i)), 0.0);
    }
    const double referencePrices[] = {100, 103, 106, 109, 112, 118};
    for (int i = 1; i <= 6; ++i)
        EXPECT_DOUBLE_EQ(list.number(ref, preco(i)), referencePrices[i - 1]);
    EXPECT_DOUBLE_EQ(list.number(rowOf(7000001), preco(1)), 97.0);
}

TEST_F(ImportFields, OnlyWhatTheBatchSetsGivesAListRow) {
    struct Case {
        const char* cell;  // the one cell of row 2 besides the code and the store
        CellValue value;
        std::vector<long long> rows;
    };
    const std::vector<long long> none, reference{1000001}, promo{5000001};
    const Case cases[] = {
        {"C2", 3.0, none},  // origin alone
        {"I2", 4.0, none},  // flag 6 alone
        {"P2", 5.0, none},  // quantity alone
        {"D2", std::string("1"), reference},
        {"H2", std::string("1"), reference},
        {"J2", std::string("a"), reference},
        {"J2", std::string("  "), none},  // an ABC class of blanks is empty once trimmed
        {"D2", 0.0, none},                // a cell holding 0 is blank
        {"K2", std::string("s"), reference},
        {"M2", std::string("s"), reference},
        {"N2", std::string("obs"), reference},
        {"O2", std::string("S"), promo},
        {"O2", std::string(" "), none},
    };
    family(1000001, {50});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell));
        newSheet();
        codeRow(2, 1000001.0);
        put(c.cell, c.value);
        import();
        EXPECT_EQ(listCodes(), c.rows);
    }
}

TEST_F(ImportFields, PricesComeFromTheirGroupsColumns) {
    family(1000001, {50, 60, 70});
    prices(PriceGroup::Normal, {"S", "T", "U", "V", "W", "X"}, RuleIndividual);
    prices(PriceGroup::T50000, {"Y"}, RuleCalculo);
    prices(PriceGroup::T70000, {"Z", "", "AA"}, RuleIndividual);
    codeRow(2, 1000001.0);
    put("S2", 10.5);
    put("T2", std::string("11,25"));
    put("U2", 0.0);  // blank
    put("V2", std::string("13"));
    put("X2", 15.0);
    put("Y2", 20.0);
    put("Z2", std::string(""));
    put("AA2", 31.0);
    import();
    ASSERT_EQ(listCodes(), (std::vector<long long>{1000001, 5000001, 7000001}));
    const std::vector<std::array<double, 6>> expected = {
        {10.5, 11.25, 0, 13, 0, 15}, {20, 0, 0, 0, 0, 0}, {0, 0, 31, 0, 0, 0}};
    for (std::size_t r = 0; r < 3; ++r)
        for (int i = 1; i <= 6; ++i)
            EXPECT_DOUBLE_EQ(list.number(r, novoPreco(i)),
                             expected[r][static_cast<std::size_t>(i - 1)])
                << r << " " << i;
    EXPECT_EQ(list.integer(0, Field::RegraPrecoCalculo), RuleIndividual);
    EXPECT_EQ(list.integer(1, Field::RegraPrecoCalculo), RuleCalculo);
}

TEST_F(ImportFields, OnePreviousPriceGroupMakesEveryGroupWithoutLettersTakeThePreviousPrices) {
    family(1000001, {50, 70, 90});
    previousPrices(1000001, {1, 2, 3, 4, 5, 6});
    previousPrices(5000001, {51, 0, 53, -1, 55, 56});
    previousPrices(9000001, {91, 92, 93, 94, 95, 96});
    // The normal group keeps a price letter: with previous prices in play it gets none.
    prices(PriceGroup::Normal, {"S"}, RuleCalculo);
    prices(PriceGroup::T50000, {}, RulePrecoAnterior);
    // 90 000 keeps the rule "Cálculo" and no price letters; its S/N letter makes it part
    // of the family. 70 000 without letters, S/N or the rule "Preço Anterior" is not part
    // of it.
    prices(PriceGroup::T90000, {}, RuleCalculo);
    layout.group(PriceGroup::T90000).EntraSaiTabela = 'U';
    codeRow(2, 1000001.0);
    put("S2", 80.0);
    put("J2", std::string("a"));  // the reference gets a row for its class
    layout.ABC = 'J';
    layout.group(PriceGroup::T70000).EntraSaiTabela.clear();
    import();
    ASSERT_EQ(listCodes(), (std::vector<long long>{1000001, 5000001, 9000001}));
    const std::vector<std::array<double, 6>> expected = {
        {0, 0, 0, 0, 0, 0}, {51, 0, 53, 0, 55, 56}, {91, 92, 93, 94, 95, 96}};
    for (std::size_t r = 0; r < 3; ++r)
        for (int i = 1; i <= 6; ++i)
            EXPECT_DOUBLE_EQ(list.number(r, novoPreco(i)),
                             expected[r][static_cast<std::size_t>(i - 1)])
                << r << " " << i;
}

using ImportFamilies = ImportTest<>;

TEST_F(ImportFamilies, TheFamilyTakesTheTablesTheLayoutDealsWith) {
    struct Case {
        const char* what;
        std::function<void(ColumnLayout&)> set;
        std::vector<long long> codes;
    };
    // Each promotional code has previous prices, and the table 90 000 takes them in every
    // case, so a code is listed exactly when its table is part of the family.
    const Case cases[] = {
        {"no other table", [](ColumnLayout&) {}, {9000001}},
        {"an S/N letter",
         [](ColumnLayout& l) { l.group(PriceGroup::T60000).EntraSaiTabela = 'O'; },
         {6000001, 9000001}},
        {"a price letter of blanks",
         [](ColumnLayout& l) { l.group(PriceGroup::T80000).Preco[0] = ' '; },
         {9000001}},
        {"the rule Preço Anterior",
         [](ColumnLayout& l) { l.group(PriceGroup::T50000).RegraPrecoCalculo = RulePrecoAnterior; },
         {5000001, 9000001}},
        {"only a quantity letter",
         [](ColumnLayout& l) { l.group(PriceGroup::T70000).Quantidade = 'P'; },
         {9000001}},
    };
    family(1000001, {50, 60, 70, 80, 90});
    for (long long code : {5000001, 6000001, 7000001, 8000001, 9000001})
        previousPrices(code, {1, 2, 3, 4, 5, 6});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newSheet();
        layout = ColumnLayout{};
        layout.Cabecalho = layout.Aba = 1;
        layout.Codigo = 'A';
        layout.Empresa = 'B';
        layout.group(PriceGroup::T90000).RegraPrecoCalculo = RulePrecoAnterior;
        c.set(layout);
        codeRow(2, 1000001.0);
        import();
        EXPECT_EQ(listCodes(), c.codes);
    }
}

TEST_F(ImportFields, ACodeOutsideThePriceGroupsGetsRuleZeroAndNoPrices) {
    product(999999, 999999);
    product(10000000, 999999);
    prices(PriceGroup::Normal, {"S", "T"}, RuleIndividual);
    codeRow(2, 999999.0);
    put("S2", 10.0);
    put("T2", 11.0);
    put("J2", std::string("c"));
    import();
    ASSERT_EQ(listCodes(), (std::vector<long long>{999999}));
    EXPECT_EQ(list.integer(0, Field::RegraPrecoCalculo), 0);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(list.number(0, novoPreco(i)), 0.0);
    EXPECT_EQ(list.text(0, Field::ABC), "C");
}

TEST_F(ImportFields, ACodeOnTwoRowsGivesItsRowsTwice) {
    family(1000001, {50});
    codeRow(2, 1000001.0);
    put("O2", std::string("S"));
    codeRow(3, 1000001.0);
    put("O3", std::string("N"));
    import();
    ASSERT_EQ(listCodes(), (std::vector<long long>{5000001, 5000001}));
    EXPECT_EQ(list.text(0, Field::Tabela), "S");
    EXPECT_EQ(list.text(1, Field::Tabela), "N");
}

}  // namespace
}  // namespace valtriq::test
