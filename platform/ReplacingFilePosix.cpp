/*
 * Makes the temporary file with mkstemp in the target's own folder, which lets rename swap it in
 * as one step. The descriptor is closed at once, since the content is written later through the
 * name.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/ReplacingFile.h"

namespace valtriq::platform {

ReplacingFile::ReplacingFile(std::filesystem::path target) : target_(std::move(target)) {
    narrow_ = (target_.parent_path() / ('.' + target_.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(narrow_.data());
    if (fd < 0) throw ReplacingFileError(std::strerror(errno));
    temporary_ = narrow_;
    struct stat old {};
    // mkstemp creates the file as 0600, hence the explicit mode; a target that does not exist yet
    // gets 0644.
    const mode_t mode = ::stat(target_.c_str(), &old) == 0 ? old.st_mode & 07777 : 0644;
    const int chmodResult = ::fchmod(fd, mode);
    // Saved because close and unlink may change errno.
    const int error = errno;
    ::close(fd);
    // A constructor that throws gets no destructor call, so the file is removed here.
    if (chmodResult != 0) {
        ::unlink(narrow_.c_str());
        throw ReplacingFileError(std::strerror(error));
    }
}

ReplacingFile::~ReplacingFile() {
    if (!replaced_) ::unlink(narrow_.c_str());
}

void ReplacingFile::replace() {
    if (::rename(narrow_.c_str(), target_.c_str()) != 0)
        throw ReplacingFileError(std::strerror(errno));
    replaced_ = true;
}

}  // namespace valtriq::platform
