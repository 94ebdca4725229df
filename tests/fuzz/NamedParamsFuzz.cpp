// Named parameters in any text: every name becomes one question mark and nothing else
// changes length, the result holds no names any more, and names are kept once each.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hostdb/NamedParams.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace valtriq::hostdb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view sql(reinterpret_cast<const char*>(data), size);
    const NamedSql parsed = parseNamedParams(sql);

    std::size_t nameLengths = 0;
    for (const std::size_t index : parsed.occurrences) {
        FUZZ_CHECK(index < parsed.names.size());
        nameLengths += 1 + parsed.names[index].size();  // the colon and the name
    }
    FUZZ_CHECK(parsed.sql.size() + nameLengths == sql.size() + parsed.occurrences.size());

    for (std::size_t i = 0; i < parsed.names.size(); ++i) {
        FUZZ_CHECK(!parsed.names[i].empty());
        FUZZ_CHECK(findName(parsed, upperAscii(parsed.names[i])) == static_cast<int>(i));
        FUZZ_CHECK(sql.find(":" + parsed.names[i]) != std::string_view::npos);
    }

    // The rewritten text has only positional parameters: the ones it had and the new ones.
    const NamedSql again = parseNamedParams(parsed.sql);
    FUZZ_CHECK(again.names.empty());
    FUZZ_CHECK(again.sql == parsed.sql);
    FUZZ_CHECK(again.positional == parsed.positional + static_cast<int>(parsed.occurrences.size()));
    return 0;
}
