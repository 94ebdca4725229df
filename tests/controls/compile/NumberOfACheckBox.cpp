// Compiled by a test that expects it to fail: a number read from a check box.
#include "controls/Principal.h"
#include "model/Window.h"

namespace valtriq {
using namespace controls::principal;
double tableBox(const Window& w) {
    return w.number(cb50000);
}
}  // namespace valtriq
