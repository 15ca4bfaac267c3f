#pragma once

#include "game/core/script.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Scripts::Game {

/// Shows the tutorial's instructions in the chosen language.
class TutorialCanvas : public Component {
 public:
  static void Describe(Type<TutorialCanvas>& type);

  void UpdateInstructions();
  void DisableAllInstructions();

  Ref<Canvas> tutorialCanvas;
  std::vector<Ref<SceneObject>> englishInstructions;
  std::vector<Ref<SceneObject>> germanInstructions;
  std::vector<Ref<SceneObject>> tutorialInstructions;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace Scripts::Game
