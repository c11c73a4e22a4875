#pragma once
// The one temporary folder of the tests and benchmarks: a fresh folder under the system temp
// folder, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace wd::test {

class TempFolder {
public:
    /// Throws std::runtime_error when the folder cannot be made (a full or read-only disk):
    /// a test must not go on writing into the temp folder itself.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wd-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temp folder from " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        if (kept_) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    /// Leaves the folder behind, to look at what a run wrote.
    void Keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

}  // namespace wd::test
