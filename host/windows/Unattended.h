#pragma once
// The host's runs that need nobody at the screen (the demo, start-up timing, tests): the
// plug-in opened through its menu entry, the message boxes that come up written to the
// error stream and closed, a code typed into the workbench as a buyer types it, a picture of
// the host's window.

#include <windows.h>

#include <filesystem>
#include <string>

namespace valtriq::host {

class HostWindow;

// The plug-in's window inside the host's area, once CallProc made one; null otherwise.
HWND workbenchWindow(const HostWindow& host);

// Key presses, as the keyboard makes them, into the window that has the focus: each
// character of the text, then Enter. False when a key could not be sent.
bool typeAndEnter(HWND foreground, const std::wstring& text);

// Without a picture the run only opens the workbench (--exit-when-shown).
struct UnattendedRun {
    std::filesystem::path screenshot;  // none: no picture
    std::wstring typedCode;            // with a picture: typed before it, then Enter
};

// Opens the plug-in through its menu entry and waits for it to settle. Prints whether the
// plug-in told the host it is open and whether its window is in the host's. Then types the
// code, if any, and writes the picture, if asked (the boxes the typing brings up are part of
// what it shows). Returns 0 when the workbench's window was shown with no message box while
// it opened and the picture, if any, was written; 1 otherwise.
int runUnattended(HostWindow& host, const UnattendedRun& run);

}  // namespace valtriq::host
