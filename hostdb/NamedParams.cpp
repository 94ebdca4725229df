/*
 * Rewrites SQL that names its parameters into SQL with ? markers, in one pass from left to right
 * that copies quoted text and comments unchanged. Each distinct name is kept once, while
 * occurrences and places grow together by one entry per marker, so a caller can hold one value per
 * name and still bind it at each marker. The same search by name serves the parser and later
 * lookups.
 */
#include "hostdb/NamedParams.h"

#include <cctype>

namespace valtriq::hostdb {

namespace {

bool isNameChar(char c) {
    // The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$';
}

// Copies a quoted run (quote doubled inside it) and returns the index after it.
std::size_t copyQuoted(std::string_view text, std::size_t i, std::string& out) {
    const char quote = text[i];
    out += text[i++];
    while (i < text.size()) {
        out += text[i];
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                // A doubled quote stays inside the run, so 'it''s :x' is one run and :x in it is
                // no parameter.
                out += text[++i];
            } else {
                return i + 1;
            }
        }
        ++i;
    }
    // A run that is never closed is copied to the end of the text.
    return i;
}

}  // namespace

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

int findName(const NamedSql& parsed, std::string_view name) {
    for (std::size_t i = 0; i < parsed.names.size(); ++i) {
        if (equalsNoCase(parsed.names[i], name)) return static_cast<int>(i);
    }
    return -1;
}

NamedSql parseNamedParams(std::string_view text) {
    NamedSql result;
    std::string& out = result.sql;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            i = copyQuoted(text, i, out);
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            const std::size_t end = text.find('\n', i);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            out.append(text.substr(i, stop - i));
            i = stop;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
            out.append(text.substr(i, stop - i));
            i = stop;
        } else if (c == ':' && i + 1 < text.size() && isNameChar(text[i + 1])) {
            std::size_t end = i + 1;
            while (end < text.size() && isNameChar(text[end])) ++end;
            const std::string_view name = text.substr(i + 1, end - i - 1);
            // A repeated name reuses its index: ":A + :b + :a" gives "? + ? + ?", names {A, b},
            // occurrences {0, 1, 0} and places {0, 4, 8}.
            int index = findName(result, name);
            if (index < 0) {
                result.names.emplace_back(name);
                index = static_cast<int>(result.names.size() - 1);
            }
            result.occurrences.push_back(static_cast<std::size_t>(index));
            // Taken before the marker is appended, so it is the index of the ? itself.
            result.places.push_back(out.size());
            out += '?';
            i = end;
        } else {
            // Only counted here; Query::Impl::execute refuses to run when the count is above zero.
            if (c == '?') ++result.positional;
            out += c;
            ++i;
        }
    }
    return result;
}

}  // namespace valtriq::hostdb
