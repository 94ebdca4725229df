#include "hostdb/ScriptSplitter.h"

#include <cctype>
#include <sstream>

#include "hostdb/NamedParams.h"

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

}  // namespace

std::string statementHead(std::string_view statement) {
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
    return upperAscii(statement.substr(i));
}

std::vector<std::string> splitScript(std::string_view script) {
    std::vector<std::string> statements;
    std::string terminator = ";";
    std::size_t start = 0;
    std::size_t i = 0;
    auto finish = [&](std::size_t end) {
        const std::string statement(script.substr(start, end - start));
        const std::string head = statementHead(statement);
        std::istringstream words(head);
        std::string first, second, third;
        words >> first >> second >> third;
        if (first == "SET" && second == "TERM") {
            terminator = third;
        } else if (!head.empty()) {
            statements.push_back(statement);
        }
    };
    while (i < script.size()) {
        const std::size_t after = skipLiteral(script, i);
        if (after != i) {
            i = after;
        } else if (script.compare(i, terminator.size(), terminator) == 0) {
            const std::size_t length = terminator.size();  // SET TERM changes it
            finish(i);
            i += length;
            start = i;
        } else {
            ++i;
        }
    }
    finish(script.size());
    return statements;
}

}  // namespace valtriq::hostdb
