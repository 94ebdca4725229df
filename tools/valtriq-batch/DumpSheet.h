#pragma once
// --dump-sheet: every cell the import reads from a sheet file, as JSON, so that support
// staff can see what the workbench read from a supplier's file:
//
//   {"file": "fornecedor.xlsx", "format": "xlsx",
//    "worksheets": [{"number": 1, "name": "Preços",
//                    "cells": [{"address": "A1", "kind": "text", "value": "Código"},
//                              {"address": "C2", "kind": "number", "value": 19.9},
//                              {"address": "C5", "kind": "error", "value": "#DIV/0!"}]}]}
//
// A formula the file keeps without a result is calculated, as the import would; one that
// cannot be is an error with the reason instead of a code ("value": null, "reason": ...).

#include <filesystem>
#include <optional>
#include <ostream>

namespace valtriq::batchtool {

// Writes the worksheet `number` (from 1), or every worksheet, as it reads. Throws
// batch::SheetError when the file is refused (the reason is its message).
void dumpSheet(const std::filesystem::path& file, std::optional<int> number, std::ostream& out);

}  // namespace valtriq::batchtool
