#pragma once
// A spreadsheet that cannot be opened or read, or a cell that cannot be addressed or whose
// value cannot be had. The message names the file, worksheet or cell.

#include "model/Errors.h"

namespace valtriq::batch {

class SheetError : public Error {
  public:
    using Error::Error;
    const char* typeName() const noexcept override { return "ESheetError"; }
};

}  // namespace valtriq::batch
