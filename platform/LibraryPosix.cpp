#include <dlfcn.h>

#include <utility>

#include "platform/Library.h"

namespace valtriq::platform {

Library::Library(const std::filesystem::path& file) {
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) return;
    const char* reason = dlerror();
    failure_ = reason != nullptr ? reason : "dlopen failed";
    // dlerror names the file first; the caller names it already.
    const std::string prefix = file.string() + ": ";
    if (failure_.compare(0, prefix.size(), prefix) == 0) failure_.erase(0, prefix.size());
}

Library::Library(Library&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), failure_(std::move(other.failure_)) {}

Library& Library::operator=(Library&& other) noexcept {
    if (this != &other) {
        if (handle_ != nullptr) dlclose(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
        failure_ = std::move(other.failure_);
    }
    return *this;
}

Library::~Library() {
    if (handle_ != nullptr) dlclose(handle_);
}

LibraryFunction Library::function(const char* name) const {
    if (handle_ == nullptr) return nullptr;
    return reinterpret_cast<LibraryFunction>(dlsym(handle_, name));
}

}  // namespace valtriq::platform
