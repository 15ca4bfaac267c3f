#pragma once

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Scripts {

/// Slides the three profile slots of the simple menu, and the two buttons for the chosen one.
class ProfileCanvasManager : public Component {
 public:
  static void Describe(Type<ProfileCanvasManager>& type);

  /// 0 is the top slot.
  void TweenButtons(int profileIndex);
  void TweenToDefault();

  Ref<SceneObject> mainMenuCanvas, profileCanvas;
  float defaultScreenHeight = 1080;
  float animationSpeed = 1500;  ///< Pixels a second on a screen of the default height.
  Ref<SceneObject> topProfile, centerProfile, bottomProfile, continueButton, deleteButton;
  Ref<Transform> selectedPosition, topPosition, topPosition2, bottomPosition, bottomPosition2;
  Ref<Transform> topDefaultPosition, centerDefaultPosition, bottomDefaultPosition;
  Ref<Transform> mod1DefaultPosition, mod2DefaultPosition, mod1MovedPosition, mod2MovedPosition;
  InputActionReference backInputAction;
  Event<> onDefault;  ///< The slots are on their way back to rest.

 private:
  void OnEnable() override { backInputAction.Subscribe(this, &ProfileCanvasManager::OnBack); }
  void OnDisable() override { backInputAction.Unsubscribe(this); }
  void OnBack();
  void Slide(SceneObject& object, const Transform& place, float speedFactor) const;

  int currentState_ = 0;  ///< 1 while a slot is chosen.
};

}  // namespace Scripts
