/*
 * Replaces a file's content through the Win32 calls: a temporary file in the target's folder takes
 * the bytes, is flushed and closed, and is then moved over the target. Failures are thrown as
 * IniFileError, and until the move has succeeded the TemporaryFile destructor deletes the new file
 * on the way out. What the producer throws takes the same path.
 */
#include <windows.h>

#include <random>
#include <string>
#include <system_error>

#include "platform/SystemError.h"
#include "platform/WideText.h"
#include "workbench/settings/IniError.h"
#include "workbench/settings/ReplaceFile.h"

namespace valtriq::settings {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& file, DWORD error) {
    throw IniFileError("Unable to write to " + platform::utf8FromPath(file) + ": " +
                       platform::systemErrorText(error));
}

// The temporary file beside the target: removed again unless it was moved into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(const fs::path& target) {
        std::random_device random;
        // CREATE_NEW refuses a name that is already taken, so another file is never overwritten.
        // Just that case draws a new random number, for up to 100 names; a different error, such
        // as a missing folder, ends the loop at once.
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = target.parent_path() /
                    (L"." + target.filename().wstring() + L"." + std::to_wstring(random()));
            handle_ = CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle_ != INVALID_HANDLE_VALUE) return;
            if (GetLastError() != ERROR_FILE_EXISTS) break;
        }
        fail(target, GetLastError());
    }
    // The handle is closed first because it was opened without sharing, and DeleteFileW fails on a
    // file still held that way.
    ~TemporaryFile() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        if (!moved_) DeleteFileW(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    HANDLE handle() const { return handle_; }
    const fs::path& name() const { return name_; }
    // Closes the file; the error when closing reports a failed write, else 0.
    DWORD close() {
        const bool closed = CloseHandle(handle_) != 0;
        // Cleared whatever the result, so that the destructor does not close the handle again.
        handle_ = INVALID_HANDLE_VALUE;
        return closed ? 0 : GetLastError();
    }
    void moved() { moved_ = true; }

  private:
    fs::path name_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool moved_ = false;
};

DWORD writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count, so a piece is written in chunks of at most 1 GiB: 2.5
        // GiB goes out as 1, 1 and 0.5.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return GetLastError();
        bytes.remove_prefix(written);
    }
    return 0;
}

}  // namespace

void replaceFile(const fs::path& file, std::string_view bytes) {
    replaceFile(file, [bytes](const ByteSink& put) { put(bytes); });
}

void replaceFile(const fs::path& file, const std::function<void(const ByteSink&)>& produce) {
    std::error_code ec;
    // Moving over a symbolic link would replace the link itself, so the path it leads to is used,
    // or the given path if working it out reports an error.
    fs::path target = fs::is_symlink(file, ec) ? fs::weakly_canonical(file, ec) : file;
    if (ec) target = file;
    // A bare a.ini gets the current folder as its parent, so the temporary file is created there.
    if (target.parent_path().empty()) target = fs::path(".") / target;

    TemporaryFile temporary(target);
    produce([&](std::string_view bytes) {
        if (const DWORD error = writeAll(temporary.handle(), bytes)) fail(target, error);
    });
    // Flushed while the handle is still open, so that the content is on the disk before the
    // target's name leads to it.
    if (!FlushFileBuffers(temporary.handle())) fail(target, GetLastError());
    // The close has to come before the move: the handle shares nothing, and the file could not be
    // renamed while it is open.
    if (const DWORD error = temporary.close()) fail(target, error);
    // One rename over the old file, on the disk before it returns. The new file has the
    // folder's permissions, as a file written in place by the system's profile functions.
    if (!MoveFileExW(temporary.name().c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fail(target, GetLastError());
    // From here the destructor leaves the name alone, as the file now stands under the target's
    // name.
    temporary.moved();
}

}  // namespace valtriq::settings
