/*
 * Describes the list's fields in one constant table and derives the grid's column order from it
 * during compilation. The same pass checks that the table follows the order of Field and that the
 * grid positions fill 0 to 33 without gaps or repeats, so a wrong edit stops the build. At run
 * time spec indexes the table directly, findField scans it by name, and fieldNamed turns a miss
 * into an exception. The numbered fields are reached by counting on from the first of their group.
 */
#include "batch/list/ListFields.h"

#include <array>
#include <stdexcept>
#include <string>

namespace valtriq::batch {

namespace {

using enum FieldType;
// Values for the readOnly column of the table below.
constexpr bool RO = true;
constexpr bool RW = false;

// clang-format off
constexpr std::array<FieldSpec, kFieldCount> kFields{{
    {Field::Codigo,            "Codigo",            Integer, 0,   "Código",     RO, 0},
    {Field::CodRef,            "CodRef",            Integer, 0,   "Cod Ref",    RW, 1},
    {Field::Produto,           "Produto",           Text,    60,  "Produto",    RO, 2},
    {Field::Valor,             "Valor",             Float,   0,   "Valor Base", RW, -1},
    {Field::Perc,              "Perc",              Integer, 0,   "Perc",       RO, 4},
    {Field::NovoPreco1,        "NovoPreco1",        Float,   0,   "NovoPreco1", RW, 23},
    {Field::NovoPreco2,        "NovoPreco2",        Float,   0,   "NovoPreco2", RW, 24},
    {Field::NovoPreco3,        "NovoPreco3",        Float,   0,   "NovoPreco3", RW, 25},
    {Field::NovoPreco4,        "NovoPreco4",        Float,   0,   "NovoPreco4", RW, 26},
    {Field::NovoPreco5,        "NovoPreco5",        Float,   0,   "NovoPreco5", RW, 27},
    {Field::NovoPreco6,        "NovoPreco6",        Float,   0,   "NovoPreco6", RW, 28},
    {Field::Lucro,             "Lucro",             Float,   0,   "Lucro",      RO, 6},
    {Field::Empresa,           "Empresa",           Text,    60,  "Empresa",    RW, 3},
    {Field::CustoSaida,        "CustoSaida",        Float,   0,   "Custo",      RO, 5},
    {Field::CustoFilial,       "CustoFilial",       Float,   0,   "CustoFilial",  RW, -1},
    {Field::ValorFabrica,      "ValorFabrica",      Float,   0,   "ValorFabrica", RW, -1},
    {Field::Preco1,            "Preco1",            Float,   0,   "Preco1",     RW, 17},
    {Field::Preco2,            "Preco2",            Float,   0,   "Preco2",     RW, 18},
    {Field::Preco3,            "Preco3",            Float,   0,   "Preco3",     RW, 19},
    {Field::Preco4,            "Preco4",            Float,   0,   "Preco4",     RW, 20},
    {Field::Preco5,            "Preco5",            Float,   0,   "Preco5",     RW, 21},
    {Field::Preco6,            "Preco6",            Float,   0,   "Preco6",     RW, 22},
    {Field::Custo50,           "Custo50",           Float,   0,   "Custo50",    RW, -1},
    {Field::Custo60,           "Custo60",           Float,   0,   "Custo60",    RW, -1},
    {Field::Custo70,           "Custo70",           Float,   0,   "Custo70",    RW, -1},
    {Field::Custo80,           "Custo80",           Float,   0,   "Custo80",    RW, -1},
    {Field::Custo90,           "Custo90",           Float,   0,   "Custo90",    RW, -1},
    {Field::Calculado,         "Calculado",         Text,    3,   "Gravado",    RO, 15},
    {Field::Flag1,             "Flag1",             Text,    3,   "Flag 1",     RW, 8},
    {Field::Flag2,             "Flag2",             Text,    3,   "Flag 2",     RW, 9},
    {Field::Flag3,             "Flag3",             Text,    3,   "Flag 3",     RW, 10},
    {Field::Flag4,             "Flag4",             Text,    3,   "Flag 4",     RW, 11},
    {Field::Flag5,             "Flag5",             Text,    3,   "Flag 5",     RW, 12},
    {Field::Flag6,             "Flag6",             Integer, 0,   "Flag 6",     RW, 13},
    {Field::ABC,               "ABC",               Text,    1,   "ABC",        RW, 14},
    {Field::Tabela,            "Tabela",            Text,    1,   "Tabela",     RW, 16},
    {Field::Quantidade,        "Quantidade",        Text,    6,   "Qtd.",       RW, 29},
    {Field::RegraPrecoCalculo, "RegraPrecoCalculo", Integer, 0,   "RegraPrecoCalculo", RW, -1},
    {Field::Origem,            "Origem",            Integer, 0,   "Origem",     RW, 7},
    {Field::Compras1,          "Compras1",          Text,    3,   "Compras 1",  RW, 30},
    {Field::Compras2,          "Compras2",          Text,    3,   "Compras 2",  RW, 31},
    {Field::Compras3,          "Compras3",          Text,    3,   "Compras 3",  RW, 32},
    {Field::Obs,               "Obs",               Text,    150, "Obs",        RW, 33},
}};
// clang-format on

constexpr bool tableInFieldOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (index(kFields[i].field) != i) return false;
    return true;
}
// spec finds a row by the field's number alone, so a row out of place would give another field's
// type and width. A new field needs its enumerator and its row at the same place; a row left out
// at the end fails too, since the empty entry reads as Codigo.
static_assert(tableInFieldOrder(), "the field table must follow the order of Field");

// Turns the table round, from field to position into position to field: NovoPreco1 has position 23
// and lands in grid[23], while Valor with -1 is left out.
constexpr std::array<Field, kGridColumnCount> makeGrid() {
    std::array<Field, kGridColumnCount> grid{};
    std::array<bool, kGridColumnCount> taken{};
    for (const FieldSpec& f : kFields) {
        // Dropped before the cast, which would turn -1 into a huge number and fail the range test.
        if (f.gridPosition < 0) continue;
        const auto p = static_cast<std::size_t>(f.gridPosition);
        // Reaching a throw while a constant is computed is a compile error, so this ends the build
        // and not the program. The range is tested first because it guards taken[p].
        if (p >= kGridColumnCount || taken[p]) throw "grid positions must be distinct";
        taken[p] = true;
        grid[p] = f.field;
    }
    // Finds the gaps. Taking a field off the grid means moving the later positions down and
    // lowering kGridColumnCount.
    for (bool t : taken)
        if (!t) throw "every grid position must be taken";
    return grid;
}
// Being constexpr forces makeGrid to run in the compiler, and its checks with it.
constexpr std::array<Field, kGridColumnCount> kGrid = makeGrid();

// Folds only the letters a to z and compares other bytes as they are: "codref" matches "CodRef",
// but "Código" does not match "Codigo". The equal sizes, tested first, keep b[i] in range.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

Field numbered(Field first, int n, int count) {
    // Tested before the subtraction below, where n = 0 would wrap round to a huge offset.
    if (n < 1 || n > count)
        throw std::invalid_argument("field number out of range: " + std::to_string(n));
    // The fields of a group must stay next to each other in Field. For novoPreco(3), NovoPreco1 is
    // number 5, and 5 + 2 = 7 is NovoPreco3.
    return static_cast<Field>(index(first) + static_cast<std::size_t>(n - 1));
}

}  // namespace

std::span<const FieldSpec> listFields() {
    return kFields;
}

// Takes constant time and refers into the constant table, so the reference stays good for the
// whole run. The field must be one of the enumerators, as its number is used directly as the
// index.
const FieldSpec& spec(Field f) {
    return kFields[index(f)];
}

// Matches the name and not the title: "Valor" is found, "Valor Base" is not.
std::optional<Field> findField(std::string_view name) {
    for (const FieldSpec& f : kFields)
        if (sameName(f.name, name)) return f.field;
    return std::nullopt;
}

Field fieldNamed(std::string_view name) {
    if (auto f = findField(name)) return *f;
    throw std::invalid_argument("no list field named " + std::string(name));
}

// The place in the span is the grid column: column 3 is Empresa, though it is field 12 of the
// list.
std::span<const Field> gridColumns() {
    return kGrid;
}

Field novoPreco(int n) {
    return numbered(Field::NovoPreco1, n, 6);
}
Field preco(int n) {
    return numbered(Field::Preco1, n, 6);
}
// The group mixes types: flag(1) to flag(5) are text fields, flag(6) is an integer. Code that
// loops over them must ask spec for the type before it puts a value.
Field flag(int n) {
    return numbered(Field::Flag1, n, 6);
}
// The limit of 3 matters, as the next field after Compras3 is Obs.
Field compras(int n) {
    return numbered(Field::Compras1, n, 3);
}

}  // namespace valtriq::batch
