/*
 * Connects an input action to a timeline for as long as the component is enabled.
 */
#include "engine/animation/timeline.h"
#include "engine/input/input_action.h"
#include "engine/scene/type.h"
#include "game/core/script.h"

namespace Scripts {

/// Plays a timeline at the press of a key, for filming the spider's outfits.
class CustomizationCutscene : public Component {
 public:
  static void Describe(Type<CustomizationCutscene>& type) {
    type.Field("director", &CustomizationCutscene::director)
        .Field("customizationCutsceneInputAction", &CustomizationCutscene::customizationCutsceneInputAction);
  }

  Ref<Timeline> director;
  InputActionReference customizationCutsceneInputAction;

 private:
  void OnEnable() override {
    customizationCutsceneInputAction.Subscribe(this, &CustomizationCutscene::OnCustomizationCutscene);
  }
  // Pairs with OnEnable: a disabled component no longer hears the key, and enabling it again does
  // not leave two subscriptions.
  void OnDisable() override { customizationCutsceneInputAction.Unsubscribe(this); }
  void OnCustomizationCutscene(const InputContext& context) {
    // A release reads as false and is ignored, so one press and release plays the timeline once.
    if (context.ReadButton()) director->Play();
  }
};

ENGINE_TYPE(CustomizationCutscene);

}  // namespace Scripts
