/*
 * Switches the listed components and objects on when the player comes nearer than
 * `disableDistance` and off when the player moves beyond it; the distance is measured every frame,
 * but the lists are touched only when the state flips.
 */
#include "game/spider/auto_disable.h"

#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"

namespace Scripts::Spider {

ENGINE_TYPE(AutoDisable);

void AutoDisable::Describe(Type<AutoDisable>& type) {
  type.Field("disableDistance", &AutoDisable::disableDistance)
      .Field("gameObjectsToDisable", &AutoDisable::gameObjectsToDisable)
      .Field("componentsToDisable", &AutoDisable::componentsToDisable);
}

// Without a player, as in a menu's scene, what it lists stays off.
void AutoDisable::OnStart() {
  const auto game = Singletons::GameController::Instance();
  if (game && game->Player()) player_ = game->Player()->GetTransform();
  EnableComponents();
}

void AutoDisable::OnFrame() {
  if (!player_) return;
  const float distance = glm::distance(player_->Position(), GetTransform().Position());
  // Exactly at the limit neither comparison holds, so the state stays: with 10, things that are on
  // remain on at 10 and go off at 10.1.
  if (isEnabled_ ? distance > disableDistance : distance < disableDistance) {
    isEnabled_ = !isEnabled_;
    EnableComponents();
  }
}

void AutoDisable::EnableComponents() {
  for (const Ref<Component>& component : componentsToDisable) {
    if (component) component->SetEnabled(isEnabled_);
  }
  for (const Ref<SceneObject>& object : gameObjectsToDisable) {
    if (object) object->SetActive(isEnabled_);
  }
}

}  // namespace Scripts::Spider
