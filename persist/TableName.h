#pragma once
// Product codes sorted into the price tables by their range.

#include <string>

namespace valtriq::persist {

enum class PriceTable { Normal, T50000, T60000, T70000, T80000, T90000 };

PriceTable tableOf(long long code);
// "NORMAL", "50000", "60000", "70000", "80000" or "90000".
std::string TableName(long long code);
const char* tableName(PriceTable table);
PriceTable tableFromName(const std::string& name);  // unknown names are NORMAL

inline bool isNormalCode(long long code) {
    return code >= 1000000 && code <= 4999999;
}
inline bool inTable(long long code, PriceTable table) {
    return table != PriceTable::Normal && tableOf(code) == table;
}

}  // namespace valtriq::persist
