/*
 * Reads and rewrites a settings file, keeping nothing in memory between calls. Reading runs from
 * readBytes through decodeText into an IniText, which answers the lookup. Writing loads the file
 * the same way, changes the text in memory, encodes it as it was and hands the bytes to
 * replaceFile. A missing file is an ordinary case throughout, whereas an unreadable one throws.
 */
#include "workbench/settings/IniFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "workbench/settings/IniEncoding.h"
#include "workbench/settings/IniError.h"
#include "workbench/settings/ReplaceFile.h"

namespace valtriq::settings {

namespace {

[[noreturn]] void unreadable(const std::filesystem::path& path, int error) {
    throw IniFileError("Unable to read " + path.string() + ": " + std::strerror(error));
}

// The file's bytes, nothing when there is no file.
std::optional<std::string> readBytes(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file counts as empty. If a refused permission did too, write would
        // replace settings it had never read.
        if (errno == ENOENT) return std::nullopt;
        unreadable(path, errno);
    }
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            unreadable(path, error);  // a folder of that name, too
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// The file's decoded text, nothing when there is no file.
std::optional<DecodedText> load(const std::filesystem::path& path) {
    const auto bytes = readBytes(path);
    if (!bytes) return std::nullopt;
    try {
        return decodeText(*bytes);
    } catch (const IniFileError& e) {
        // decodeText sees only bytes, so the path is added to its message here.
        throw IniFileError(path.string() + ": " + e.what());
    }
}

}  // namespace

std::optional<IniText> IniFile::read() const {
    auto decoded = load(path_);
    if (!decoded) return std::nullopt;
    return IniText(decoded->text);
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const auto text = read();
    // A missing file gives the fallback just as a missing key does.
    return text ? text->readString(section, key, fallback) : std::string(fallback);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    const auto text = read();
    return text ? text->readInteger(section, key, fallback) : fallback;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    const IniEntry entry{std::string(section), std::string(key), std::string(value)};
    write(std::span(&entry, 1));
}

void IniFile::write(std::span<const IniEntry> entries) {
    const auto decoded = load(path_);
    IniText text(decoded ? decoded->text : "");
    // The entries are applied in order, so the later of two for the same key wins. A refused name
    // or value throws here, before the file is touched, and none of the entries is written.
    for (const IniEntry& e : entries) text.write(e.section, e.key, e.value);
    const std::string bytes =
        encodeText(text.text(), decoded ? decoded->encoding : TextEncoding::Utf8);
    replaceFile(path_, bytes);
}

}  // namespace valtriq::settings
