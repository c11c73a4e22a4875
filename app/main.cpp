// whiskerdrift: plays the game in a window, or runs it headless for tests and demos.
#include <cstdio>
#include <exception>

#include "app/ComeForward.h"
#include "app/GameApp.h"
#include "app/HeapTuning.h"
#include "app/Options.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/platform/StartFailureNotice.h"

namespace {

/// A window run without a script or a frame count: someone plays it, most likely started
/// from the desktop's launcher, where nobody reads stderr.
bool PlayedByAPerson(const wd::app::Options& options) {
    return !options.headless && options.scriptPath.empty() && options.frames < 0;
}

}  // namespace

int main(int argc, char** argv) {
    wd::app::KeepLargeBlocksApart();
    std::string error;
    auto options = wd::app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "whiskerdrift: %s\n%s", error.c_str(), wd::app::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(wd::app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(wd::app::VersionText().c_str(), stdout);
        return 0;
    }
    try {
        return wd::app::RunGame(*options);
    } catch (const wd::SaveFolderLock::Held& held) {
        std::fprintf(stderr, "whiskerdrift: %s\n", held.what());
        // Launched again, the game the player already has comes forward; only where it
        // cannot be asked are they told why nothing else opens.
        if (PlayedByAPerson(*options) && !wd::app::AskToComeForward(held.holder()))
            wd::StartFailureNotice::Show(held.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "whiskerdrift: %s\n", e.what());
        if (PlayedByAPerson(*options)) wd::StartFailureNotice::Show(e.what());
        return 2;
    }
}
