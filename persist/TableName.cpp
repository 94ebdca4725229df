/*
 * Sorts a product code into its price table by the million it falls in, and converts a table to
 * its name and back.
 */
#include "persist/TableName.h"

namespace valtriq::persist {

// Both ends of each range belong to it: 6999999 is T60000 and 7000000 is T70000. Everything else
// is Normal, even 0 or 999999, which isNormalCode rejects.
PriceTable tableOf(long long code) {
    if (code >= 5000000 && code <= 5999999) return PriceTable::T50000;
    if (code >= 6000000 && code <= 6999999) return PriceTable::T60000;
    if (code >= 7000000 && code <= 7999999) return PriceTable::T70000;
    if (code >= 8000000 && code <= 8999999) return PriceTable::T80000;
    if (code >= 9000000 && code <= 9999999) return PriceTable::T90000;
    return PriceTable::Normal;
}

const char* tableName(PriceTable table) {
    switch (table) {
        case PriceTable::T50000:
            return "50000";
        case PriceTable::T60000:
            return "60000";
        case PriceTable::T70000:
            return "70000";
        case PriceTable::T80000:
            return "80000";
        case PriceTable::T90000:
            return "90000";
        case PriceTable::Normal:
            break;
    }
    return "NORMAL";
}

std::string TableName(long long code) {
    return tableName(tableOf(code));
}

// Compares with tableName, so the spellings live in one place. "NORMAL" is not searched for: it
// ends in the same result as an unknown name.
PriceTable tableFromName(const std::string& name) {
    for (PriceTable t : {PriceTable::T50000, PriceTable::T60000, PriceTable::T70000,
                         PriceTable::T80000, PriceTable::T90000})
        if (name == tableName(t)) return t;
    return PriceTable::Normal;
}

}  // namespace valtriq::persist
