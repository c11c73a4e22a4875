#pragma once
// A file's bytes, read-only, for as long as the object lives: for data a library reads in
// place, like a font. The file is mapped, not read: only the pages read become resident, and
// being the file's own pages the system may drop them and read them again rather than swap.
// (The browser build's files live in memory already; its mapping is a copy of one.)

#include <cstddef>
#include <span>
#include <string>

namespace wd {

class MappedFile {
public:
    /// Throws std::system_error, its text led by the path, when the file cannot be opened or
    /// mapped or is a folder.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// Every byte of the file as it was when mapped; none for an empty file.
    std::span<const unsigned char> Bytes() const { return {data_, size_}; }

private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace wd
