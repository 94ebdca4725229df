/*
 * Keeps a grid source's observers and tells them of its changes, in the order they were added. The
 * list holds bare pointers and owns none of them.
 */
#include "model/Grid.h"

#include <algorithm>

namespace valtriq {

void GridSource::addObserver(GridObserver* observer) {
    // Null and repeated observers are ignored, so each is told once per change and a single
    // removal is enough.
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void GridSource::removeObserver(GridObserver* observer) {
    // Removing an observer that is not in the list changes nothing.
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void GridSource::notifyReset() {
    tell([](GridObserver& o) { o.gridReset(); });
}

void GridSource::notifyRowsInserted(int first, int count) {
    tell([&](GridObserver& o) { o.gridRowsInserted(first, count); });
}

void GridSource::notifyRowsRemoved(int first, int count) {
    tell([&](GridObserver& o) { o.gridRowsRemoved(first, count); });
}

void GridSource::notifyRowChanged(int row) {
    tell([&](GridObserver& o) { o.gridRowChanged(row); });
}

void GridSource::notifyColumnsChanged() {
    tell([](GridObserver& o) { o.gridColumnsChanged(); });
}

void GridSource::notifyCurrentRowChanged(int row) {
    tell([&](GridObserver& o) { o.gridCurrentRowChanged(row); });
}

}  // namespace valtriq
