#pragma once

#include "game/core/script.h"

namespace Engine {
class SoundEmitter;
}  // namespace Engine

namespace Scripts {

/// The sounds of the web, on the target marker so that they come from where the player aims.
class WebTarget : public Component {
 public:
  static void Describe(Type<WebTarget>& type);

  Ref<SoundEmitter> buildThreadSound;
  Ref<SoundEmitter> attachAnchorSound;
  Ref<SoundEmitter> deleteThreadSound;
  Ref<SoundEmitter> cantBuildSound;
};

}  // namespace Scripts
