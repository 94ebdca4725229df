#pragma once
// A library loaded at run time and the functions found in it by name.

#include <filesystem>
#include <string>

namespace valtriq::platform {

// A function of a loaded library, to be cast to its real type (which on 32-bit Windows
// includes its calling convention).
using LibraryFunction = void (*)();

class Library {
  public:
    // Loads the file: a name without a folder by the platform's search (the dynamic
    // loader's paths; on Windows the DLL search path), a path with a folder from there (on
    // Windows the libraries it needs are then looked for beside it first). A failure leaves
    // the library empty, with the system's reason in failure().
    explicit Library(const std::filesystem::path& file);
    Library(Library&& other) noexcept;
    Library& operator=(Library&& other) noexcept;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    bool loaded() const { return handle_ != nullptr; }
    const std::string& failure() const { return failure_; }  // UTF-8
    // Null when the library is empty or has no function of that name.
    LibraryFunction function(const char* name) const;

  private:
    void* handle_ = nullptr;
    std::string failure_;
};

}  // namespace valtriq::platform
