// Numbers as fields and panels show them: a value written with a number of decimals reads
// back as the value rounded to them, whatever its size, and rounding again changes nothing.
//
// Whole numbers read back as they were written, and a whole number that is read is the
// text's digits.
//
// Input: one byte whose low bits choose the decimals (0 to 4); its high bit says whether
// the next eight bytes are a double (and a whole number) as it lies in memory, else the
// rest is a typed text.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "model/NumberText.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace valtriq;

namespace {

int maskDecimals(std::string_view mask) {
    const auto point = mask.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
}

// Digits in groups of three between full stops, the first group of one to three.
bool groupedInThousands(std::string_view whole) {
    const auto first = whole.find('.');
    const std::size_t lead = first == std::string_view::npos ? whole.size() : first;
    if (lead < 1 || lead > 3) return false;
    for (std::size_t i = lead; i < whole.size(); i += 4)
        if (whole[i] != '.' || i + 4 > whole.size() ||
            whole.substr(i + 1, 3).find_first_not_of("0123456789") != std::string_view::npos)
            return false;
    return whole.substr(0, lead).find_first_not_of("0123456789") == std::string_view::npos;
}

void checkValue(double value, int decimals) {
    const double rounded = roundDecimals(value, decimals);
    FUZZ_CHECK(std::isfinite(rounded));
    FUZZ_CHECK(roundDecimals(rounded, decimals) == rounded);
    // No further from the value than half the last decimal, or than the fifteenth digit.
    const double slack = 0.5 * std::pow(10.0, -decimals) + std::fabs(value) * 6e-15;
    FUZZ_CHECK(std::fabs(rounded - value) <= slack);

    const std::string text = formatFixed(value, decimals);
    FUZZ_CHECK(text.find('.') == std::string::npos);
    const auto comma = text.find(',');
    FUZZ_CHECK(decimals == 0 ? comma == std::string::npos : comma == text.size() - decimals - 1);
    FUZZ_CHECK(parseNumber(text) == rounded);
    FUZZ_CHECK(formatFixed(rounded, decimals) == text);

    for (const char* mask :
         {"#,##0.00", "#,###,##0.00", "#,###,##0", "#,###,##0.0", "#,###,###,###"}) {
        const std::string shown = formatMask(value, mask);
        const double expected = roundDecimals(value, maskDecimals(mask));
        if (shown.empty()) {
            FUZZ_CHECK(expected == 0.0 && std::string_view(mask).find('0') == std::string::npos);
            continue;
        }
        FUZZ_CHECK(parseNumber(shown) == expected);
        FUZZ_CHECK(TextToNumber(shown) == expected);
        std::string_view whole = shown;
        if (whole.front() == '-') whole.remove_prefix(1);
        whole = whole.substr(0, whole.find(','));
        FUZZ_CHECK(groupedInThousands(whole));
    }
}

// A typed whole number as std::to_string writes it: no blanks, no plus, no leading zeros.
std::string canonicalInteger(std::string_view typed) {
    std::string t = trim(typed);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.erase(0, 1);
    }
    t.erase(0, std::min(t.find_first_not_of('0'), t.size() - 1));
    return (negative && t != "0" ? "-" : "") + t;
}

void checkInteger(std::string_view typed) {
    if (const auto n = parseInteger(typed)) {
        FUZZ_CHECK(std::to_string(*n) == canonicalInteger(typed));
        FUZZ_CHECK(integerOr0(typed) == *n);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int decimals = data[0] % 5;
    if ((data[0] & 0x80) != 0) {
        if (size < 9) return 0;
        double value;
        std::memcpy(&value, data + 1, sizeof value);
        if (std::isfinite(value)) checkValue(value, decimals);
        long long whole;
        std::memcpy(&whole, data + 1, sizeof whole);
        FUZZ_CHECK(parseInteger(std::to_string(whole)) == whole);
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    checkInteger(text);
    const std::optional<double> parsed = parseNumber(text);
    if (!parsed) return 0;
    FUZZ_CHECK(std::isfinite(*parsed));
    checkValue(*parsed, decimals);
    return 0;
}
