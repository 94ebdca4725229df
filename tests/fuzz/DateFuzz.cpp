// Dates as the window shows them: a date that is read formats back to the text it came
// from (day and month padded to two digits), and every date from 0001 to 9999 reads back.
//
// Input: a typed text; or 0xFF followed by year, month and day as bytes (two, one, one).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/NumberText.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace valtriq;

namespace {

std::vector<std::string> fields(std::string_view text, char separator) {
    std::vector<std::string> out(1);
    for (const char c : text) {
        if (c == separator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string padded(const std::string& digits, std::size_t width) {
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

// The text as formatDate would write it, day first.
std::string dayFirst(std::string_view typed) {
    const std::string t = trim(typed);
    if (const auto f = fields(t, '/'); f.size() == 3)
        return padded(f[0], 2) + "/" + padded(f[1], 2) + "/" + padded(f[2], 4);
    if (const auto f = fields(t, '-'); f.size() == 3)
        return padded(f[2], 2) + "/" + padded(f[1], 2) + "/" + padded(f[0], 4);
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::chrono;
    if (size == 5 && data[0] == 0xFF) {
        const Date date{year{data[1] | (data[2] << 8)}, month{data[3]}, day{data[4]}};
        if (!date.ok() || date.year() < year{1} || date.year() > year{9999}) return 0;
        const std::string text = formatDate(date);
        FUZZ_CHECK(text.size() == 10);
        FUZZ_CHECK(parseDate(text) == date);
        return 0;
    }
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const std::optional<Date> date = parseDate(typed);
    if (!date) return 0;
    FUZZ_CHECK(date->ok());
    FUZZ_CHECK(date->year() >= year{1} && date->year() <= year{9999});
    FUZZ_CHECK(formatDate(*date) == dayFirst(typed));
    FUZZ_CHECK(parseDate(formatDate(*date)) == date);
    return 0;
}
