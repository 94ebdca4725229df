#pragma once
// A picture of a window as it stands on the screen, frame and menu included, written as a
// PNG by Windows' own imaging component (WIC).

#include <windows.h>

#include <filesystem>
#include <string>

namespace valtriq::host {

// Brings the window to the top, lets it paint, and writes what the screen shows of it.
// Returns an empty text when the file is written, else why it is not.
std::string writeWindowPicture(HWND window, const std::filesystem::path& file);

}  // namespace valtriq::host
