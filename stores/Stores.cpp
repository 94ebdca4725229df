/*
 * Looks stores up by an exact match on the code column of kStores; storeIndex and isBikeStoreCode
 * go through storeOf, so an unknown text gives them nullopt or false.
 */
#include "stores/Stores.h"

namespace valtriq {

std::optional<Store> storeOf(std::string_view code) {
    for (const StoreInfo& s : kStores)
        if (code == s.code) return s.store;
    return std::nullopt;
}

std::optional<std::size_t> storeIndex(std::string_view code) {
    const auto s = storeOf(code);
    return s ? std::optional<std::size_t>(index(*s)) : std::nullopt;
}

bool isBikeStoreCode(std::string_view code) {
    const auto s = storeOf(code);
    return s && storeInfo(*s).bike;
}

std::string defaultConnectionString(std::string_view path) {
    return std::string(kDefaultServer) + ":" + std::string(path);
}

}  // namespace valtriq
