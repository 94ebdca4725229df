#include "schema/demo/Calculation.h"

#include <string_view>

#include "schema/demo/Sql.h"

namespace valtriq::demo {

CalcRecord purchaseOf(const DemoProduct& product, double pedido) {
    // Goods under tax substitution carry the ST on the invoice and no ICMS credit; goods
    // under the single-phase PIS/COFINS carry neither.
    const bool withSt = std::string_view(product.cstIcms) == "60";
    const bool monophase = std::string_view(product.cstPis) == "04";
    const bool imported = product.origem == 1;
    CalcRecord r{};
    r.pedido = round2(pedido);
    r.notaFiscal = r.pedido;
    r.ipi = imported ? 10 : 0;
    r.substituicao = withSt ? 8.5 : 0;
    r.frete = 2.5;
    r.icmEntrada = withSt ? 0 : (imported ? 4 : 12);
    r.pis = monophase ? 0 : 1.65;
    r.cofins = monophase ? 0 : 7.6;
    r.cat = 100;
    return r;
}

}  // namespace valtriq::demo
