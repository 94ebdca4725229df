/*
 * Holds the fixed store table and the lookups over it. A store's position here is also its slot in
 * the workbench state's list of database names and its entry in the store combo, so the order of
 * the rows ties the three together.
 */
#include "workbench/Stores.h"

namespace valtriq {

// Code and configuration key can differ, as in DORVALEX and DORVALE. A new row needs a larger
// kStoreCount; a count above the number of rows would leave null codes for storeIndex to compare.
const std::array<StoreInfo, kStoreCount> kStores{{
    {"VARENS", "VARENS", "d:\\qzv\\dados\\qzv.fdb", "cVarens"},
    {"KELDRAIN", "KELDRAIN", "d:\\qzv\\lojas\\galmiroi\\dados\\qzv.fdb", "cTavrino"},
    {"ZOBERANI", "ZOBERANI", "d:\\qzv\\lojas\\zoberani\\dados\\qzv.fdb", "cZoberani"},
    {"QUILMETA", "QUILMETA", "d:\\qzv\\lojas\\quilmeta\\dados\\qzv.fdb", "cQuilmeta"},
    {"DORVALEX", "DORVALE", "d:\\qzv\\lojas\\dorvalex\\dados\\qzv.fdb", "cDorvale"},
    {"SIRFA", "SIRFA", "d:\\qzv\\lojas\\sirfa\\dados\\qzv.fdb", "cSirfa"},
    {"LUNTREVO", "LUNTREVO", "d:\\qzv\\lojas\\luntrevo\\dados\\qzv.fdb", "cLuntrevo"},
    {"LT-DORVALE", "LT-DORVALE", "d:\\qzv\\lojas\\lt-dorvale\\dados\\qzv.fdb", "cLtDorvale"},
    {"LT-GIRVA", "LT-GIRVA", "d:\\qzv\\lojas\\lt-girva\\dados\\qzv.fdb", "cLtGirva"},
    {"LTM-1", "LTM-1", "d:\\qzv\\lojas\\ltm-1\\dados\\qzv.fdb", "cLTM1"},
    {"LTN-1", "LTN-1", "d:\\qzv\\lojas\\ltn-1\\dados\\qzv.fdb", "cLtn1"},
    {"PRENDOVA", "PRENDOVA", "d:\\qzv\\lojas\\prendova\\dados\\qzv.fdb", "cPrendova"},
    {"TESMORA", "TESMORA", "d:\\qzv\\lojas\\tesmora\\dados\\qzv.fdb", "cTesmora"},
}};

// The match is exact, capitals included; an empty or unknown code gives no index.
std::optional<std::size_t> storeIndex(std::string_view code) {
    for (std::size_t i = 0; i < kStores.size(); ++i)
        if (code == kStores[i].code) return i;
    return std::nullopt;
}

// For the VARENS path this gives "servidor:d:\qzv\dados\qzv.fdb".
std::string defaultConnectionString(std::string_view path) {
    return std::string(kDefaultServer) + ":" + std::string(path);
}

bool isBikeStoreCode(std::string_view code) {
    return code == "LUNTREVO" || code == "LTM-1" || code == "LT-GIRVA";
}

}  // namespace valtriq
