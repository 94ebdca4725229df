#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/DurableFile.h"

namespace valtriq::platform {

namespace {

// The descriptor is kept in the handle as descriptor + 1, so that null means none.
int fdOf(void* handle) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(handle)) - 1;
}

}  // namespace

std::optional<DurableFile> DurableFile::create(const std::filesystem::path& file,
                                               std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    return DurableFile(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd) + 1));
}

DurableFile::~DurableFile() {
    if (handle_ != nullptr) ::close(fdOf(handle_));
}

DurableFile::DurableFile(DurableFile&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

std::optional<std::string> DurableFile::append(std::string_view bytes, bool waitForDisk) {
    const int fd = fdOf(handle_);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::string(std::strerror(errno));
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (waitForDisk && ::fdatasync(fd) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

std::optional<std::string> DurableFile::empty() {
    const int fd = fdOf(handle_);
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return std::string(std::strerror(errno));
    return std::nullopt;
}

}  // namespace valtriq::platform
