#pragma once
// The fields of the batch list, in the order of the list and of a saved list file, with what
// the grid shows of them. One table drives the list, the grid's columns and the list file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace valtriq::batch {

enum class FieldType { Integer, Float, Text };

// Every list field, in list order.
enum class Field : std::uint8_t {
    Codigo,
    CodRef,
    Produto,
    Valor,
    Perc,
    NovoPreco1,
    NovoPreco2,
    NovoPreco3,
    NovoPreco4,
    NovoPreco5,
    NovoPreco6,
    Lucro,
    Empresa,
    CustoSaida,
    CustoFilial,
    ValorFabrica,
    Preco1,
    Preco2,
    Preco3,
    Preco4,
    Preco5,
    Preco6,
    Custo50,
    Custo60,
    Custo70,
    Custo80,
    Custo90,
    Calculado,
    Flag1,
    Flag2,
    Flag3,
    Flag4,
    Flag5,
    Flag6,
    ABC,
    Tabela,
    Quantidade,
    RegraPrecoCalculo,
    Origem,
    Compras1,
    Compras2,
    Compras3,
    Obs,
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::Obs) + 1;
// Columns of the grid; positions count from 0.
inline constexpr std::size_t kGridColumnCount = 34;

struct FieldSpec {
    Field field;
    std::string_view name;
    FieldType type;
    int width;               // characters of a text field; 0 for numbers
    std::string_view title;  // the label the grid and messages show
    bool readOnly;           // the grid does not let the user edit it
    int gridPosition;        // -1 when the grid does not show it
};

constexpr std::size_t index(Field f) {
    return static_cast<std::size_t>(f);
}

std::span<const FieldSpec> listFields();
const FieldSpec& spec(Field f);
// Field names match without regard to case, as the list's own lookups do.
std::optional<Field> findField(std::string_view name);
// Like findField, but an unknown name is a programming error (std::invalid_argument).
Field fieldNamed(std::string_view name);
// The grid's columns left to right.
std::span<const Field> gridColumns();

// The numbered fields, n from 1 to 6 (prices, flags) or 1 to 3 (purchase notes).
Field novoPreco(int n);
Field preco(int n);
Field flag(int n);
Field compras(int n);

}  // namespace valtriq::batch
