#include <windows.h>

#include <utility>

#include "platform/Library.h"
#include "platform/SystemError.h"

namespace valtriq::platform {

Library::Library(const std::filesystem::path& file) {
    // A library that cannot be found is reported here, not in a box of the system's own.
    DWORD previous = 0;
    const bool quiet = SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous) != 0;
    HMODULE module = file.has_parent_path()
                         ? LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)
                         : LoadLibraryW(file.c_str());
    const DWORD error = GetLastError();
    if (quiet) SetThreadErrorMode(previous, nullptr);
    handle_ = reinterpret_cast<void*>(module);
    if (module == nullptr) failure_ = systemErrorText(error);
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
