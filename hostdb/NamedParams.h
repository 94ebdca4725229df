#pragma once
// SQL with named parameters (":Codigo") turned into SQL with positional ones ("?").

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace valtriq::hostdb {

struct NamedSql {
    std::string sql;                       // every :Name replaced by ?
    std::vector<std::string> names;        // distinct names, as first written
    std::vector<std::size_t> occurrences;  // for each ?, the index of its name
    std::vector<std::size_t> places;       // for each ?, where it stands in sql
    int positional = 0;                    // ? already in the text (not supported)
};

// Names are matched without regard to case; text inside single quotes, double-quoted
// identifiers and comments is left alone.
NamedSql parseNamedParams(std::string_view text);

// Index of a name in names, or -1.
int findName(const NamedSql& parsed, std::string_view name);

std::string upperAscii(std::string_view text);
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace valtriq::hostdb
