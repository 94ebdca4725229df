#pragma once
// Lock state of an input field: a locked field is read-only, grey and out of the tab order.

#include <string_view>

#include "model/Window.h"

namespace valtriq::pricing {

void LockField(Window& w, std::string_view field);
void UnlockField(Window& w, std::string_view field);
bool isLocked(const Window& w, std::string_view field);

}  // namespace valtriq::pricing
