/*
 * Holds the SQL texts as compile-time constants and runs nothing itself. Each takes the product
 * code as a bound parameter, though some match it against the row's own code and others against
 * the reference code.
 */
#pragma once
// The statements a product load and its footer run, as they run them: the load and the
// benchmarks that run the same statements bare share them.

namespace valtriq::product::sql {

inline constexpr const char* kLastCalculationUserSql =
    "select first 1 usuario, data_hora from log_calculo where codigo = :codigo "
    "order by data_hora desc";

inline constexpr const char* kLastCalculationSql = "Select * From Calculo Where Codigo = :Codigo";

inline constexpr const char* kVarensPricesSql =
    "Select p.Varens1, p.Varens2, p.Varens3, p.Varens4, p.Varens5, p.Varens6, c.Lucro "
    "From Produtos p inner join Calculo c on (c.Codigo = p.Codigo) "
    "Where p.Codigo = :Codigo";

inline constexpr const char* kStripSql =
    "Select Codigo, Varens1, Varens2, Varens3, Varens4, Quant1, Quant2, Quant3, Quant4, "
    "Estoque_Atual From Produtos Where Codigo_Referencia = :Codigo";

inline constexpr const char* kInPromoTableSql =
    "Select Codigo From Tabela Where (Promocao in ('50000','60000','70000','80000','90000')) "
    "and (Codigo = :Codigo)";

// Sums one year of sales, with one row per date, product code, age in days, order type and payment
// type. The grouping goes by column position, so moving or adding a column among the first five
// changes the groups. Profit is quantity times price less cost: 2 units sold at 10 with a cost of
// 7 give 6.
inline constexpr const char* kSalesSql =
    " select m.data, p.codigo, current_date - m.data as dias, m.tipo_pedido as tipo, "
    "p.tipo_pagamento as pag, sum(p.quantidade) as quant, "
    "sum(p.quantidade * p.valor_unitario) as vendas, "
    "sum(p.quantidade * (p.valor_unitario - p.custo)) as lucro "
    "from pedidos_mestre m inner join pedidos_produtos p on (p.cod_pedido = m.pedido) "
    "where (m.data >= current_date - 366) and (p.codigo_referencia = :Codigo) "
    "group by 1,2,3,4,5 ";

// The entry must match on product, date and quantity. A summary row without such an entry gives no
// row at all.
inline constexpr const char* kArrivalSql =
    "select er.data, er.quantidade as quant, e.obs, e.fornecedor, er.estoque_anterior "
    "from entradaresumo er inner join entradas e on (e.codpro = er.id) "
    "where (er.id = :codigo) and (e.data = er.data) and (e.quant = er.quantidade) ";

// Newest first by id, not by date.
inline constexpr const char* kEntriesSql =
    "select first 3 e.data, e.quant, e.fornecedor from entradas e where e.codpro = :codigo "
    "and ((e.obs like 'LAN%' and e.quant > 0 and e.obs not like 'BALAN%O' and "
    "e.cod_fornecedor is not null) or (e.obs = 'MONTAGEM - ENTRADA')) order by id desc ";

}  // namespace valtriq::product::sql
