// The batch list: values stored in the field's type and width, nulls read as 0 or empty,
// rows appended, inserted and deleted, floats shown with two decimals.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "batch/list/BatchList.h"
#include "model/Errors.h"

namespace valtriq::batch {
namespace {

// Repeats whole pieces, so times counts characters even where one takes several bytes, as Ç does
// in UTF-8.
std::string repeat(std::string_view piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

TEST(BatchList, TextsAreCutToTheFieldWidthInCharacters) {
    struct Case {
        Field field;
        std::string stored, kept;
    };
    // Widths count characters, not bytes: Produto keeps 60, so the 14 characters of "PNEU 90/90-18
    // " leave room for 46 of the 50 that follow, and Flag1 keeps three euro signs although they
    // fill nine bytes. A cut falls between characters: ABC is one wide and keeps both bytes of Ç.
    const Case cases[] = {
        {Field::Produto, repeat("Ç", 61), repeat("Ç", 60)},
        {Field::Produto, repeat("Ç", 60), repeat("Ç", 60)},
        {Field::Produto, "PNEU 90/90-18 " + repeat("a", 50), "PNEU 90/90-18 " + repeat("a", 46)},
        {Field::Calculado, "NÃO", "NÃO"},  // 3 characters in 4 bytes
        {Field::Calculado, "SIMM", "SIM"},
        {Field::ABC, "Ação", "A"},
        {Field::ABC, "Ça", "Ç"},
        {Field::Quantidade, "1234567", "123456"},
        {Field::Obs, repeat("é", 151), repeat("é", 150)},
        {Field::Empresa, "", ""},
        {Field::Flag1, "€€€€", "€€€"},
    };
    BatchList list;
    list.append();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(spec(c.field).name) + " " + c.stored);
        list.set(0, c.field, c.stored);
        EXPECT_EQ(list.text(0, c.field), c.kept);
    }
}

TEST(BatchList, NullsReadAsZeroOrEmpty) {
    BatchList list;
    list.append();
    for (const FieldSpec& f : listFields()) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(list.isNull(0, f.field));
        EXPECT_EQ(list.integer(0, f.field), 0);
        EXPECT_EQ(list.number(0, f.field), 0.0);
        EXPECT_EQ(list.text(0, f.field), "");
        EXPECT_EQ(list.displayText(0, f.field), "");
    }
    // A stored zero is a value, not a null: integer and number read 0 from both, and isNull or the
    // display, "0,00" against an empty text, tells them apart.
    list.set(0, Field::Preco1, 0.0);
    EXPECT_FALSE(list.isNull(0, Field::Preco1));
    EXPECT_EQ(list.displayText(0, Field::Preco1), "0,00");
    list.setNull(0, Field::Preco1);
    EXPECT_TRUE(list.isNull(0, Field::Preco1));
}

TEST(BatchList, ValuesAreStoredInTheFieldsType) {
    struct Case {
        Field field;
        ListValue given, stored;
    };
    // The result follows the field, not the type given. Halves go to the even neighbour, so 12.5
    // gives 12 and 13.5 gives 14. An empty text becomes null in a number field, and spaces around
    // a number are ignored. In a text field a number is first written out with a decimal comma and
    // then cut: 1234567.0 becomes "1234567" and keeps "123456".
    const Case cases[] = {
        {Field::Codigo, 1010011LL, 1010011LL},
        {Field::Perc, 12.5, 12LL},  // halves to even
        {Field::Perc, 13.5, 14LL},
        {Field::Perc, -0.5, 0LL},
        {Field::Origem, std::string(" 2 "), 2LL},
        {Field::Flag6, std::string(""), std::monostate{}},
        {Field::Preco1, 3LL, 3.0},
        {Field::Preco1, std::string("12,5"), 12.5},
        {Field::NovoPreco2, std::string(""), std::monostate{}},
        {Field::Flag1, 12LL, std::string("12")},
        {Field::Obs, 12.5, std::string("12,5")},
        {Field::Quantidade, 1234567.0, std::string("123456")},
        {Field::Lucro, std::monostate{}, std::monostate{}},
    };
    BatchList list;
    list.append();
    for (const Case& c : cases) {
        SCOPED_TRACE(spec(c.field).name);
        list.set(0, c.field, c.given);
        // Comparing whole ListValues checks the held type as well as the value: 3.0 and 3LL would
        // differ.
        EXPECT_EQ(list.value(0, c.field), c.stored);
    }
}

TEST(BatchList, AValueThatDoesNotConvertLeavesTheFieldAsItWas) {
    BatchList list;
    list.append();
    list.set(0, Field::Codigo, 1010011LL);
    list.set(0, Field::Preco1, 10.0);
    list.set(0, Field::Produto, std::string("PNEU"));
    // Codigo holds at most 2147483647, so 3000000000 and 1e12 are out of range, and it takes no
    // text with a decimal part. The last literal is split in two because the compiler would
    // otherwise read the A as another digit of the hexadecimal escape.
    const std::pair<Field, ListValue> wrong[] = {
        {Field::Preco1, std::string("12.5")},  // a full stop in a comma locale
        {Field::Preco1, std::numeric_limits<double>::quiet_NaN()},
        {Field::Preco1, std::numeric_limits<double>::infinity()},
        {Field::Codigo, 3000000000LL},  // a 32-bit field
        {Field::Codigo, 1e12},
        {Field::Codigo, std::string("abc")},
        {Field::Codigo, std::string("12,5")},
        {Field::Produto, std::string("PE\xC7"
                                     "A")},  // Windows-1252 bytes, not UTF-8
    };
    for (const auto& [field, value] : wrong) {
        SCOPED_TRACE(spec(field).name);
        EXPECT_THROW(list.set(0, field, value), ConvertError);
    }
    // The values from before the loop must survive every refused set: conversion has to succeed
    // before the field is touched.
    EXPECT_EQ(list.integer(0, Field::Codigo), 1010011);
    EXPECT_EQ(list.number(0, Field::Preco1), 10.0);
    EXPECT_EQ(list.text(0, Field::Produto), "PNEU");
}

TEST(BatchList, ReadsConvertAsTheFieldsDo) {
    BatchList list;
    list.append();
    list.set(0, Field::Preco2, 2.5);
    list.set(0, Field::Quantidade, std::string("12"));
    list.set(0, Field::ABC, std::string("B"));
    EXPECT_EQ(list.integer(0, Field::Preco2), 2);  // halves to even
    // text writes only the decimals the value has, unlike displayText, which would give "2,50".
    EXPECT_EQ(list.text(0, Field::Preco2), "2,5");
    EXPECT_EQ(list.integer(0, Field::Quantidade), 12);
    EXPECT_EQ(list.number(0, Field::Quantidade), 12.0);
    EXPECT_THROW(list.integer(0, Field::ABC), ConvertError);
}

TEST(BatchList, FloatsShowWithTwoDecimals) {
    // Halves go up as the decimal is written: 2.675 lies slightly below that in binary and still
    // shows 2,68. A value that rounds to zero loses its minus sign, and there is no thousands
    // separator.
    const std::pair<double, const char*> cases[] = {
        {12.5, "12,50"}, {0.005, "0,01"},    {2.675, "2,68"},
        {-3.1, "-3,10"}, {-0.001, "0,00"},   {1234567.891, "1234567,89"},
        {0, "0,00"},     {99.995, "100,00"},
    };
    BatchList list;
    list.append();
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        list.set(0, Field::NovoPreco1, value);
        EXPECT_EQ(list.displayText(0, Field::NovoPreco1), text);
    }
    list.set(0, Field::Codigo, 1010011LL);
    EXPECT_EQ(list.displayText(0, Field::Codigo), "1010011");
    list.set(0, Field::Obs, std::string("-"));
    EXPECT_EQ(list.displayText(0, Field::Obs), "-");
}

TEST(BatchList, RowsAreAppendedInsertedAndDeleted) {
    BatchList list;
    const auto codes = [&] {
        std::vector<long long> c;
        for (std::size_t r = 0; r < list.size(); ++r) c.push_back(list.integer(r, Field::Codigo));
        return c;
    };
    for (long long code : {1, 2, 3}) list.set(list.append(), Field::Codigo, code);
    // insert puts a null row before the given one and moves the rest down, so codes 1, 2, 3 become
    // 1, null, 2, 3 until row 1 gets its 9.
    list.insert(1);
    list.set(1, Field::Codigo, 9LL);
    EXPECT_EQ(codes(), (std::vector<long long>{1, 9, 2, 3}));
    list.remove(0);
    EXPECT_EQ(codes(), (std::vector<long long>{9, 2, 3}));
    // size() is a legal place to insert and adds at the end; the new row's null code shows up as 0
    // in codes().
    list.insert(list.size());
    EXPECT_EQ(codes(), (std::vector<long long>{9, 2, 3, 0}));
    EXPECT_TRUE(list.isNull(3, Field::Codigo));
    // With four rows, 3 is the last index to remove or read, while insert also accepts 4.
    EXPECT_THROW(list.remove(4), std::out_of_range);
    EXPECT_THROW(list.insert(5), std::out_of_range);
    EXPECT_THROW(list.value(4, Field::Codigo), std::out_of_range);
    list.clear();
    EXPECT_TRUE(list.empty());

    BatchList::Row row;
    row[index(Field::Produto)] = repeat("x", 70);
    row[index(Field::Perc)] = 2.5;
    list.append(row);
    EXPECT_EQ(list.text(0, Field::Produto), repeat("x", 60));
    EXPECT_EQ(list.value(0, Field::Perc), ListValue(2LL));
    row[index(Field::Codigo)] = std::string("x");
    EXPECT_THROW(list.append(row), ConvertError);
    // The refused row must not stay behind half filled, so the size is still 1.
    EXPECT_EQ(list.size(), 1u);
}

// Each field's values are kept apart from the others' and made only when the field first
// holds one: a field given a value after rows were added, inserted and deleted still finds
// each value in its row.
TEST(BatchList, ValuesStayInTheirRowsWhateverFieldsCameFirst) {
    BatchList list;
    for (long long code : {1, 2, 3}) list.set(list.append(), Field::Codigo, code);
    // Row 2 is code 3 here. The insert below moves it to row 3, removing code 2 brings it back to
    // row 2, and the insert at the top moves it to row 3 again, where TERCEIRO and the empty Obs
    // are expected.
    list.set(2, Field::Produto, std::string("TERCEIRO"));
    list.insert(1);
    list.set(1, Field::Preco1, 9.5);
    list.set(3, Field::Obs, std::string(""));
    list.set(0, Field::Flag6, 0LL);
    list.remove(2);  // the row of code 2
    list.insert(0);
    list.set(0, Field::Lucro, 1.25);

    struct Expected {
        ListValue codigo, produto, preco1, obs, flag6, lucro;
    };
    const std::monostate null;
    const Expected rows[] = {
        {null, null, null, null, null, 1.25},
        {1LL, null, null, null, 0LL, null},
        {null, null, 9.5, null, null, null},
        {3LL, std::string("TERCEIRO"), null, std::string(""), null, null},
    };
    ASSERT_EQ(list.size(), std::size(rows));
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(list.value(r, Field::Codigo), rows[r].codigo);
        EXPECT_EQ(list.value(r, Field::Produto), rows[r].produto);
        EXPECT_EQ(list.value(r, Field::Preco1), rows[r].preco1);
        EXPECT_EQ(list.value(r, Field::Obs), rows[r].obs);
        EXPECT_EQ(list.value(r, Field::Flag6), rows[r].flag6);
        EXPECT_EQ(list.value(r, Field::Lucro), rows[r].lucro);
        EXPECT_TRUE(list.isNull(r, Field::Preco2));
    }

    // The same values, given whole rows at a time, make an equal list; a field set back to
    // null is null like one never set.
    BatchList same;
    for (std::size_t r = 0; r < list.size(); ++r) same.append(list.row(r));
    EXPECT_EQ(same, list);
    // Now same has held a value in Preco2 and list has not; after setNull that difference must not
    // count in the comparison.
    same.set(0, Field::Preco2, 7.0);
    EXPECT_NE(same, list);
    same.setNull(0, Field::Preco2);
    EXPECT_EQ(same, list);
    same.set(0, Field::Obs, std::string(""));
    EXPECT_NE(same, list) << "an empty text is not a null";
}

TEST(BatchList, AListMovedFromIsEmptyAndTakesRowsAgain) {
    BatchList list;
    list.set(list.append(), Field::Produto, std::string("PNEU"));
    list.set(0, Field::Preco1, 1.0);
    // BatchList promises more than the usual unspecified state after a move: no rows, and ready
    // for use.
    BatchList taken = std::move(list);
    EXPECT_EQ(taken.text(0, Field::Produto), "PNEU");
    EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move): it is left empty
    list.set(list.append(), Field::Obs, std::string("-"));
    EXPECT_EQ(list.text(0, Field::Obs), "-");
    // The new row reuses index 0, so values of the moved row would show up here if any field had
    // kept them.
    EXPECT_TRUE(list.isNull(0, Field::Produto));
    EXPECT_TRUE(list.isNull(0, Field::Preco1));
    list = std::move(taken);
    EXPECT_EQ(list.text(0, Field::Produto), "PNEU");
    EXPECT_TRUE(taken.empty());  // NOLINT(bugprone-use-after-move)
}

TEST(BatchList, FieldsAreFoundByNameWithoutRegardToCase) {
    BatchList list;
    list.append();
    list.set(0, "novopreco2", 8.8);
    EXPECT_EQ(list.number(0, Field::NovoPreco2), 8.8);
    EXPECT_EQ(list.number(0, "NOVOPRECO2"), 8.8);
    EXPECT_EQ(list.text(0, "NovoPreco2"), "8,8");
    EXPECT_EQ(fieldNamed("regraprecocalculo"), Field::RegraPrecoCalculo);
    EXPECT_FALSE(findField("Desconto"));
    EXPECT_THROW(list.set(0, "Desconto", 1LL), std::invalid_argument);
    // These helpers count from 1, so flag(7) is past the last of six.
    EXPECT_EQ(novoPreco(6), Field::NovoPreco6);
    EXPECT_EQ(preco(1), Field::Preco1);
    EXPECT_EQ(flag(6), Field::Flag6);
    EXPECT_EQ(compras(3), Field::Compras3);
    EXPECT_THROW(flag(7), std::invalid_argument);
}

TEST(BatchList, TheGridShowsItsColumnsWhereTheVisibilityRulesCountThem) {
    // Positions the column rules of the list window name.
    const std::pair<std::size_t, Field> at[] = {
        {0, Field::Codigo},      {1, Field::CodRef},      {2, Field::Produto},
        {3, Field::Empresa},     {4, Field::Perc},        {5, Field::CustoSaida},
        {6, Field::Lucro},       {7, Field::Origem},      {8, Field::Flag1},
        {13, Field::Flag6},      {14, Field::ABC},        {15, Field::Calculado},
        {16, Field::Tabela},     {17, Field::Preco1},     {22, Field::Preco6},
        {23, Field::NovoPreco1}, {28, Field::NovoPreco6}, {29, Field::Quantidade},
        {30, Field::Compras1},   {32, Field::Compras3},   {33, Field::Obs},
    };
    const auto grid = gridColumns();
    ASSERT_EQ(grid.size(), 34u);
    for (const auto& [position, field] : at) {
        SCOPED_TRACE(position);
        EXPECT_EQ(grid[position], field);
        // gridColumns and gridPosition state the same order in two directions and must agree; code
        // that picks a cell by gridPosition, as the batch button test does, depends on it.
        EXPECT_EQ(spec(field).gridPosition, static_cast<int>(position));
    }
    std::vector<std::string_view> readOnly, titled;
    for (Field f : grid)
        if (spec(f).readOnly) readOnly.push_back(spec(f).name);
    EXPECT_EQ(readOnly, (std::vector<std::string_view>{"Codigo", "Produto", "Perc", "CustoSaida",
                                                       "Lucro", "Calculado"}));
    EXPECT_EQ(spec(Field::CustoSaida).title, "Custo");
    EXPECT_EQ(spec(Field::Calculado).title, "Gravado");
    EXPECT_EQ(spec(Field::Quantidade).title, "Qtd.");
    EXPECT_EQ(spec(Field::Compras2).title, "Compras 2");
    // -1 is no column, so gridPosition needs a check before it serves as an index.
    EXPECT_EQ(spec(Field::Valor).gridPosition, -1);
}

}  // namespace
}  // namespace valtriq::batch
