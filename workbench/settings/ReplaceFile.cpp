/*
 * Replaces a file's content by writing a temporary file in the same folder and renaming it over
 * the target. The order carries the guarantee: permissions, content, fsync, close, rename, then a
 * sync of the folder. A failure before the rename throws, and the TemporaryFile destructor then
 * removes what was written so far.
 */
#include "workbench/settings/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "workbench/settings/IniError.h"

namespace valtriq::settings {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& file, int error) {
    throw IniFileError("Unable to write to " + file.string() + ": " + std::strerror(error));
}

// The temporary file: removed again unless it was renamed into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(const fs::path& target) {
        const std::string base = target.filename().string();
        // For a target conf/a.ini the pattern is conf/.a.ini.XXXXXX, and mkstemp puts the real
        // name into name_ in place. It has to be the target's own folder because rename cannot
        // cross file systems.
        name_ = (target.parent_path() / ('.' + base + ".XXXXXX")).string();
        fd_ = ::mkstemp(name_.data());
        if (fd_ < 0) fail(target, errno);
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    // Closes the file; the error number when closing reports a failed write, else 0.
    int close() {
        const int result = ::close(fd_);
        // Cleared even when close failed, so that the destructor does not close the same number a
        // second time.
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }
    void renamed() { renamed_ = true; }

  private:
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered: if 4096 of 10000 are taken, the loop goes on
        // with the remaining 5904.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The folder's own record of the rename reaches the disk too; a folder that cannot be
// synchronised (some file systems) does not make the write fail.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void replaceFile(const fs::path& file, std::string_view bytes) {
    replaceFile(file, [bytes](const ByteSink& put) { put(bytes); });
}

void replaceFile(const fs::path& file, const std::function<void(const ByteSink&)>& produce) {
    std::error_code ec;
    // Renaming over a symbolic link would replace the link itself, so the path it leads to is
    // worked out first. If that reports an error, the path is used as given.
    fs::path target = fs::is_symlink(file, ec) ? fs::weakly_canonical(file, ec) : file;
    if (ec) target = file;
    // A bare a.ini becomes ./a.ini, which gives the temporary file and the folder sync a folder to
    // work in.
    if (target.parent_path().empty()) target = fs::path(".") / target;

    TemporaryFile temporary(target);
    struct stat old {};
    // mkstemp creates the file for its owner alone, so the old file's mode bits, or 0644 for a new
    // file, are set explicitly; fchmod is not narrowed by the umask.
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : 0644;
    if (::fchmod(temporary.fd(), mode) != 0) fail(target, errno);
    produce([&](std::string_view bytes) {
        if (const int error = writeAll(temporary.fd(), bytes)) fail(target, error);
    });
    // The content must be on the disk before the rename; otherwise a system crash could leave the
    // target's name on an incomplete file.
    if (::fsync(temporary.fd()) != 0) fail(target, errno);
    if (const int error = temporary.close()) fail(target, error);
    if (::rename(temporary.name().c_str(), target.c_str()) != 0) fail(target, errno);
    // The temporary name no longer exists, so the destructor must not unlink it.
    temporary.renamed();
    syncFolder(target.parent_path());
}

}  // namespace valtriq::settings
