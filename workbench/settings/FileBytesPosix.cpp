/*
 * Reads a whole file into a string through the POSIX calls, in pieces of up to 8192 bytes until a
 * read returns zero. A missing file comes back as nullopt, while other failures to open or read
 * are thrown as IniFileError with the system's text for the error number.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "workbench/settings/FileBytes.h"
#include "workbench/settings/IniError.h"

namespace valtriq::settings {

namespace {

[[noreturn]] void unreadable(const std::filesystem::path& path, int error) {
    throw IniFileError("Unable to read " + path.string() + ": " + std::strerror(error));
}

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        unreadable(path, errno);
    }
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        // A signal that arrived before any byte was read is no failure: the same read is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Taken before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            unreadable(path, error);  // a folder of that name, too
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace valtriq::settings
