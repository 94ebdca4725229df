// Compiled by a test that expects it to fail: a check mark set on a label.
#include "controls/Principal.h"
#include "model/Window.h"

namespace valtriq {
using namespace controls::principal;
void tick(Window& w) {
    w.setChecked(Label84, true);
}
}  // namespace valtriq
