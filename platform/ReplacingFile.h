#pragma once
// A file written under a temporary name beside the file it replaces and then renamed over
// it, so that the old file stays whole until the new one is complete.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace valtriq::platform {

class ReplacingFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ReplacingFile {
  public:
    // Creates the temporary file, empty, beside `target` (on POSIX with the mode of the file
    // it replaces). Throws ReplacingFileError with the system's reason.
    explicit ReplacingFile(std::filesystem::path target);
    // Removes the temporary file unless it replaced the target.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The temporary file's name as the C library's fopen takes it, for libraries that open
    // a file by an 8-bit name: the path's own bytes on POSIX; on Windows its folder in the
    // ANSI code page, or by its short name where the code page lacks a character of it, and
    // a file name of ASCII letters.
    const std::string& narrowName() const { return narrow_; }

    // Puts the temporary file in the target's place. Throws ReplacingFileError.
    void replace();

  private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::string narrow_;
    bool replaced_ = false;
};

}  // namespace valtriq::platform
