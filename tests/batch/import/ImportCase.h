#pragma once
// An import case kept as a folder, tests/batch/import/cases/<case>/: input.json (the store's
// products, the column layout, the supplier sheet's cells) beside expected.json (the list it
// gives, the texts shown, the error that ended it). The format: cases/README.md.

#include <filesystem>

namespace valtriq::test {

// Imports the case of `folder` and checks what it gives against its expected.json.
void runImportCase(const std::filesystem::path& folder);

}  // namespace valtriq::test
