#pragma once
// The calculation record of a code: the columns of table Calculo that the demo fills. The
// purchase (invoice, order and the rates on them) is what the buyer typed; everything else
// is what the workbench's own calculation made of it (tools/valtriq-demo-data runs it).

#include "schema/demo/Catalog.h"

namespace valtriq::demo {

struct CalcRecord {
    double notaFiscal, pedido;
    double ipi, vlrIpi;
    double substituicao, vlrFinanceiro;
    double frete, vlrFrete;
    double icmEntrada, vlrIcme;
    double pis, vlrPis, cofins, vlrCofins;
    double valorFabrica;
    int cat;
    double icmSaida, vlrIcms;
    double pisSaida, cofinsSaida;  // amounts of the sale PIS and COFINS
    double ipiSaida, vlrIpiSaida;
    double despesa;
    double custoSaida, custoFilial, lucro;
};

// The last purchase of a product as its invoice states it, for an order worth `pedido`
// (invoiced at the same value): the rates only, every amount and result still 0.
CalcRecord purchaseOf(const DemoProduct& product, double pedido);

}  // namespace valtriq::demo
