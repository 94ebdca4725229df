#pragma once
// What CallProc does on Windows: makes the workbench's view inside the host window, tells
// the host it is open, opens the workbench on the host database with the host's
// credentials, and shows it. The view is one piece plugged in (WorkbenchView.h); the
// opening is the one every program shares (assembly/OpenWorkbench.h).

#include <windows.h>

#include <cstdint>

#include "assembly/OpenWorkbench.h"

namespace valtriq::plugin {

struct CallArguments {
    HWND parentWindow = nullptr;
    int32_t libId = 0;
    HostArguments host;  // caption, database, login, as UTF-8
    CallArguments() = default;
    CallArguments(CallArguments&&) = default;
    CallArguments(const CallArguments&) = delete;
    CallArguments& operator=(const CallArguments&) = delete;
    ~CallArguments();  // wipes the copy of the password
};

// The host's arguments, their 8-bit texts taken from the ANSI code page to UTF-8; a null
// text is empty.
CallArguments argumentsFromHost(const char* caption, HWND parentWindow, int32_t libId,
                                const char* databaseName, const char* userName,
                                const char* password);

// Runs the steps in order. Any error is shown in a message box with the error's own text,
// an information icon and one OK button, and the window is then not shown; nothing escapes.
void callProc(const CallArguments& args) noexcept;

}  // namespace valtriq::plugin
