#pragma once
// The save folder in the browser: a folder of emscripten's in-memory file system that
// WebSave.js mounts on IndexedDB and reads back before the game starts. The game writes its
// store, log and analytics there as on the desktop; IndexedDB holds them only once a copy
// (FS.syncfs) completes, so every change is copied at the end of the frame that made it, and
// again when the page is hidden or left.
//
// What a kill can lose: the browser ending the page (tab closed, phone out of memory) while
// a copy is under way loses the writes that copy carries, at most those of the last frame
// that wrote, which in play is the last write. Everything copied before stays.
#include <string>

namespace wd {

class WebSave {
public:
    /// The folder the page keeps on IndexedDB.
    static constexpr const char* kFolder = "/save";

    /// Why the saved folder could not be read back at start (no IndexedDB in this browser, a
    /// damaged database), or empty when it was, a first visit included. The game then starts
    /// afresh on an empty folder, as on the desktop.
    static std::string RestoreProblem();

    /// Starts a copy to IndexedDB when a file in the folder changed since the last look;
    /// call at the end of every frame. A change made while a copy runs gets a copy of its own.
    void FlushIfChanged();
    /// Starts a copy now (the page is hidden and may not come back).
    static void Flush();

private:
    /// The names, sizes and change times of the folder's files.
    std::string Signature() const;

    std::string lastSignature_;
};

}  // namespace wd
