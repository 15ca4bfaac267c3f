/*
 * Registers the optional respawn point by name; the surface itself only carries that reference.
 */
#include "game/world/instant_kill_surface.h"

#include "engine/scene/type.h"

namespace Scripts::Environment {

ENGINE_TYPE(InstantKillSurface);

void InstantKillSurface::Describe(Type<InstantKillSurface>& type) {
  type.Field("respawnPosition", &InstantKillSurface::respawnPosition);
}

}  // namespace Scripts::Environment
