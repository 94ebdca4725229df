/*
 * Switches three properties of an input together, so that locking and unlocking are exact
 * opposites.
 */
#include "pricing/Lock.h"

namespace valtriq::pricing {

void LockField(Window& w, id::Input field) {
    w.modify(field, [](Control& c) {
        c.readOnly = true;
        c.colour = colour::Locked;
        c.tabStop = false;
    });
}

void UnlockField(Window& w, id::Input field) {
    w.modify(field, [](Control& c) {
        c.readOnly = false;
        c.colour = colour::White;
        c.tabStop = true;
    });
}

// All three properties must match: a field that is merely read-only does not count as locked.
bool isLocked(const Window& w, id::Input field) {
    const Control& c = w[field];
    return c.readOnly && c.colour == colour::Locked && !c.tabStop;
}

}  // namespace valtriq::pricing
