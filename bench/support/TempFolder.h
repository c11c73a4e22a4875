#pragma once
// A fresh folder under the system temp folder, removed with everything in it afterwards:
// the save folder of one benchmark.
#include <filesystem>

namespace wd::bench {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace wd::bench
