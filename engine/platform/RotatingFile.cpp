#include "engine/platform/RotatingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace wd {

RotatingFile::RotatingFile(std::filesystem::path file, std::uint64_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {
    Open();
}

RotatingFile::~RotatingFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path RotatingFile::OlderGeneration(const std::filesystem::path& file) {
    return file.string() + ".1";
}

void RotatingFile::Open() {
    fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK,
                 0644);
    if (fd_ < 0) {
        error_ = errno == ELOOP ? "it is a symbolic link, which the game does not follow"
                                : std::strerror(errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        // A FIFO or device in the file's place would block or swallow the writes.
        ::close(fd_);
        fd_ = -1;
        error_ = "it is not a regular file";
        return;
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
}

void RotatingFile::Rotate() {
    ::close(fd_);
    fd_ = -1;
    // rename replaces the older generation in one step, and a link in its place is replaced
    // rather than followed.
    std::rename(file_.c_str(), OlderGeneration(file_).c_str());
    Open();
}

bool RotatingFile::Append(const std::string& text) {
    if (fd_ < 0) return false;
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        Rotate();
        if (fd_ < 0) return false;
    }
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
        size_ += static_cast<std::uint64_t>(n);
    }
    return true;
}

}  // namespace wd
