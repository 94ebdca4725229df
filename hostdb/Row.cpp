/*
 * Reads column values by name without regard to case, with null for an absent column, where
 * Query::field would throw.
 */
#include "hostdb/Row.h"

#include "hostdb/NamedParams.h"

namespace valtriq::hostdb {

Field QueryRow::field(std::string_view column) const {
    for (const std::string& name : query_.columnNames()) {
        if (equalsNoCase(name, column)) return query_.field(column);
    }
    return Field::null();
}

void MapRow::set(std::string column, Field value) {
    // Setting a column again, in whatever case, replaces its value.
    values_[upperAscii(column)] = std::move(value);
}

Field MapRow::field(std::string_view column) const {
    auto it = values_.find(upperAscii(column));
    return it == values_.end() ? Field::null() : it->second;
}

}  // namespace valtriq::hostdb
