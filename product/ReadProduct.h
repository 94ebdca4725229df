#pragma once
// Reading the typed product from the selected store's database.

#include "hostdb/Row.h"

namespace valtriq {
class TFormPrincipal;
}

namespace valtriq::product {

// The status message while the product is read.
inline constexpr const char* kReadingProductStatus = "Obtendo informações do produto";

// The product with its reference product, its calculation record, its promotion flags and
// the codes of its rows in the five promotional tables; parameter :Codigo.
extern const char* const kProductQuery;

// The current row of an open query, kept apart from it.
hostdb::MapRow copyRow(const hostdb::Query& q);

// Runs the product query for the typed code and fills the form; false when the code (or its
// reference product) does not exist.
bool ReadProduct(TFormPrincipal& f);

}  // namespace valtriq::product
