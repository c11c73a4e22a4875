#pragma once
// Getting the play field's pictures ready before play needs them: while the boot logo shows,
// and, when the play field starts without it, in its first seconds for what its first frame
// did not draw. Without that, the first balloon or the first painted cat would stall its frame
// decoding a sheet.
namespace wd {
class Scene;
}

namespace wd::content {

/// A TextureWarmer on a new object of `scene`, queued with the background at the screen's
/// size, every sheet of the manifest (creatures with their fur mask and shader) and every
/// pattern, starting after `startAfterFrames` frames. Adds nothing without a renderer (no GL).
void AddPlayFieldWarmer(Scene& scene, int startAfterFrames = 0);

}  // namespace wd::content
