#pragma once
// The thirteen stores, in the order of the store list.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace valtriq {

inline constexpr std::size_t kStoreCount = 13;

struct StoreInfo {
    const char* code;         // entry of eLojas
    const char* configKey;    // key in dbconfig.ini
    const char* defaultPath;  // default database path on the default server
    const char* radioButton;  // store radio button of the sales footer
};

extern const std::array<StoreInfo, kStoreCount> kStores;

// Default server of the default connection strings.
inline constexpr const char* kDefaultServer = "servidor";
inline constexpr const char* kSupportDefaultPath = "d:\\qzv\\dados\\qzvsuporte.fdb";

std::optional<std::size_t> storeIndex(std::string_view code);
std::string defaultConnectionString(std::string_view path);
// LUNTREVO, LTM-1 and LT-GIRVA.
bool isBikeStoreCode(std::string_view code);

}  // namespace valtriq
