// Texts kept once each: equal texts share their number, and every text kept comes back as
// it went, however many the pool holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/list/TextPool.h"

namespace valtriq::batch {
namespace {

TEST(TextPool, EqualTextsShareANumberAndEveryTextComesBack) {
    TextPool pool;
    const TextPool::Id empty = pool.intern("");
    const TextPool::Id varens = pool.intern("VARENS");
    EXPECT_NE(empty, 0u);
    EXPECT_NE(varens, empty);
    EXPECT_EQ(pool.intern(std::string("VAR") + "ENS"), varens);
    EXPECT_EQ(pool.intern(""), empty);
    EXPECT_NE(pool.intern("VARENS "), varens);
    EXPECT_NE(pool.intern(std::string("VARENS\0", 7)), varens);

    // Enough texts for the table to grow many times over.
    std::vector<TextPool::Id> ids;
    for (int i = 0; i < 20000; ++i) ids.push_back(pool.intern("PNEU " + std::to_string(i)));
    for (int i = 0; i < 20000; ++i) {
        const std::string text = "PNEU " + std::to_string(i);
        ASSERT_EQ(pool.text(ids[static_cast<std::size_t>(i)]), text);
        ASSERT_EQ(pool.intern(text), ids[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(pool.text(varens), "VARENS");
    EXPECT_EQ(pool.text(empty), "");
    EXPECT_EQ(pool.size(), 20004u);

    pool.clear();
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_EQ(pool.text(pool.intern("SIM")), "SIM");
}

}  // namespace
}  // namespace valtriq::batch
