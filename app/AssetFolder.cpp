/*
 * Takes the asset folder from the environment, or else probes two places relative to the
 * executable's real path, which Linux gives through /proc.
 */
#include "app/AssetFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace wd::app {

std::string FindAssetFolder() {
    if (const char* env = std::getenv("WD_ASSETS"); env && *env) return env;
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path binDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) throw std::runtime_error("cannot tell where the game runs from: " + error.message());
    std::string looked;
    for (const fs::path& candidate :
         {binDir / ".." / "assets", binDir / ".." / "share" / "whiskerdrift"}) {
        // Folds ".." as text: /usr/bin/../share/whiskerdrift becomes /usr/share/whiskerdrift,
        // which also reads better in the message below.
        const fs::path dir = candidate.lexically_normal();
        // The error_code overload makes an unreadable candidate count as a miss instead of
        // throwing.
        if (fs::is_regular_file(dir / "art" / "sprites.txt", error)) return dir.string();
        looked += " " + dir.string();
    }
    throw std::runtime_error("the game's assets are in none of" + looked +
                             "; set WD_ASSETS to their folder");
}

}  // namespace wd::app
