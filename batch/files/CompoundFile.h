#pragma once
// The streams of an OLE compound file, the container an .xls workbook is kept in.

#include <optional>
#include <string>
#include <string_view>

namespace valtriq::batch {

// The content of the stream named `name` (compared without regard to case), nullopt when the
// file has no such stream. Throws std::runtime_error when the container is broken.
std::optional<std::string> compoundFileStream(std::string_view file, std::string_view name);

}  // namespace valtriq::batch
