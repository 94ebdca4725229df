#include "ui/view/PendingRefreshes.h"

#include <algorithm>

#include "ui/view/Binder.h"

namespace valtriq::ui {

void PendingRefreshes::eventStarted() {
    ++events_;
}

void PendingRefreshes::eventEnded() {
    if (events_ > 0 && --events_ == 0) flush();
}

void PendingRefreshes::flush() {
    // A refresh may bring a binder or take one away (a window closing): walk a copy, and
    // only the binders still there.
    const std::vector<Binder*> binders = binders_;
    for (Binder* b : binders)
        if (std::find(binders_.begin(), binders_.end(), b) != binders_.end()) b->refreshPending();
}

void PendingRefreshes::attach(Binder* binder) {
    binders_.push_back(binder);
}

void PendingRefreshes::detach(Binder* binder) {
    binders_.erase(std::remove(binders_.begin(), binders_.end(), binder), binders_.end());
}

PendingRefreshes::NestedLoop::NestedLoop(PendingRefreshes* refreshes) : refreshes_(refreshes) {
    if (!refreshes_) return;
    refreshes_->flush();
    events_ = refreshes_->events_;
    refreshes_->events_ = 0;
}

PendingRefreshes::NestedLoop::~NestedLoop() {
    if (refreshes_) refreshes_->events_ += events_;
}

}  // namespace valtriq::ui
