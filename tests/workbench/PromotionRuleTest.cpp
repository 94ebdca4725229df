#include <gtest/gtest.h>

#include "workbench/PromotionRule.h"

using namespace valtriq;

namespace {

TEST(PromotionRule, ListBetweenQuoteAfterColonAndQuoteBeforeComma) {
    struct Case {
        const char* valor;
        const char* user;
        std::vector<std::string> restricted;
        bool mayChange;
    };
    const Case cases[] = {
        {"PROMOCOES: '10;20', USUARIOS: ANA", "ANA", {"10", "20"}, true},
        {"PROMOCOES: '10;20', USUARIOS: ANA", "BETO", {"10", "20"}, false},
        // The user name counts anywhere in the text as a whole name: not joined to the list's
        // quote, nor inside a longer name.
        {"PROMOCOES: '10;BETO', X", "BETO", {"10", "BETO"}, false},
        {"PROMOCOES: '10;20', X, BETO", "BETO", {"10", "20"}, true},
        {"PROMOCOES: '10;20', USUARIOS: ADMIN;DEMO", "EMO", {"10", "20"}, false},
        {"PROMOCOES: '10;20', USUARIOS: JULIANA", "ANA", {"10", "20"}, false},
        {"PROMOCOES: '10\r\n20;;30', X", "", {"10", "20", "30"}, false},
        // Pieces are not trimmed.
        {"P: ' 10 ; 20', X", "X", {" 10 ", " 20"}, true},
        // No comma: an empty list. No colon: the list starts at the third character.
        {"PROMOCOES: '10;20'", "ana", {}, false},
        {"10;20, X", "X", {"2"}, true},
        {"P: '',", "P", {}, false},
        {"P: '', P", "P", {}, true},
        {"", "A", {}, false},
    };
    for (const Case& c : cases) {
        const PromotionRule r = parsePromotionRule(c.valor, c.user);
        EXPECT_EQ(r.restricted, c.restricted) << c.valor;
        EXPECT_EQ(r.mayChangeRestricted, c.mayChange) << c.valor << " / " << c.user;
    }
}

}  // namespace
