#pragma once
// What the running process knows of its place: the executable's folder, and paths that the
// environment names.

#include <filesystem>
#include <optional>
#include <string>

namespace valtriq::platform {

// The folder of the running executable (the host's, for a library loaded into it): from
// GetModuleFileNameW(NULL) on Windows, /proc/self/exe elsewhere. Empty when unknown.
std::filesystem::path executableFolder();

// The path an environment variable holds, read wide on Windows; nothing when it is unset
// or empty.
std::optional<std::filesystem::path> environmentPath(const char* name);

// An environment variable's text as UTF-8 (read wide on Windows); nothing when unset.
std::optional<std::string> environmentText(const char* name);

// Sets an environment variable of this process (and of what it starts) to a path, wide on
// Windows, so that environmentPath reads it back whole.
void setEnvironmentPath(const char* name, const std::filesystem::path& path);

// A new empty folder of this process's own under the system's temporary folder, its name
// starting with `prefix`. Throws std::filesystem::filesystem_error.
std::filesystem::path newTemporaryFolder(const std::string& prefix);

}  // namespace valtriq::platform
