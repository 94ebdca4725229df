#pragma once
// A plausible calculation record of a code: purchase values, taxes, output cost and margin,
// as a buyer at the main store would have saved it.

#include "schema/demo/Catalog.h"
#include "schema/demo/PriceLadder.h"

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

// `costShare` steers the purchase value so that the output cost lands near that share of
// the cash price.
CalcRecord calculate(const DemoProduct& product, const SixPrices& prices, double costShare);

}  // namespace valtriq::demo
