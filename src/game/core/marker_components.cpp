// Components that only mark an object.
#include "engine/scene/type.h"
#include "game/core/script.h"

namespace Scripts::Singletons {

/// Marks the object that a scene's managers stand under.
class SingletonController : public Component {};
ENGINE_TYPE(SingletonController);

}  // namespace Scripts::Singletons

namespace Scripts::Steam {

class SteamManager : public Component {
 public:
  static void Describe(Type<SteamManager>& type) {
    type.Property("Initialized", [](SteamManager&) { return Initialized(); });
  }

  /// The game talks to no store front.
  static bool Initialized() { return false; }
};
ENGINE_TYPE(SteamManager);

class SteamTest : public Component {};
ENGINE_TYPE(SteamTest);

}  // namespace Scripts::Steam
