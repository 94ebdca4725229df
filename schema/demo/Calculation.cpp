#include "schema/demo/Calculation.h"

#include <algorithm>
#include <string_view>

#include "schema/demo/Sql.h"

namespace valtriq::demo {

CalcRecord calculate(const DemoProduct& product, const SixPrices& prices, double costShare) {
    const double cash = prices.p[0];
    const bool withSt = std::string_view(product.cstIcms) == "60";
    const bool monophase = std::string_view(product.cstPis) == "04";
    const std::string_view nome = product.nome;
    const bool tyreOrOil = nome.starts_with("PNEU") || nome.starts_with("CAMARA") ||
                           nome.find("OLEO") != nome.npos || nome.find("GRAXA") != nome.npos;
    CalcRecord r{};
    r.pedido = round2(std::max(cash * (costShare - 0.30), cash * 0.25));
    r.notaFiscal = r.pedido;
    r.ipi = product.origem == 1 ? 10 : 0;
    r.vlrIpi = r.notaFiscal * r.ipi / 100;
    r.substituicao = withSt ? 8.5 : 0;
    r.vlrFinanceiro = r.notaFiscal * r.substituicao / 100;
    r.frete = 2.5;
    r.vlrFrete = r.frete / 100 * (r.pedido + r.vlrFinanceiro + r.vlrIpi);
    r.icmEntrada = withSt ? 0 : (product.origem == 1 ? 4 : 12);
    r.vlrIcme = r.icmEntrada / 100 * (r.notaFiscal + r.vlrIpi);
    const double base = r.notaFiscal + r.vlrIpi + r.vlrFinanceiro;
    r.pis = monophase ? 0 : 1.65;
    r.cofins = monophase ? 0 : 7.6;
    r.vlrPis = r.pis / 100 * base;
    r.vlrCofins = base * r.cofins / 100;
    r.valorFabrica = r.pedido + r.vlrIpi + r.vlrIcme + r.vlrFinanceiro + r.vlrFrete;
    r.cat = 100;
    r.icmSaida = withSt ? 0 : (std::string_view(product.filo) == "M" ? 10 : 7.1);
    r.vlrIcms = r.icmSaida > 0 ? cash / 100 * r.icmSaida - r.vlrIcme : 0;
    const double pisRate = monophase ? 0 : 0.65;
    const double cofinsRate = monophase ? 0 : 3;
    r.pisSaida = pisRate > 0 ? cash / 100 * pisRate - r.vlrPis : 0;
    r.cofinsSaida = cofinsRate > 0 ? cash / 100 * cofinsRate - r.vlrCofins : 0;
    r.ipiSaida = 0;
    r.vlrIpiSaida = 0;
    r.despesa = tyreOrOil ? 15 : 17;
    const double vDespesas = r.despesa / 100 * cash;
    const double vIrpj = 1.8 / 100 * cash;
    const double vCsll = 1.2 / 100 * cash;
    const double vPrev = 1.02 / 100 * cash;
    r.custoSaida = round2(r.valorFabrica + vDespesas + vPrev + vIrpj + vCsll + r.vlrIcms +
                          r.pisSaida + r.cofinsSaida);
    r.custoFilial = round2(r.valorFabrica +
                           (r.pisSaida + r.cofinsSaida + r.vlrIcms + vPrev + vCsll + vIrpj) / 2);
    r.lucro = cash == 0 ? 0 : round2(100 - r.custoSaida * 100 / cash);
    return r;
}

}  // namespace valtriq::demo
