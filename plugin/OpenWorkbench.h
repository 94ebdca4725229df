#pragma once
// What CallProc does: creates the workbench window inside the host window, tells the host
// it is open, connects to the host database with the host's credentials, and shows it.

#include <cstdint>
#include <string>

namespace valtriq::plugin {

struct CallArguments {
    std::string caption;
    uintptr_t parentWindow = 0;
    int32_t libId = 0;
    std::string databaseName;
    std::string userName;
    std::string password;  // a login parameter of the main connection, nothing else
};

// Runs the steps in order. Any error is shown in a message box with the error's own
// message, and the window is then not shown; nothing escapes.
void openWorkbench(const CallArguments& args) noexcept;

}  // namespace valtriq::plugin
