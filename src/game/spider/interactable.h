#pragma once

#include "game/core/script.h"

namespace Scripts::Spider {
class SpiderInteraction;
}

namespace Scripts::Interactable {

/// What the player can use from close by. A component implements it, on an object with a collider.
class IInteractable {
 public:
  /// The player's interaction volume has touched it.
  virtual void OnPlayerEnter(Spider::SpiderInteraction& spiderInteraction) = 0;
  virtual void ShowInteractionPrompt(Spider::SpiderInteraction& spiderInteraction, bool value) = 0;
  virtual void OnInteract() = 0;
  /// The point that distances are measured to, and that the player turns toward.
  virtual Vec3 Position() const = 0;
  virtual bool CanInteract() const = 0;
  virtual SceneObject& GetObject() const = 0;

 protected:
  ~IInteractable() = default;
};

}  // namespace Scripts::Interactable
