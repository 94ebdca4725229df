// Compiled by a test that expects it to compile: the snippets beside it written right.
#include "controls/Principal.h"
#include "model/Window.h"

namespace valtriq {
using namespace controls::principal;
std::string typedCode(const Window& w) {
    return w.text(eCodigo);
}
double tableBox(const Window& w) {
    return w.number(eVlr50);
}
void tick(Window& w) {
    w.setChecked(cb50000, true);
}
}  // namespace valtriq
