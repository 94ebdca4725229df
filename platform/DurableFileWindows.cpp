#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/DurableFile.h"
#include "platform/SystemError.h"

namespace valtriq::platform {

std::optional<DurableFile> DurableFile::create(const std::filesystem::path& file,
                                               std::string& error) {
    const HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = systemErrorText(GetLastError());
        return std::nullopt;
    }
    return DurableFile(h);
}

DurableFile::~DurableFile() {
    if (handle_ != nullptr) CloseHandle(handle_);
}

DurableFile::DurableFile(DurableFile&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

std::optional<std::string> DurableFile::append(std::string_view bytes, bool waitForDisk) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr) || written == 0)
            return systemErrorText(GetLastError());
        bytes.remove_prefix(written);
    }
    if (waitForDisk && !FlushFileBuffers(handle_)) return systemErrorText(GetLastError());
    return std::nullopt;
}

std::optional<std::string> DurableFile::empty() {
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(handle_, start, nullptr, FILE_BEGIN) || !SetEndOfFile(handle_))
        return systemErrorText(GetLastError());
    return std::nullopt;
}

}  // namespace valtriq::platform
