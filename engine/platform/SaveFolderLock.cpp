#include "engine/platform/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace wd {

namespace {

int OpenLockFile(const std::filesystem::path& path) {
    const int flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
    int fd = ::open(path.c_str(), flags, 0644);
    // A link planted at the lock's name is not followed: it is replaced by a file of our own.
    if (fd < 0 && errno == ELOOP && ::unlink(path.c_str()) == 0)
        fd = ::open(path.c_str(), flags, 0644);
    return fd;
}

/// The process id the holder wrote, or 0 when it has not written one (yet).
int HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid = n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    // Process ids are small: a longer run of digits is no holder's.
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(pid);
}

}  // namespace

SaveFolderLock::SaveFolderLock(const SaveFolder& folder) {
    const std::filesystem::path path = folder.File(kFileName);
    const std::string where = "save folder " + folder.Path().string();
    fd_ = OpenLockFile(path);
    if (fd_ < 0) {
        problem_ = where + ": cannot make its lock file: " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const int holder = error == EWOULDBLOCK ? HolderOf(fd_) : 0;
        ::close(fd_);
        fd_ = -1;
        if (error != EWOULDBLOCK) {
            problem_ = where + ": cannot lock it: " + std::strerror(error);
            return;
        }
        throw Held(where + " is in use by another Whisker Drift" +
                       (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                       "; close that game first",
                   holder);
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Only the message above reads it: a lock file that cannot be written still locks.
    if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.data(), pid.size(), 0);
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace wd
