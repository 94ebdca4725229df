#include <windows.h>

#include <utility>

#include "platform/Library.h"
#include "platform/WideTextWindows.h"

namespace valtriq::platform {

namespace {

std::string systemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n > 0 && text != nullptr ? std::wstring(text, n) : std::wstring();
    if (text != nullptr) LocalFree(text);
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    const std::string code_text = "erro " + std::to_string(code);
    return message.empty() ? code_text : utf8FromWide(message) + " (" + code_text + ")";
}

}  // namespace

Library::Library(const std::filesystem::path& file) {
    // A library that cannot be found is reported here, not in a box of the system's own.
    UINT previous = 0;
    const bool quiet = SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous) != 0;
    HMODULE module = file.has_parent_path()
                         ? LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)
                         : LoadLibraryW(file.c_str());
    const DWORD error = GetLastError();
    if (quiet) SetThreadErrorMode(previous, nullptr);
    handle_ = reinterpret_cast<void*>(module);
    if (module == nullptr) failure_ = systemMessage(error);
}

Library::Library(Library&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), failure_(std::move(other.failure_)) {}

Library& Library::operator=(Library&& other) noexcept {
    if (this != &other) {
        if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
        handle_ = std::exchange(other.handle_, nullptr);
        failure_ = std::move(other.failure_);
    }
    return *this;
}

Library::~Library() {
    if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

LibraryFunction Library::function(const char* name) const {
    if (handle_ == nullptr) return nullptr;
    const FARPROC f = GetProcAddress(static_cast<HMODULE>(handle_), name);
    // FARPROC only stands for the function's real type, as LibraryFunction does.
    return reinterpret_cast<LibraryFunction>(f);
}

}  // namespace valtriq::platform
