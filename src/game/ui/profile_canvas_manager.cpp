/*
 * Slides three profile slots and two buttons between a resting layout and one in which a chosen
 * slot sits at the selected position. `TweenButtons` enters the chosen layout and `TweenToDefault`
 * leaves it, both moving objects through `Slide`. `currentState_` tells `OnBack` which layout is
 * in force, so the back action first undoes the choice and only then returns to the main menu.
 */
#include "game/ui/profile_canvas_manager.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type.h"
#include "engine/ui/screen.h"

namespace Scripts {

ENGINE_TYPE(ProfileCanvasManager);

void ProfileCanvasManager::Describe(Type<ProfileCanvasManager>& type) {
  using Self = ProfileCanvasManager;
  type.Field("mainMenuCanvas", &Self::mainMenuCanvas)
      .Field("profileCanvas", &Self::profileCanvas)
      .Field("defaultScreenHeight", &Self::defaultScreenHeight)
      .Field("animationSpeed", &Self::animationSpeed)
      .Field("topProfile", &Self::topProfile)
      .Field("centerProfile", &Self::centerProfile)
      .Field("bottomProfile", &Self::bottomProfile)
      .Field("continueButton", &Self::continueButton)
      .Field("deleteButton", &Self::deleteButton)
      .Field("selectedPosition", &Self::selectedPosition)
      .Field("topPosition", &Self::topPosition)
      .Field("topPosition2", &Self::topPosition2)
      .Field("bottomPosition", &Self::bottomPosition)
      .Field("bottomPosition2", &Self::bottomPosition2)
      .Field("topDefaultPosition", &Self::topDefaultPosition)
      .Field("centerDefaultPosition", &Self::centerDefaultPosition)
      .Field("bottomDefaultPosition", &Self::bottomDefaultPosition)
      .Field("mod1DefaultPosition", &Self::mod1DefaultPosition)
      .Field("mod2DefaultPosition", &Self::mod2DefaultPosition)
      .Field("mod1MovedPosition", &Self::mod1MovedPosition)
      .Field("mod2MovedPosition", &Self::mod2MovedPosition)
      .Field("backInputAction", &Self::backInputAction)
      .Field("onDefault", &Self::onDefault)
      .Operation("TweenButtons", &Self::TweenButtons)
      .Operation("TweenToDefault", &Self::TweenToDefault);
}

void ProfileCanvasManager::Slide(SceneObject& object, const Transform& place, float speedFactor) const {
  // Scales with the screen height so that a slide takes equally long at any resolution: at the
  // default 1500 and 1080, a screen 2160 high gives 3000 pixels a second for factor 1.
  const float speed = speedFactor * animationSpeed * ScreenSize().y / defaultScreenHeight;
  Tweens::Kill(&object.GetTransform());  // A longer slide that is still under way would have the last word.
  // Being speed-based, the tween takes a rate and not a duration, so longer ways take longer.
  Tweens::Move(object.GetTransform(), place.Position(), speed).SetSpeedBased().SetEase(Ease::InOutSine);
}

void ProfileCanvasManager::TweenButtons(int profileIndex) {
  currentState_ = 1;
  if (profileIndex < 0 || profileIndex > 2) return;
  const std::array slots{topProfile, centerProfile, bottomProfile};
  // Ordered from top to bottom, with the selected position in the middle at 2; the lookup below
  // depends on this order.
  const std::array places{topPosition2, topPosition, selectedPosition, bottomPosition, bottomPosition2};
  for (int slot = 0; slot < 3; ++slot) {
    // The chosen slot always lands on place 2 and the others keep their order around it. For
    // profile 0 the slots go to places 2, 3 and 4; for profile 2 they go to 0, 1 and 2. The others
    // move twice as fast as the chosen one.
    Slide(*slots[slot], *places[2 + slot - profileIndex], slot == profileIndex ? 1 : 2);
  }
  Slide(*continueButton, *mod1MovedPosition, 3);
  Slide(*deleteButton, *mod2MovedPosition, 3);
}

void ProfileCanvasManager::TweenToDefault() {
  Slide(*topProfile, *topDefaultPosition, 1);
  Slide(*centerProfile, *centerDefaultPosition, 1);
  Slide(*bottomProfile, *bottomDefaultPosition, 1);
  Slide(*continueButton, *mod1DefaultPosition, 3);
  Slide(*deleteButton, *mod2DefaultPosition, 3);
  // Changes as soon as the slides begin, not when they end, so a second back during them already
  // leaves for the main menu.
  currentState_ = 0;
  onDefault.Raise();
}

void ProfileCanvasManager::OnBack() {
  if (currentState_ == 1) {
    TweenToDefault();
    return;
  }
  profileCanvas->SetActive(false);
  mainMenuCanvas->SetActive(true);
}

}  // namespace Scripts
