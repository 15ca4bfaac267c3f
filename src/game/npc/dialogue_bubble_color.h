#pragma once

#include <vector>

#include "game/core/script.h"

namespace Engine {
class Image;
}

namespace Scripts::DialogueSystem {

/// Gives a speech bubble the colour of whoever the player is talking to, when it is shown.
class DialogueBubbleColor : public Component {
 public:
  static void Describe(Type<DialogueBubbleColor>& type);

  std::vector<Ref<Image>> images;

 private:
  void OnEnable() override;
};

}  // namespace Scripts::DialogueSystem
