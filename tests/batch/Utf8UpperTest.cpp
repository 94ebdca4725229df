// Upper case as the buyers' code page has it: the Latin letters with their accents, and
// nothing else touched.

#include <gtest/gtest.h>

#include "batch/list/Utf8Text.h"

namespace valtriq::batch {
namespace {

TEST(UpperText, UpperCasesTheLettersOfTheCodePage) {
    const std::pair<const char*, const char*> cases[] = {
        {"varens", "VARENS"},
        {"chegou em março", "CHEGOU EM MARÇO"},
        {"ação àéíõü", "AÇÃO ÀÉÍÕÜ"},
        {"ÿ š œ ž", "Ÿ Š Œ Ž"},
        {"3 ÷ 4 ß", "3 ÷ 4 ß"},  // no upper case of its own in the code page
        {"€ 12,50 – ok", "€ 12,50 – OK"},
        {"日本 a", "日本 A"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(upperText(in), out) << in;
}

}  // namespace
}  // namespace valtriq::batch
