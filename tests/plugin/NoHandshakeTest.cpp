// A host executable without the SetLibOpen export (this test program has none): the
// workbench opens all the same and nothing is reported.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include "host/LibOpenNotices.h"
#include "tests/plugin/HostFixture.h"

namespace valtriq::test {
namespace {

class HostWithoutHandshake : public ::testing::Test, public HostFixture {};

TEST_F(HostWithoutHandshake, TheWorkbenchOpensAndNothingIsReported) {
    void* self = dlopen(nullptr, RTLD_LAZY);
    ASSERT_EQ(dlsym(self, "SetLibOpen"), nullptr) << "this program must not export SetLibOpen";
    dlclose(self);

    startHost("DEMO");
    pickMenuEntry();
    ASSERT_NE(workbench(), nullptr);
    EXPECT_TRUE(workbench()->isVisible());
    EXPECT_TRUE(watcher.seen.empty()) << watcher.texts().join("; ").toStdString();
    EXPECT_TRUE(host::libOpenNotices().empty());
}

}  // namespace
}  // namespace valtriq::test
