#pragma once
// Getting the play field's pictures ready before play needs them: while the boot logo shows,
// and, when the play field starts without it, in its first seconds for what its first frame
// did not draw. Without that, the first balloon or the first painted cat would stall its frame
// decoding a sheet.
namespace wd {
class Component;
class Engine;
class Scene;
}  // namespace wd

namespace wd::content {

/// Starts decoding, side by side on other threads, the files the play field's first frame
/// draws: the background, the shadows, the cats, the props and the title's pictures. Nothing
/// without a renderer.
void DecodeFirstFrameAhead(Engine& engine);

/// A TextureWarmer on a new object of `scene`, for the boot logo's seconds: queued with the
/// background at the screen's size, the sheets the play field's first frame draws, every
/// coat, then every other sheet play draws. The logo's frames cost little, so play, the fade
/// into it and the title find every picture on the GPU and send nothing themselves. Adds
/// nothing without a renderer (no GL).
void AddLogoWarmer(Scene& scene);

/// A TextureWarmer on a new object of `scene`, queued with the background at the screen's
/// size, every sheet of the manifest (creatures with their fur mask and shader) and every
/// pattern, starting after `startAfterFrames` frames. Adds nothing without a renderer (no GL).
void AddPlayFieldWarmer(Scene& scene, int startAfterFrames = 0);

/// Decodes every sound effect of the sounds folder into the sound library, one a frame from
/// the next frame on, on a routine of `owner` (a component of `scene`), so that none waits
/// for its decoding at its first play; those already decoded cost nothing. A file whose
/// header is broken is left for the play field's build to report; one whose sound does not
/// decode is said on stderr and stays silent.
void LoadSoundsAhead(Scene& scene, const Component& owner);

}  // namespace wd::content
