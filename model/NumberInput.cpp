/*
 * Filters what enters a numeric field, by single key or whole text, into the form the field keeps:
 * an optional minus, digits and a comma, with no thousands separators. Window calls both entry
 * points and leaves the field's text alone when they return nullopt. They hold no state, so the
 * text typed so far has to come in as an argument.
 */
#include "model/NumberInput.h"

#include <algorithm>

#include "model/NumberText.h"

namespace valtriq {

namespace {

// True for an empty text as well, which is what lets "12,", ",5" and a lone "-" through
// numberText.
bool allDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "1.234.567": groups of three digits after the first, which has one to three.
bool thousandsGrouped(std::string_view s) {
    const auto dot = s.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot > 3 || !allDigits(s.substr(0, dot)))
        return false;
    // Steps four characters from one full stop to the next: "1.234.567" is checked at 1 and 5 and
    // ends at 9, while "1.23" fails because 1 + 4 passes its length of 4.
    for (std::size_t at = dot; at < s.size(); at += 4)
        if (s[at] != '.' || at + 4 > s.size() || !allDigits(s.substr(at + 1, 3))) return false;
    return true;
}

std::string withoutDots(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != '.') r.push_back(c);
    return r;
}

// The whole part of a number, digits or grouped thousands, as the field keeps it.
std::optional<std::string> wholePart(std::string_view s) {
    if (allDigits(s)) return std::string(s);
    if (thousandsGrouped(s)) return withoutDots(s);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> numberKey(const Control& field, std::string_view over,
                                     std::string_view ch) {
    if (ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9') return std::string(ch);
    if (ch == "," || ch == ".") {
        if (over.find(',') != std::string_view::npos) return std::nullopt;
        return std::string(",");
    }
    if (ch == "-" && field.acceptsMinus && over.empty()) return std::string(ch);
    return std::nullopt;
}

std::optional<std::string> numberText(const Control& field, std::string_view text) {
    const std::string t = trim(text);
    std::string_view rest = t;
    std::string sign;
    if (!rest.empty() && rest.front() == '-') {
        if (!field.acceptsMinus) return std::nullopt;
        sign = "-";
        rest.remove_prefix(1);
    }
    if (const auto comma = rest.find(','); comma != std::string_view::npos) {
        // Full stops may group the whole part but not the decimals: "1,234.5" is refused.
        const std::string_view decimals = rest.substr(comma + 1);
        const auto whole = wholePart(rest.substr(0, comma));
        if (!whole || !allDigits(decimals)) return std::nullopt;
        return sign + *whole + "," + std::string(decimals);
    }
    // Grouping is tried before the lone full stop below, so "1.234" is kept as "1234", while
    // "1234.5", with four digits in front, becomes "1234,5".
    if (const auto whole = wholePart(rest)) return sign + *whole;
    // A full stop where the comma goes, as other programs write a decimal point.
    const auto dot = rest.find('.');
    if (std::count(rest.begin(), rest.end(), '.') == 1 && allDigits(rest.substr(0, dot)) &&
        allDigits(rest.substr(dot + 1)))
        return sign + std::string(rest.substr(0, dot)) + "," + std::string(rest.substr(dot + 1));
    return std::nullopt;
}

}  // namespace valtriq
