#pragma once
// Where the game's window goes: the place the player left it at last time, while that still
// lies on one of the displays; else the largest portrait (9:16) window that fits the first
// display's usable area with its title bar on screen, centred. The place is remembered in a
// small text file in the save folder ("x y w h").
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/GlContext.h"

namespace wd {

class WindowPlacement {
public:
    /// Room kept above the client area for the window manager's title bar, in points.
    static constexpr int kTitleBarAllowance = 40;

    /// The largest window of the preferred shape, no larger than preferred, that fits in
    /// `usable` with a title bar's room above and below it, centred in it.
    static WindowRect FitPortrait(const WindowRect& usable, int preferredWidth,
                                  int preferredHeight);
    /// Whether a remembered place can be shown again: its title bar on the display, and the
    /// window no larger than the display.
    static bool StillFits(const WindowRect& remembered, const WindowRect& usable);
    /// The place to open at: `remembered` when it still fits one of the displays' usable
    /// areas, else FitPortrait on the first; without a known display, the preferred size
    /// wherever the window manager puts it.
    static WindowRect Choose(const std::optional<WindowRect>& remembered,
                             const std::vector<WindowRect>& displays, int preferredWidth,
                             int preferredHeight);

    /// The remembered place, or nothing when there is none or the file does not read as one.
    static std::optional<WindowRect> Load(const std::filesystem::path& file);
    /// Remembers the place: written beside and renamed over, so a crash leaves the old or the
    /// new place, never half a line. False when it cannot be written.
    static bool Save(const std::filesystem::path& file, const WindowRect& place);
};

}  // namespace wd
