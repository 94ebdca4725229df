#pragma once
// The longer writes of the save, the promotional tables and the batch, with sample values
// for their parameters.

#include <string>
#include <vector>

#include "tests/schema/StatementCase.h"

namespace valtriq::test {

// The update of Produtos by the save, and its parameters for a code.
extern const char* const kProductPrices;
std::vector<Bind> productPriceParams(long long code);

// The upsert of Calculo, and its parameters for a code (`lote`: "S" or empty).
std::string calculationRecordSql();
std::vector<Bind> calculationParams(long long code, const std::string& lote);

// The upsert of Tabela by the save.
extern const char* const kTableRow;
std::vector<Bind> tableRowParams(long long code, const char* promocao);

// The plain insert of a ticked promotional-table box.
extern const char* const kTickedBoxInsert;
std::vector<Bind> tickedBoxParams(long long code, const char* promocao);

// The upsert of Preco_Anterior by the batch.
extern const char* const kPreviousPricesWrite;
std::vector<Bind> previousPriceParams(long long code);

}  // namespace valtriq::test
