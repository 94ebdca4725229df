#include "hostdb/ScriptSplitter.h"

#include <cctype>
#include <optional>
#include <sstream>

#include "hostdb/NamedParams.h"
#include "model/Errors.h"

namespace valtriq::hostdb {

namespace {

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Index just after the comment or quoted run that starts at i, or i when none starts there.
std::size_t skipLiteral(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
        const std::size_t end = text.find('\n', i);
        return end == std::string_view::npos ? text.size() : end + 1;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
        const std::size_t end = text.find("*/", i + 2);
        return end == std::string_view::npos ? text.size() : end + 2;
    }
    if (c == '\'' || c == '"') {
        std::size_t j = i + 1;
        while (j < text.size()) {
            if (text[j] == c) {
                if (j + 1 < text.size() && text[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return text.size();
    }
    return i;
}

// Index of the first character after the leading blanks and comments.
std::size_t headStart(std::string_view statement) {
    std::size_t i = 0;
    while (i < statement.size()) {
        if (isBlank(statement[i])) {
            ++i;
            continue;
        }
        if (statement[i] == '\'' || statement[i] == '"') break;
        const std::size_t after = skipLiteral(statement, i);
        if (after == i) break;
        i = after;
    }
    return i;
}

// The terminator a SET TERM statement names, or nothing when the statement is another.
std::optional<std::string> newTerminator(std::string_view statement) {
    std::istringstream words{std::string(statement.substr(headStart(statement)))};
    std::string first, second, third;
    words >> first >> second >> third;
    if (!equalsNoCase(first, "SET") || !equalsNoCase(second, "TERM")) return std::nullopt;
    // A terminator that is empty or opens a quote or a comment would never be found, and
    // the rest of the script would run as one statement or not at all.
    if (third.empty() || skipLiteral(third, 0) != 0)
        throw Error("SET TERM needs a terminator that is not a quote or a comment: " +
                    std::string(statement));
    return third;
}

}  // namespace

std::string statementHead(std::string_view statement) {
    return upperAscii(statement.substr(headStart(statement)));
}

std::vector<ScriptPiece> scriptPieces(std::string_view script) {
    std::vector<ScriptPiece> pieces;
    std::string terminator = ";";
    std::size_t start = 0;
    std::size_t i = 0;
    auto finish = [&](std::size_t end, std::size_t terminatorLength) {
        const std::string_view text = script.substr(start, end - start);
        ScriptPiece piece{ScriptPiece::Kind::Statement, start, text.size(), terminatorLength};
        if (auto term = newTerminator(text)) {
            piece.kind = ScriptPiece::Kind::SetTerm;
            terminator = *term;
        } else if (statementHead(text).empty()) {
            piece.kind = ScriptPiece::Kind::Blank;
        }
        pieces.push_back(piece);
    };
    while (i < script.size()) {
        const std::size_t after = skipLiteral(script, i);
        if (after != i) {
            i = after;
        } else if (script.compare(i, terminator.size(), terminator) == 0) {
            const std::size_t length = terminator.size();  // SET TERM changes it
            finish(i, length);
            i += length;
            start = i;
        } else {
            ++i;
        }
    }
    finish(script.size(), 0);
    return pieces;
}

std::vector<std::string> splitScript(std::string_view script) {
    std::vector<std::string> statements;
    for (const ScriptPiece& p : scriptPieces(script))
        if (p.kind == ScriptPiece::Kind::Statement)
            statements.emplace_back(script.substr(p.offset, p.length));
    return statements;
}

}  // namespace valtriq::hostdb
