#pragma once
// Where the game's shipped files are: WD_ASSETS when set, else beside the executable in the
// build tree (<build>/app/../assets), else where `cmake --install` put them
// (<prefix>/bin/../share/whiskerdrift).
#include <string>

namespace wd::app {

/// The first of those folders that holds the art manifest; WD_ASSETS is taken as given.
/// Throws std::runtime_error listing the places looked at when none does.
std::string FindAssetFolder();

}  // namespace wd::app
