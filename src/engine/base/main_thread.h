#pragma once

#include <memory>

namespace Engine {

/// Lets go of a share on the main thread, which runs the game and draws it: at once there, and from any
/// other thread at the main thread's next `DrainReleases`. A dying asset retires its handles, which the main
/// thread reads without a lock, so a worker that may hold the last share of a mesh, a material or a texture
/// hands it over to this.
void ReleaseOnMainThread(std::shared_ptr<const void> share);

/// Lets go of what other threads handed over; elsewhere than on the main thread it does nothing. The world
/// calls it once a frame, and the mesh preparer whenever meshes are handed over or taken.
void DrainReleases();

}  // namespace Engine
