#pragma once
// Lock state of an input field: a locked field is read-only, grey and out of the tab order.

#include "model/Window.h"

namespace valtriq::pricing {

void LockField(Window& w, id::Input field);
void UnlockField(Window& w, id::Input field);
bool isLocked(const Window& w, id::Input field);

}  // namespace valtriq::pricing
