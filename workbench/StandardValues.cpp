/*
 * Sorts before removing repeats, because unique drops only adjacent ones; the minimum and maximum
 * then stand at front and back.
 */
#include "workbench/StandardValues.h"

#include <algorithm>

namespace valtriq {

void StandardValues::assign(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    values_ = std::move(v);
}

}  // namespace valtriq
