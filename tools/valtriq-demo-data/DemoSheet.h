#pragma once
// A supplier list for the demo's batch import: a small workbook of demo products at the
// main store, and the column layout (config_columns.ini) that reads it.

#include <filesystem>

namespace valtriq::demo {

// Header line 1, then per product: code (A), store (B), new cash price (C), the in/out mark
// of table 50 000 (D) and its quantity (E), flag 1 (F), ABC class (G), remark (H). One row
// belongs to another store and is skipped by an import at VARENS.
void writeDemoSheet(const std::filesystem::path& file);

// The layout of that sheet: the normal prices by "Cálculo" from column C, table 50 000 by
// its S/N mark and quantity.
void writeDemoLayout(const std::filesystem::path& file);

}  // namespace valtriq::demo
