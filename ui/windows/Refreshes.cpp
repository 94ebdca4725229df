#include "ui/windows/Refreshes.h"

#include <algorithm>

namespace valtriq::win {

void Refreshes::eventEnded() {
    if (events_ > 0 && --events_ == 0) flush();
}

void Refreshes::flush() {
    // A refresh may open or close a window: walk a copy, and only the windows still there.
    const std::vector<Refreshable*> windows = windows_;
    for (Refreshable* w : windows)
        if (std::find(windows_.begin(), windows_.end(), w) != windows_.end()) w->refreshPending();
}

void Refreshes::detach(Refreshable* window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

Refreshes::NestedLoop::NestedLoop(Refreshes& refreshes) : refreshes_(refreshes) {
    refreshes_.flush();
    events_ = refreshes_.events_;
    refreshes_.events_ = 0;
}

Refreshes::NestedLoop::~NestedLoop() {
    refreshes_.events_ += events_;
}

}  // namespace valtriq::win
