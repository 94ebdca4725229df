/*
 * Keeps the reported library ids in arrival order, behind one mutex, for the whole process.
 */
#include "host/LibOpenNotices.h"

#include <mutex>

namespace valtriq::host {

namespace {
struct Notices {
    std::mutex lock;
    std::vector<int32_t> ids;
};
Notices& notices() {
    static Notices n;
    return n;
}
}  // namespace

void recordLibOpen(int32_t libId) {
    Notices& n = notices();
    const std::lock_guard guard(n.lock);
    n.ids.push_back(libId);
}

std::vector<int32_t> libOpenNotices() {
    Notices& n = notices();
    const std::lock_guard guard(n.lock);
    // The copy is made before the guard unlocks, so callers read it without locking.
    return n.ids;
}

}  // namespace valtriq::host
