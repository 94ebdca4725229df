#pragma once
// A case of one batch row applied, kept as a folder, tests/batch/apply/cases/<case>/:
// input.json (what the store holds besides the BatchWindow's product, the user's rights, the
// list row, the run) beside expected.json (the row's outcome and fields, the boxes shown, the
// writes in their order, what the store then holds). The format: cases/README.md.

#include <filesystem>

namespace valtriq::test {

// Applies the row of the case of `folder` and checks what it does against its expected.json.
void runApplyCase(const std::filesystem::path& folder);

}  // namespace valtriq::test
