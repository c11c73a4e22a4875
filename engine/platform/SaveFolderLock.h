#pragma once
// One game at a time plays from a save folder. Two would each keep their own copy of the
// store's values and hand out the same record slots, so that each overwrites the cats the
// other saved. The lock is the kernel's (flock on a file in the folder): it ends with the
// process however the process ends, and leaves nothing behind to clean up.
#include <stdexcept>
#include <string>

#include "engine/platform/SaveFolder.h"

namespace wd {

class SaveFolderLock {
public:
    /// The file in the save folder that is locked; it holds the locking game's process id.
    static constexpr const char* kFileName = "instance.lock";

    /// Another game is playing from the folder.
    class Held : public std::runtime_error {
    public:
        Held(const std::string& what, int holder) : std::runtime_error(what), holder_(holder) {}
        /// The other game's process id; 0 when it has not written it (yet).
        int holder() const { return holder_; }

    private:
        int holder_;
    };

    /// Takes the folder for as long as this lives. Throws Held naming the folder and the other
    /// game's process. Where the folder cannot be locked at all (a file system without locks,
    /// say) the game plays on unlocked, as it did before there was a lock: problem() says why.
    explicit SaveFolderLock(const SaveFolder& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    /// Why the folder is not locked, naming it; empty when it is.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    std::string problem_;
};

}  // namespace wd
