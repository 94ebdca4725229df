#include "bench/support/LoadStatements.h"

#include "product/ReadProduct.h"

namespace valtriq::bench {

namespace {

const char* const kLastCalculationUser =
    "select first 1 usuario, data_hora from log_calculo where codigo = :codigo "
    "order by data_hora desc";
const char* const kVarensPrices =
    "Select p.Varens1, p.Varens2, p.Varens3, p.Varens4, p.Varens5, p.Varens6, c.Lucro "
    "From Produtos p inner join Calculo c on (c.Codigo = p.Codigo) "
    "Where p.Codigo = :Codigo";
const char* const kCalculation = "Select * From Calculo Where Codigo = :Codigo";
const char* const kStrip =
    "Select Codigo, Varens1, Varens2, Varens3, Varens4, Quant1, Quant2, Quant3, Quant4, "
    "Estoque_Atual From Produtos Where Codigo_Referencia = :Codigo";
const char* const kInPromoTable =
    "Select Codigo From Tabela Where (Promocao in ('50000','60000','70000','80000','90000')) "
    "and (Codigo = :Codigo)";
const char* const kSales =
    " select m.data, p.codigo, current_date - m.data as dias, m.tipo_pedido as tipo, "
    "p.tipo_pagamento as pag, sum(p.quantidade) as quant, "
    "sum(p.quantidade * p.valor_unitario) as vendas, "
    "sum(p.quantidade * (p.valor_unitario - p.custo)) as lucro "
    "from pedidos_mestre m inner join pedidos_produtos p on (p.cod_pedido = m.pedido) "
    "where (m.data >= current_date - 366) and (p.codigo_referencia = :Codigo) "
    "group by 1,2,3,4,5 ";
const char* const kArrival =
    "select er.data, er.quantidade as quant, e.obs, e.fornecedor, er.estoque_anterior "
    "from entradaresumo er inner join entradas e on (e.codpro = er.id) "
    "where (er.id = :codigo) and (e.data = er.data) and (e.quant = er.quantidade) ";
const char* const kEntries =
    "select first 3 e.data, e.quant, e.fornecedor from entradas e where e.codpro = :codigo "
    "and ((e.obs like 'LAN%' and e.quant > 0 and e.obs not like 'BALAN%O' and "
    "e.cod_fornecedor is not null) or (e.obs = 'MONTAGEM - ENTRADA')) order by id desc ";

}  // namespace

void bareLoad(BareDatabase& store, BareDatabase& varens, long long code, bool footer) {
    store.begin();
    store.rows(kLastCalculationUser, {{"codigo", code}});
    if (&varens != &store) varens.begin();
    varens.rows(kVarensPrices, {{"Codigo", code}});
    if (&varens != &store) varens.commit();
    const auto product = store.rows(product::kProductQuery, {{"Codigo", code}});
    const long long reference = product.at(0)["Codigo_Referencia"].asInteger();
    store.rows(kCalculation, {{"Codigo", reference}});
    if (footer) {
        store.rows(kSales, {{"Codigo", reference}});
        bareArrivals(store, reference);
    }
    for (const auto& row : store.rows(kStrip, {{"Codigo", reference}})) {
        const long long codigo = row["Codigo"].asInteger();
        if (codigo >= 5000000) store.rows(kInPromoTable, {{"Codigo", codigo}});
    }
    store.commit();
}

void bareSales(BareDatabase& store, long long reference) {
    store.rows(kSales, {{"Codigo", reference}});
}

void bareArrivals(BareDatabase& store, long long reference) {
    store.rows(kArrival, {{"codigo", reference}});
    store.rows(kEntries, {{"codigo", reference}});
}

}  // namespace valtriq::bench
