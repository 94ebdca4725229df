// Compiled by a test that expects it to fail: the handle is misspelt.
#include "controls/Principal.h"
#include "model/Window.h"

namespace valtriq {
using namespace controls::principal;
std::string typedCode(const Window& w) {
    return w.text(eCodgo);
}
}  // namespace valtriq
