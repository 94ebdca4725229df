#pragma once
// How far a new cash price may move from the current one before the windows highlight the
// move: a setting of config_columns.ini, the file of the batch's column layout, in the
// section of its own
//
//   [VARIACAO]
//   Limite=40
//
// which the layout dialog leaves as it is when it rewrites its keys.

#include <filesystem>

namespace valtriq {

inline constexpr double kDefaultVariationLimit = 40;  // percent, either way

// config_columns.ini beside dbconfig.ini: the host's folder.
std::filesystem::path columnLayoutFileBeside(const std::filesystem::path& dbConfigFile);

// The limit in percent ("40", "37,5" or "37.5"); the default when the file or the key is
// missing, the value is no number of 0 or more, or the file cannot be read (the figure only
// warns: a broken file is reported where the layout itself is read).
double readVariationLimit(const std::filesystem::path& layoutFile);

}  // namespace valtriq
