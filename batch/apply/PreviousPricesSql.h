#pragma once
// What keeping a product's previous prices reads and writes: the statements and the columns
// copied from one to the other. The writer and the benchmark that runs the same statements
// bare share them.

namespace valtriq::batch::previous_prices {

// The code's row, or its family's rows, read in code order: the head, then one filter, then
// the tail.
inline constexpr const char* kReadHead =
    " select codigo_referencia, codigo, tabela, varens1, varens2, \n"
    "varens3, varens4, varens5, varens6, estoque_atual,\n"
    "custo_saida, custo_filial, preco_fabrica\n"
    " from produtos \n";
inline constexpr const char* kOneCode = " where codigo = :codigo\n";
inline constexpr const char* kFamily = " where codigo_referencia = :codigo\n";
inline constexpr const char* kReadTail = " order by codigo ";

inline constexpr const char* kWriteSql =
    "Update or insert into preco_anterior (Data, produto, codigo_promocional, tabela, "
    "promocao_n, preco1, preco2, preco3, preco4, preco5, preco6, custo_saida, custo_filial, "
    "preco_fabrica, estoque) Values (:Data, :produto, :cod_prom, :tabela, 0, :preco1, "
    ":preco2, :preco3, :preco4, :preco5, :preco6, :custo_saida, :custo_filial, "
    ":preco_fabrica, :estoque) Matching (codigo_promocional)";

// The columns copied, each read under its own name and bound to its parameter.
struct Copied {
    const char* column;
    const char* param;
};
inline constexpr Copied kCopied[] = {
    {"codigo_referencia", "produto"},
    {"codigo", "cod_prom"},
    {"tabela", "tabela"},
    {"varens1", "preco1"},
    {"varens2", "preco2"},
    {"varens3", "preco3"},
    {"varens4", "preco4"},
    {"varens5", "preco5"},
    {"varens6", "preco6"},
    {"custo_saida", "custo_saida"},
    {"custo_filial", "custo_filial"},
    {"preco_fabrica", "preco_fabrica"},
    {"estoque_atual", "estoque"},
};

}  // namespace valtriq::batch::previous_prices
