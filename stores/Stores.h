#pragma once
// The thirteen stores of the chain, in the order of the store list: one row per store with
// what the workbench knows of it. Everything that depends on the store is asked of this
// table by the store's identity; its texts are what the screen, dbconfig.ini, the batch
// lists and the supplier sheets hold. Nothing here needs a database or a window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace valtriq {

enum class Store : std::uint8_t {
    Varens,
    Keldrain,
    Zoberani,
    Quilmeta,
    Dorvalex,
    Sirfa,
    Luntrevo,
    LtDorvale,
    LtGirva,
    Ltm1,
    Ltn1,
    Prendova,
    Tesmora,
};
inline constexpr std::size_t kStoreCount = 13;

// The calculation routine a store runs; the calculation engine has one for each.
enum class StoreRoutine : std::uint8_t {
    CalcVarens,
    CalcKeldrain,
    CalcDorvalex,
    CalcLtDorvale,
    CalcZoberani,
    CalcSirfa,
    CalcQuilmeta,
    CalcLtStores,
    CalcTesmora,
};

struct StoreInfo {
    Store store;
    const char* code;         // entry of eLojas
    const char* configKey;    // key in dbconfig.ini
    const char* defaultPath;  // default database path on the default server
    bool bike;                // a bicycle store
    StoreRoutine routine;
    const char* listName;  // the store as batch lists and supplier sheets write it
};

// clang-format off
inline constexpr std::array<StoreInfo, kStoreCount> kStores{{
    {Store::Varens,    "VARENS",     "VARENS",     "d:\\qzv\\dados\\qzv.fdb",                  false, StoreRoutine::CalcVarens,    "VARENS"},
    {Store::Keldrain,  "KELDRAIN",   "KELDRAIN",   "d:\\qzv\\lojas\\galmiroi\\dados\\qzv.fdb",   false, StoreRoutine::CalcKeldrain,  "KELDRAIN"},
    {Store::Zoberani,  "ZOBERANI",   "ZOBERANI",   "d:\\qzv\\lojas\\zoberani\\dados\\qzv.fdb",   false, StoreRoutine::CalcZoberani,  "ZOBERANI"},
    {Store::Quilmeta,  "QUILMETA",   "QUILMETA",   "d:\\qzv\\lojas\\quilmeta\\dados\\qzv.fdb",   false, StoreRoutine::CalcQuilmeta,  "QUILMETA"},
    {Store::Dorvalex,  "DORVALEX",   "DORVALE",    "d:\\qzv\\lojas\\dorvalex\\dados\\qzv.fdb",   false, StoreRoutine::CalcDorvalex,  "DORVALE"},
    {Store::Sirfa,     "SIRFA",      "SIRFA",      "d:\\qzv\\lojas\\sirfa\\dados\\qzv.fdb",      false, StoreRoutine::CalcSirfa,     "SIRFA"},
    {Store::Luntrevo,  "LUNTREVO",   "LUNTREVO",   "d:\\qzv\\lojas\\luntrevo\\dados\\qzv.fdb",   true,  StoreRoutine::CalcLtStores,  "LUNTREVO"},
    {Store::LtDorvale, "LT-DORVALE", "LT-DORVALE", "d:\\qzv\\lojas\\lt-dorvale\\dados\\qzv.fdb", false, StoreRoutine::CalcLtDorvale, "LT-DORVALE"},
    {Store::LtGirva,   "LT-GIRVA",   "LT-GIRVA",   "d:\\qzv\\lojas\\lt-girva\\dados\\qzv.fdb",   true,  StoreRoutine::CalcLtStores,  "LT-GIRVA"},
    {Store::Ltm1,      "LTM-1",      "LTM-1",      "d:\\qzv\\lojas\\ltm-1\\dados\\qzv.fdb",      true,  StoreRoutine::CalcLtStores,  "LTM-1"},
    {Store::Ltn1,      "LTN-1",      "LTN-1",      "d:\\qzv\\lojas\\ltn-1\\dados\\qzv.fdb",      false, StoreRoutine::CalcLtStores,  "LTN-1"},
    {Store::Prendova,  "PRENDOVA",   "PRENDOVA",   "d:\\qzv\\lojas\\prendova\\dados\\qzv.fdb",   false, StoreRoutine::CalcQuilmeta,  "PRENDOVA"},
    {Store::Tesmora,   "TESMORA",    "TESMORA",    "d:\\qzv\\lojas\\tesmora\\dados\\qzv.fdb",    false, StoreRoutine::CalcTesmora,   "TESMORA"},
}};
// clang-format on

constexpr std::size_t index(Store s) {
    return static_cast<std::size_t>(s);
}
constexpr const StoreInfo& storeInfo(Store s) {
    return kStores[index(s)];
}
// Every row stands at its store's place, so that a store finds its row by its number.
static_assert([] {
    for (std::size_t i = 0; i < kStores.size(); ++i)
        if (index(kStores[i].store) != i) return false;
    return true;
}());

// The store whose eLojas entry is the text; none for any other text.
std::optional<Store> storeOf(std::string_view code);
std::optional<std::size_t> storeIndex(std::string_view code);
// The entry of a bicycle store (LUNTREVO, LTM-1 and LT-GIRVA); false for any other text.
bool isBikeStoreCode(std::string_view code);

// Default server of the default connection strings.
inline constexpr const char* kDefaultServer = "servidor";
inline constexpr const char* kSupportDefaultPath = "d:\\qzv\\dados\\qzvsuporte.fdb";

std::string defaultConnectionString(std::string_view path);

}  // namespace valtriq
