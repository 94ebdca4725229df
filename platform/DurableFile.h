#pragma once
// A file written at its end, each write on the disk before it returns, so that a power cut
// keeps what was written (or, asked, left to the system, and on the disk with the next write
// that waits).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace valtriq::platform {

class DurableFile {
  public:
    // Creates the file, or empties it; nothing (and `error` says why) when it cannot.
    static std::optional<DurableFile> create(const std::filesystem::path& file, std::string& error);
    ~DurableFile();
    DurableFile(DurableFile&& other) noexcept;
    DurableFile& operator=(DurableFile&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    // Writes `bytes` at the end and, unless told not to, waits for the disk; the system's
    // reason when it fails.
    std::optional<std::string> append(std::string_view bytes, bool waitForDisk = true);
    // Empties the file; the system's reason when it fails.
    std::optional<std::string> empty();

  private:
    explicit DurableFile(void* handle) : handle_(handle) {}
    void* handle_;  // the file descriptor (POSIX) or HANDLE (Windows); null when moved from
};

}  // namespace valtriq::platform
