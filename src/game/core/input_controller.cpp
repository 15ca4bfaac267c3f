/*
 * The first copy created claims `Instance` and outlives scene changes; a copy created later
 * destroys its own object.
 */
#include "game/core/input_controller.h"

#include "engine/scene/type.h"
#include "game/core/singleton.h"

namespace Scripts::General {

ENGINE_TYPE(InputController);

void InputController::OnCreate() {
  if (Instance) {
    DestroyDuplicate(*this);
    return;
  }
  Instance = this;
  World::Current().KeepAcrossScenes(Owner());
}

}  // namespace Scripts::General
