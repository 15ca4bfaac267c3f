#pragma once

#include "game/core/script.h"

namespace Scripts::Environment {

/// Sends the player back when it lands or walks on this object.
class InstantKillSurface : public Component {
 public:
  static void Describe(Type<InstantKillSurface>& type);

  Transform* RespawnPosition() const { return respawnPosition; }

  Ref<Transform> respawnPosition;  ///< Empty for the spider's own respawn point.
};

}  // namespace Scripts::Environment
