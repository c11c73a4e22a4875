#pragma once
// An append-only text file in the save folder that never grows past a cap: when a write would
// take it over, the file becomes `<name>.1` (the older `.1` is dropped) and a fresh file starts.
// So a log kept for years holds at most twice the cap. A symbolic link in the file's place is
// not followed: the game writes only to files of its own.
#include <cstdint>
#include <filesystem>
#include <string>

namespace wd {

class RotatingFile {
public:
    /// Opens `file` for appending, creating it. Check isOpen(); error() says why not.
    RotatingFile(std::filesystem::path file, std::uint64_t maxBytes);
    ~RotatingFile();
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }
    /// Appends `text` whole (rotating first when it would pass the cap); false if the write
    /// failed (a full disk), which the caller may report but need not stop for.
    bool Append(const std::string& text);
    /// The name the previous generation of the file goes by.
    static std::filesystem::path OlderGeneration(const std::filesystem::path& file);

private:
    void Open();
    void Rotate();

    std::filesystem::path file_;
    std::uint64_t maxBytes_;
    std::uint64_t size_ = 0;
    int fd_ = -1;
    std::string error_;
};

}  // namespace wd
