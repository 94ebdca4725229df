#pragma once
// The normal product's stock and the promotional-table strip of the loaded product.

namespace valtriq {
class MainConnection;
class TFormPrincipal;
}  // namespace valtriq

namespace valtriq::product {

// Walks over every row sharing the loaded reference code and fills the strip; the boxes are
// set with the strip disarmed, so they write nothing.
void ShowTableStatus(TFormPrincipal& f);
// The code is listed in one of the five promotional tables.
bool IsInPromoTable(MainConnection& db, long long code);

}  // namespace valtriq::product
