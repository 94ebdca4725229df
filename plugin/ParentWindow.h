#pragma once
// The host's window handle as a widget (see ValtriqPlugin.h for what a handle is here).

#include <cstdint>

#include <QWidget>

namespace valtriq::plugin {

// nullptr for handle 0; throws valtriq::Error for a handle that names no widget.
QWidget* parentFromHandle(uintptr_t handle);

}  // namespace valtriq::plugin
