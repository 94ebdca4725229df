/*
 * Reads, sets and removes variables of the running process, with one variant for Windows and one
 * for POSIX. ScopedEnvironment saves the present value through current(), hands the new one to
 * setEnvironment and passes the saved one back in its destructor, so scopes nested on one name
 * restore it when they end in reverse order. An absent variable is nullopt on the whole path,
 * which is how it ends up removed again and not set to an empty text.
 */
#include "tests/support/Environment.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace valtriq::test {

namespace {

#ifdef _WIN32
// Values are UTF-8 here and wide for Windows, as paths are.
std::wstring wide(const std::string& utf8) {
    // MultiByteToWideChar fails for a length of zero, so the empty string is answered before it is
    // called.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // Called without a buffer, it returns the number of wide characters needed; the second call
    // fills them in. The length is given, so no terminating null is counted.
    std::wstring w(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, w.data(), static_cast<int>(w.size()));
    return w;
}

std::optional<std::string> current(const std::string& name) {
    const wchar_t* value = _wgetenv(wide(name).c_str());
    if (value == nullptr) return std::nullopt;
    const int size = static_cast<int>(wcslen(value));
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, value, size, nullptr,
                                                                  0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, value, size, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}
#else
std::optional<std::string> current(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A std::string must not be built from a null pointer.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}
#endif

}  // namespace

void setEnvironment(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // _wputenv_s also sets the variable for the process, as GetEnvironmentVariableW reads
    // it; an empty value removes it.
    _wputenv_s(wide(name).c_str(), value ? wide(*value).c_str() : L"");
#else
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
#endif
}

// name_ is declared before previous_, so current() reads the member already filled and not the
// parameter that was moved from.
ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), previous_(current(name_)) {
    setEnvironment(name_, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    setEnvironment(name_, previous_);
}

}  // namespace valtriq::test
