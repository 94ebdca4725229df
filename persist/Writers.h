#pragma once
// The statements of a save, one writer each, with the values of a plan. Each runs one
// statement in a transaction of its own on the main connection (inside a save they all
// join the save's unit of work).

#include <map>
#include <vector>

#include "hostdb/Database.h"
#include "persist/SavePlan.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::persist {

// Prices, quantities and costs of one code in Produtos, with the values copied from the
// form; the row keeps its own observation (Qry_Geral).
void WriteProductPrices(TFormPrincipal& f, const ProductPrices& row, const CopiedValues& copied);
// The same with the row's observation read (and its row locked) beforehand.
void WriteProductPrices(TFormPrincipal& f, const ProductPrices& row, const CopiedValues& copied,
                        const hostdb::Field& own);
// The observations of these codes' rows, read at once and each row locked, as each write of
// WriteProductPrices reads and locks its own (null for a code without a row).
std::map<long long, hostdb::Field> OwnObservations(TFormPrincipal& f,
                                                   const std::vector<long long>& codes);
// The six prices of one code and nothing else (Qry_Geral).
void WriteSixPrices(TFormPrincipal& f, const SixPrices& row);
// The calculation record of one code in Calculo, stamped with the time of writing
// (Qry_Geral).
void WriteCalculationRecord(TFormPrincipal& f, const CalculationRecord& record,
                            const CopiedValues& copied);
// The code's row in Tabela (qryGeral).
void WriteTableRow(TFormPrincipal& f, const TableRow& row);
// The CAT of a product family (Qry_Geral).
void UpdateCat(TFormPrincipal& f, const CatUpdate& update);
// The 90 000 and unplaced rows of Tabela (qryGeral).
void RemoveTableRows(TFormPrincipal& f, const TableRemoval& removal);

}  // namespace valtriq::persist
