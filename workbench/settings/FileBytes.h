#pragma once
// A settings file's bytes, read whole.

#include <filesystem>
#include <optional>
#include <string>

namespace valtriq::settings {

// Nothing when there is no file; throws IniFileError when it is there but cannot be read
// (a folder of that name, too).
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

}  // namespace valtriq::settings
