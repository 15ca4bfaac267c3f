// Small components around the touch controls, which only content uses.

#include <algorithm>

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_controller.h"
#include "game/input/mobile_controls.h"

namespace Scripts::Mobile {

using Singletons::GameController;

/// Lets the touch controls press the dialogue's continue button that it sits on.
class ContinueButtonMobile : public Component {
  void OnCreate() override { button_ = Owner().Get<Button>(); }
  void OnEnable() override {
    if (const auto controls = Singletons::MobileControls::Instance())
      controls->SetCurrentContinueButton(button_);
  }

  Ref<Button> button_;
};

/// The aim stick turns the camera by a step in each frame. This sizes the step by the frame's length.
class SteadyAimRate : public Component {
 public:
  static void Describe(Type<SteadyAimRate>& type) {
    type.Field("degreesPerSecond", &SteadyAimRate::degreesPerSecond);
  }

  float degreesPerSecond = 0;  ///< At a full push, before the sensitivity.

 private:
  void OnFrame() override {
    Singletons::MobileControls::Instance()->joystickShootWebFactor = degreesPerSecond * Time::UnscaledDelta();
  }
};

/// Marks what is not shown on touch devices.
class DisableOnMobile : public Component {
  void OnStart() override { Owner().SetActive(false); }
};

/// Only a marker.
class JoystickTest : public Component {};

/// Fades its canvas group away while time stands still, and in the states in which its controls do nothing.
class ShownInGameStates : public Component {
 public:
  static void Describe(Type<ShownInGameStates>& type) { type.Field("states", &ShownInGameStates::states); }

  std::vector<GameController::GameState> states;

 private:
  static constexpr float kFadeTime = 0.15f;

  void OnCreate() override { group_ = Owner().Get<CanvasGroup>(); }
  void OnFrame() override {
    const bool shown =
        Time::Scale() > 0 && std::ranges::count(states, GameController::Instance()->State()) > 0;
    group_->blocksRaycasts = shown;
    group_->alpha = MoveTowards(group_->alpha, shown ? 1.0f : 0.0f, Time::UnscaledDelta() / kFadeTime);
  }

  Ref<CanvasGroup> group_;
};

ENGINE_TYPE(ContinueButtonMobile);
ENGINE_TYPE(SteadyAimRate);
ENGINE_TYPE(DisableOnMobile);
ENGINE_TYPE(JoystickTest);
ENGINE_TYPE(ShownInGameStates);

}  // namespace Scripts::Mobile
