#pragma once
// A settings file that cannot be read or written, or a name or value that cannot stand in it.

#include "model/Errors.h"

namespace valtriq::settings {

class IniFileError : public Error {
  public:
    using Error::Error;
    const char* typeName() const noexcept override { return "EIniFileException"; }
};

}  // namespace valtriq::settings
