#include "engine/platform/WindowPlacement.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace wd {

namespace {

// Smaller than this is no window to play in: a remembered place below it is not restored.
constexpr int kMinSide = 160;
// Beyond any display: a larger number in the file is damage, not a place.
constexpr int kMaxCoordinate = 1 << 16;

}  // namespace

WindowRect WindowPlacement::FitPortrait(const WindowRect& usable, int preferredWidth,
                                        int preferredHeight) {
    // Window managers differ in whether the asked position is the frame's or the client
    // area's; room for a title bar above and below keeps the whole window on the display
    // either way.
    const long long roomH = std::max(kMinSide, usable.h - 2 * kTitleBarAllowance);
    const long long roomW = std::max(kMinSide, usable.w);
    long long h = std::min<long long>(preferredHeight, roomH);
    long long w = h * preferredWidth / preferredHeight;
    if (w > roomW) {
        w = roomW;
        h = w * preferredHeight / preferredWidth;
    }
    WindowRect r;
    r.w = static_cast<int>(w);
    r.h = static_cast<int>(h);
    r.x = usable.x + (usable.w - r.w) / 2;
    r.y = usable.y + kTitleBarAllowance + (usable.h - 2 * kTitleBarAllowance - r.h) / 2;
    return r;
}

bool WindowPlacement::StillFits(const WindowRect& remembered, const WindowRect& usable) {
    const WindowRect& r = remembered;
    if (r.w < kMinSide || r.h < kMinSide || r.w > usable.w || r.h > usable.h - kTitleBarAllowance)
        return false;
    const bool titleBarOnScreen =
        r.y - kTitleBarAllowance >= usable.y && r.y < usable.y + usable.h - kMinSide / 2;
    const bool enoughAcross =
        r.x + r.w >= usable.x + kMinSide && r.x <= usable.x + usable.w - kMinSide;
    return titleBarOnScreen && enoughAcross;
}

WindowRect WindowPlacement::Choose(const std::optional<WindowRect>& remembered,
                                   const std::vector<WindowRect>& displays, int preferredWidth,
                                   int preferredHeight) {
    if (displays.empty())
        return remembered ? *remembered
                          : WindowRect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       preferredWidth, preferredHeight};
    // A window left on another display than the first comes back there while that display is.
    for (const WindowRect& usable : displays)
        if (remembered && StillFits(*remembered, usable)) return *remembered;
    return FitPortrait(displays.front(), preferredWidth, preferredHeight);
}

std::optional<WindowRect> WindowPlacement::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    std::istringstream words(line);
    long long n[4];
    for (long long& v : n)
        if (!(words >> v) || v < -kMaxCoordinate || v > kMaxCoordinate) return std::nullopt;
    std::string rest;
    if (words >> rest) return std::nullopt;
    return WindowRect{static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
                      static_cast<int>(n[3])};
}

bool WindowPlacement::Save(const std::filesystem::path& file, const WindowRect& place) {
    const std::filesystem::path partial = file.string() + ".partial-" + std::to_string(::getpid());
    {
        std::ofstream out(partial, std::ios::trunc);
        out << place.x << ' ' << place.y << ' ' << place.w << ' ' << place.h << '\n';
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}

}  // namespace wd
