#pragma once
// "Automático" (Button5) opens the batch. A build without the batch (the Windows build, for
// now) shows the button as the rights decide, but never enabled.

#include "controls/Principal.h"
#include "model/Window.h"

namespace valtriq {

#if VALTRIQ_WITH_BATCH
inline constexpr bool kBatchBuilt = true;
#else
inline constexpr bool kBatchBuilt = false;
#endif

// Enables or disables "Automático"; without the batch it stays disabled.
inline void SetBatchButtonEnabled(Window& w, bool enabled) {
    w.setEnabled(controls::principal::Button5, enabled && kBatchBuilt);
}

}  // namespace valtriq
