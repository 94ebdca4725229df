#pragma once
// A file's whole content replaced in one step.

#include <filesystem>
#include <functional>
#include <string_view>

namespace valtriq::settings {

// Writes the bytes to a new file beside the target and renames it over the target, so the
// target always holds either its old content or the new one, never part of either, even
// when the process dies on the way. A symbolic link is followed and its target replaced.
// The file keeps its permissions (a new one is rw-r--r--; on Windows it takes the folder's,
// as files there usually do). Throws IniFileError, leaving the old file as it was and no
// temporary file behind.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

// The same with the bytes handed over a piece at a time, so that a large file is never held
// whole: `produce` calls the sink it is given with each piece in order. What `produce`
// throws leaves the old file as it was, and no temporary file behind.
using ByteSink = std::function<void(std::string_view)>;
void replaceFile(const std::filesystem::path& file,
                 const std::function<void(const ByteSink&)>& produce);

}  // namespace valtriq::settings
