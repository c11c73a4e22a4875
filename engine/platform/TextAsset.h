#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace wd {

/// A text file shipped with the game (the catalogue and message tables), read whole.
class TextAsset {
public:
    /// A shipped file that is missing or cannot be read: the message names the path.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Reads `file` whole. A leading UTF-8 byte-order mark is dropped, so a table saved by
    /// an editor that adds one reads the same. Throws Error naming the path and the reason.
    static TextAsset Load(const std::filesystem::path& file);

    /// The file name without folder and extension ("catalogue" for tables/catalogue.csv).
    std::string Name() const { return path_.stem().string(); }

    /// Where the text was read from, for error messages that name file and line.
    const std::filesystem::path& Path() const { return path_; }

    /// The file's contents, UTF-8.
    const std::string& Text() const { return text_; }

private:
    TextAsset(std::filesystem::path path, std::string text);

    std::filesystem::path path_;
    std::string text_;
};

}  // namespace wd
