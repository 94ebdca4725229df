#pragma once
// The sales footer: quantities sold per period and price table, cash sales, transfers,
// sales value, profit and margin, and the last arrivals of the loaded product.

#include <functional>
#include <optional>

#include "product/FooterReads.h"
#include "product/SalesTally.h"

namespace valtriq {
class FormContext;
class TFormPrincipal;
}  // namespace valtriq

namespace valtriq::product {

// Adds the sales of the last 366 days of a reference code, from the database the main
// connection points at.
void AddStoreSales(TFormPrincipal& f, long long referenceCode, SalesTally& tally);

// Whether the last arrival found also becomes the entry date of the calculation: it does
// for the selected store's footer that the load fills, not for a footer that only shows
// another store's history.
enum class ArrivalDate { IsEntryDate, FooterOnly };

// Fills the footer from the database the main connection points at, and the summary block
// of the ticked store when the summary panel shows.
void FillSalesHistory(TFormPrincipal& f, ArrivalDate arrival = ArrivalDate::IsEntryDate);
// The same with rows from elsewhere (a footer read ahead).
void FillSalesHistory(FormContext& f, ArrivalDate arrival, FooterSource& rows);
// The same with the sales summed over every store database; arrivals and entries come from
// the database the connection points at, to which it returns. It leaves the entry date.
void FillTotalSalesHistory(TFormPrincipal& f);

// The loaded product's reference code, as the footer reads it from lblCodigo.
std::optional<long long> FooterReference(const FormContext& f);

// The second and third newest qualifying entries of the loaded product.
void ShowLastEntries(TFormPrincipal& f);

// A click on the group: the three footer margins again ("0" where there are no sales).
void AIBQZVAfterConnect(FormContext& f);

}  // namespace valtriq::product
