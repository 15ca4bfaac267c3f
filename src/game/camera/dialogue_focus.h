#pragma once

#include "game/core/script.h"

namespace Scripts::Camera {

/// Stays midway between the player and whoever the player is talking to.
class DialogueFocus : public Component {
 public:
  void UpdateDialogueConversant();

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Transform> player_;
  Ref<Transform> dialogueConversant_;
};

}  // namespace Scripts::Camera
