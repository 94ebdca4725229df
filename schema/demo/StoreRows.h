#pragma once
// Writers of the demo rows of one store database, each printing INSERT statements.

#include <ostream>
#include <string_view>
#include <vector>

#include "schema/demo/Catalog.h"
#include "schema/demo/Family.h"

namespace valtriq::demo {

// Produtos (normal and promotional codes), Tabela, N_Promocao, N_Compras, Preco_Anterior.
void writeProductRows(std::ostream& out, const DemoStore& store, const std::vector<Family>& all);
// Calculo and Log_Calculo. `user` is the demo user, one of the buyers who calculated.
void writeCalculationRows(std::ostream& out, const DemoStore& store, const std::vector<Family>& all,
                          std::string_view user);
// Pedidos_Mestre and Pedidos_Produtos over the last 366 days.
void writeSalesRows(std::ostream& out, const DemoStore& store, const std::vector<Family>& all);
// Entradas and EntradaResumo.
void writeArrivalRows(std::ostream& out, const std::vector<Family>& all);

// The whole store database, from families whose calculations are filled in.
void writeStore(std::ostream& out, const DemoStore& store, const std::vector<Family>& families,
                std::string_view user);

}  // namespace valtriq::demo
