#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace wd {

/// The folder where the game keeps its preferences, analytics log and debug log.
/// Chosen by `--save-dir`, else `$XDG_DATA_HOME/whiskerdrift`, else
/// `~/.local/share/whiskerdrift`, and created when it does not exist yet.
class SaveFolder {
public:
    /// A save folder that cannot be found, created or written: a start-up error.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// The folder for a `--save-dir` value (empty when the option was not given), read
    /// from the environment otherwise. A relative `$XDG_DATA_HOME` is ignored, as the XDG
    /// rules ask. Throws Error when neither `$XDG_DATA_HOME` nor `$HOME` gives a folder.
    static std::filesystem::path Resolve(const std::string& saveDirOption);

    /// Creates `dir` (and its parents) if needed and checks that files can be made in it.
    /// Throws Error naming the folder and the reason.
    explicit SaveFolder(std::filesystem::path dir);

    /// The folder itself.
    const std::filesystem::path& Path() const { return dir_; }

    /// The path of a file named `name` in the folder.
    std::filesystem::path File(const std::string& name) const { return dir_ / name; }

    /// Whether `path` names one of the save's own files (the store with its journals and kept
    /// copies, the logs and their older generations, the window placement, the lock), also when
    /// reached through another spelling or a linked folder. Pictures and other output must not land
    /// there.
    bool IsOwnFile(const std::filesystem::path& path) const;

private:
    std::filesystem::path dir_;
};

}  // namespace wd
