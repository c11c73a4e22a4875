/*
 * Maps a whole file read-only in the constructor and unmaps it in the destructor. Each system call
 * that fails becomes an exception carrying the path and the error number. The descriptor is needed
 * only until the mapping exists, so a local guard holds it.
 */
#include "engine/core/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace wd {
namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw std::system_error(error, std::generic_category(), path);
}

/// Closes the descriptor on every way out: a mapping outlives it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(path, errno);
    const Descriptor file(fd);
    struct stat status {};
    // errno is copied into the argument before unwinding runs close, which could overwrite it.
    if (::fstat(file.get(), &status) != 0) Fail(path, errno);
    if (S_ISDIR(status.st_mode)) Fail(path, EISDIR);
    // An empty file has nothing to map (mmap refuses a length of 0).
    if (status.st_size == 0) return;
    void* at = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                      file.get(), 0);
    if (at == MAP_FAILED) Fail(path, errno);
    // Set only after mmap succeeds; an empty file keeps the null pointer that makes the destructor
    // skip munmap.
    data_ = static_cast<const unsigned char*>(at);
    size_ = static_cast<std::size_t>(status.st_size);
}

MappedFile::~MappedFile() {
    if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), size_);
}

}  // namespace wd
