// Built instead of the queued-input test when Qt's platform headers are not installed:
// fails and says what to install, rather than leaving the check out unnoticed.

#include <gtest/gtest.h>

TEST(StorePickDuringAnOperation, WaitsUntilTheOperationEnds) {
    FAIL() << "this test needs Qt's window-system interface: apt-get install "
              "qt6-base-private-dev, then configure again";
}
