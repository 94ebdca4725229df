#pragma once
// Writing a whole file so that a reader sees either the old file or the new one: the content
// goes to a temporary file in the same folder, which is then renamed over the old one.

#include <filesystem>
#include <string_view>

namespace valtriq::batch {

// Throws std::system_error; the temporary file is removed on any failure.
void replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace valtriq::batch
