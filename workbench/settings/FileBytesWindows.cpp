/*
 * Reads a whole file into a string through the Win32 file calls, in pieces of up to 8192 bytes. A
 * missing file comes back as nullopt, while other failures are thrown as IniFileError with the
 * path in UTF-8 and the system's text for the error.
 */
#include <windows.h>

#include "platform/SystemError.h"
#include "platform/WideText.h"
#include "workbench/settings/FileBytes.h"
#include "workbench/settings/IniError.h"

namespace valtriq::settings {

namespace {

[[noreturn]] void unreadable(const std::filesystem::path& path, DWORD error) {
    throw IniFileError("Unable to read " + platform::utf8FromPath(path) + ": " +
                       platform::systemErrorText(error));
}

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    // Others may read and write the file meanwhile, as a profile file is shared.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A missing folder on the way to the file counts as no file, just as a missing name does.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
        unreadable(path, error);  // a folder of that name, too (access denied)
    }
    std::string bytes;
    char buffer[8192];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
            // Taken before CloseHandle, which may set the last error anew.
            const DWORD error = GetLastError();
            CloseHandle(file);
            unreadable(path, error);
        }
        // A read that succeeds with zero bytes marks the end of the file.
        if (n == 0) break;
        bytes.append(buffer, n);
    }
    CloseHandle(file);
    return bytes;
}

}  // namespace valtriq::settings
