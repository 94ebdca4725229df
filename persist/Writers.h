#pragma once
// The four writers of a save. Each runs one statement in a transaction of its own on the
// main connection (inside a save they all join the save's unit of work).

#include <array>
#include <string>

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::persist {

using Prices = std::array<double, 6>;
using Quantities = std::array<long long, 4>;

// Prices, quantities and costs of one code in Produtos (Qry_Geral).
void WriteProductPrices(TFormPrincipal& f, long long codigo, const Quantities& quant,
                        const Prices& price, double custoSaida);
// The calculation record of one code in Calculo; nothing for code 0 (Qry_Geral).
void WriteCalculationRecord(TFormPrincipal& f, long long codigo, const Prices& price,
                            double custoSaida);
// The code's row in Tabela; the counter prices are not kept there (qryGeral).
void WriteTableRow(TFormPrincipal& f, long long codigo, const Prices& price,
                   const Quantities& quant, const std::string& promocao);
// The CAT of a normal product and all its promotional codes; 0 is written as 100.
void UpdateCat(TFormPrincipal& f, long long codigoReferencia, double cat);

}  // namespace valtriq::persist
