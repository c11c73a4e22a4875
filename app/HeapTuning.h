#pragma once
// How the C library's allocator treats the large blocks of a game: decoded sheets and the
// GL driver's textures, megabytes each, made and let go as sheets reach the GPU.

namespace wd::app {

/// Gives every block of a megabyte or more its own mapping, so that one let go goes back to
/// the system at once. Left to itself, glibc raises that size to the largest block freed so
/// far: after the first decoded sheet is let go, later sheets and textures land in the heap,
/// and each one freed leaves a hole the next sizes do not fit. A long-time player's full
/// field peaked 9 MB higher by half a second for it. Does nothing on other C libraries.
void KeepLargeBlocksApart();

}  // namespace wd::app
