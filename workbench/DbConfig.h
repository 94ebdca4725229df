#pragma once
// dbconfig.ini: the connection strings of the support database and the stores.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace valtriq {

struct WorkbenchState;

// The keys and values of one section of an INI text. Section and key names are matched
// without regard to case, blanks around the equals sign are dropped, lines without one
// are ignored.
std::map<std::string, std::string> readIniSection(const std::string& text,
                                                  const std::string& section);

// Reads section DB of the file into the state, each missing key giving its default.
// Returns false, changing nothing, when the file does not exist.
bool loadDbConfig(const std::filesystem::path& file, WorkbenchState& state);

}  // namespace valtriq
