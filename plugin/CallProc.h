#pragma once
// What CallProc does: creates the workbench window inside the host window, tells the host
// it is open, opens the workbench on the host database with the host's credentials, and
// shows it.

#include <cstdint>

#include "assembly/OpenWorkbench.h"

namespace valtriq::plugin {

struct CallArguments {
    uintptr_t parentWindow = 0;
    int32_t libId = 0;
    HostArguments host;  // caption, database, login; the files in the host's folder
};

// Runs the steps in order. Any error is shown in a message box with the error's own
// message, and the window is then not shown; nothing escapes.
void callProc(const CallArguments& args) noexcept;

}  // namespace valtriq::plugin
