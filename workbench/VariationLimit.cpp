/*
 * Locates the layout file and turns its limit setting into a percentage, with a default for
 * unusable input.
 */
#include "workbench/VariationLimit.h"

#include <algorithm>
#include <optional>
#include <string>

#include "model/NumberText.h"
#include "workbench/settings/IniError.h"
#include "workbench/settings/IniFile.h"

namespace valtriq {

std::filesystem::path columnLayoutFileBeside(const std::filesystem::path& dbConfigFile) {
    // A bare "dbconfig.ini" has an empty parent path, so the result is then relative to the
    // working directory.
    return dbConfigFile.parent_path() / "config_columns.ini";
}

double readVariationLimit(const std::filesystem::path& layoutFile) {
    std::string text;
    try {
        text = settings::IniFile(layoutFile).readString("VARIACAO", "Limite", "");
    } catch (const settings::IniFileError&) {
        // Only IniFileError ends here; other exceptions reach the caller.
        return kDefaultVariationLimit;
    }
    // Written by hand: a decimal point is taken for the comma, not for thousands.
    std::replace(text.begin(), text.end(), '.', ',');
    const std::optional<double> limit = parseNumber(text);
    // Zero is a valid limit and is kept, while -5 gives the default.
    return limit && *limit >= 0 ? *limit : kDefaultVariationLimit;
}

}  // namespace valtriq
