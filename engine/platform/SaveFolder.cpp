/*
 * Finds the save folder, makes sure it can be used, and tells its own files from others. Resolve
 * only works out a path and touches nothing on disk; the constructor then creates the folder and
 * throws when it cannot serve. IsOwnFile compares folders first and file names second.
 */
#include "engine/platform/SaveFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace wd {

namespace {

constexpr const char* kFolderName = "whiskerdrift";

// Each of the save's files begins with one of these (prefs.sqlite3-wal, debug.log.1, ...).
constexpr const char* kOwnFilePrefixes[] = {"prefs.sqlite3", "debug.log", "analytics.jsonl",
                                            "window.txt", "instance.lock"};

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::filesystem::path SaveFolder::Resolve(const std::string& saveDirOption) {
    if (!saveDirOption.empty()) {
        return std::filesystem::path(saveDirOption);
    }
    // An unset variable gives an empty path, which is not absolute, so it falls through to HOME
    // just as a relative one does.
    const std::filesystem::path xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (xdg.is_absolute()) {
        return xdg / kFolderName;
    }
    const std::string home = EnvOrEmpty("HOME");
    if (home.empty()) {
        throw Error("save folder: neither XDG_DATA_HOME nor HOME is set; give one with --save-dir");
    }
    return std::filesystem::path(home) / ".local" / "share" / kFolderName;
}

SaveFolder::SaveFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::error_code error;
    std::filesystem::create_directories(dir_, error);
    if (error) {
        throw Error("save folder " + dir_.string() + ": cannot create it: " + error.message());
    }
    if (!std::filesystem::is_directory(dir_, error)) {
        throw Error("save folder " + dir_.string() + ": exists but is not a folder");
    }
    // Making a file in a folder takes both write and search permission on it.
    if (::access(dir_.c_str(), W_OK | X_OK) != 0) {
        throw Error("save folder " + dir_.string() +
                    ": cannot write in it: " + std::strerror(errno));
    }
}

bool SaveFolder::IsOwnFile(const std::filesystem::path& path) const {
    std::error_code error;
    // Made absolute first, since a bare file name has an empty parent. Only the parent has its
    // links and dots resolved; the last part is compared as spelled.
    const std::filesystem::path parent =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path).parent_path(), error);
    if (error || parent != std::filesystem::weakly_canonical(dir_, error)) {
        return false;
    }
    const std::string name = path.filename().string();
    for (const char* prefix : kOwnFilePrefixes) {
        // Matches at position 0 only: debug.log.1 counts, old-debug.log does not.
        if (name.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace wd
