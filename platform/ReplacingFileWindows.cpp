/*
 * Keeps two names for one temporary file: the wide path, used to create, move and delete it, and
 * an 8-bit name for libraries that open it themselves. The constructor finds the folder's 8-bit
 * form first and then creates the file, so a folder without one fails before anything is on disk.
 * Until replace() succeeds, the destructor deletes the file.
 */
#include <windows.h>

#include <optional>
#include <random>

#include "platform/ReplacingFile.h"
#include "platform/SystemError.h"
#include "platform/WideTextWindows.h"

namespace valtriq::platform {

namespace {

// `wide` in the ANSI code page, or nothing when a character of it is not there.
std::optional<std::string> ansiExactly(const std::wstring& wide) {
    // With WC_NO_BEST_FIT_CHARS a missing character sets this flag; otherwise a lookalike could be
    // put in silently and the name would point to another folder.
    BOOL lossy = FALSE;
    const int size = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0,
                                      nullptr, &lossy);
    if (n <= 0 || lossy) return std::nullopt;
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, text.data(), n, nullptr,
                        &lossy);
    if (lossy) return std::nullopt;
    return text;
}

// The folder's name as fopen takes it: in the ANSI code page, or its short name.
std::string narrowFolder(const std::filesystem::path& folder) {
    // A bare file name such as "a.xls" has an empty parent, which stands for the current folder.
    const std::wstring wide = folder.empty() ? std::wstring(L".") : folder.native();
    if (auto ansi = ansiExactly(wide)) return *ansi;
    std::wstring shortName(MAX_PATH, L'\0');
    DWORD n =
        GetShortPathNameW(wide.c_str(), shortName.data(), static_cast<DWORD>(shortName.size()));
    // A result above the buffer's size is the size needed, terminator included; on success it is
    // the length without it.
    if (n > shortName.size()) {
        shortName.resize(n);
        n = GetShortPathNameW(wide.c_str(), shortName.data(), n);
    }
    if (n == 0) throw ReplacingFileError(systemErrorText(GetLastError()));
    shortName.resize(n);
    // The short name is checked too, since a volume without short names can give the long one
    // back.
    if (auto ansi = ansiExactly(shortName)) return *ansi;
    throw ReplacingFileError("a pasta não tem nome que a biblioteca de planilhas leia");
}

}  // namespace

ReplacingFile::ReplacingFile(std::filesystem::path target) : target_(std::move(target)) {
    const std::string folder = narrowFolder(target_.parent_path());
    std::random_device random;
    for (int attempt = 0;; ++attempt) {
        const std::string name = "~vlt" + std::to_string(random() % 1000000) + ".tmp";
        temporary_ = target_.parent_path() / name;
        // CREATE_NEW fails on an existing name, so no other file is ever overwritten; the random
        // draw is then repeated, at most 101 times in all.
        const HANDLE file = CreateFileW(temporary_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            // The handle was opened without sharing, so the file could not be opened by name while
            // it stayed open.
            CloseHandle(file);
            narrow_ = folder + '\\' + name;
            return;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS || attempt == 100)
            throw ReplacingFileError(systemErrorText(error));
    }
}

ReplacingFile::~ReplacingFile() {
    if (!replaced_) DeleteFileW(temporary_.c_str());
}

void ReplacingFile::replace() {
    // On failure replaced_ stays false, the old target remains and the destructor still removes
    // the temporary file.
    if (!MoveFileExW(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING))
        throw ReplacingFileError(systemErrorText(GetLastError()));
    replaced_ = true;
}

}  // namespace valtriq::platform
