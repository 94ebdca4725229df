/*
 * Cuts the restricted list out of the rule text by the positions of its first colon and first
 * comma, then splits it, and separately looks for the user name in the whole text.
 */
#include "workbench/PromotionRule.h"

#include "workbench/NameList.h"

namespace valtriq {

PromotionRule parsePromotionRule(const std::string& valor, const std::string& userName) {
    PromotionRule rule;
    // Positions counted from 1, 0 when absent.
    const auto colon = valor.find(':');
    const auto comma = valor.find(',');
    const long p = colon == std::string::npos ? 0 : static_cast<long>(colon) + 1;
    const long q = comma == std::string::npos ? 0 : static_cast<long>(comma) + 1;
    const long start = p + 3;  // first character of the list
    // With "P: '10;20', ANA", p is 2 and q is 11, so start is 5 and length is 9 - 5 + 1 = 5: the
    // list is "10;20". Without a comma the length is negative and the list stays empty.
    const long length = (q - 2) - start + 1;
    std::string list;
    if (length > 0 && start <= static_cast<long>(valor.size()))
        list = valor.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
    std::string piece;
    for (char c : list) {
        if (c == ';' || c == '\r' || c == '\n') {
            // Empty pieces are dropped, so ";;" or a CR LF pair adds no blank entry.
            if (!piece.empty()) rule.restricted.push_back(piece);
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    if (!piece.empty()) rule.restricted.push_back(piece);
    rule.mayChangeRestricted = holdsName(valor, userName);
    return rule;
}

}  // namespace valtriq
