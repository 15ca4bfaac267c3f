#include "engine/scene/type.h"
#include "game/settings/settings_controller.h"

namespace Scripts::UI {

/// Keeps the menus' decorative spiders from players who have chosen the arachnophobia mode.
class ArachnophobiaFilter : public Component {
 public:
  static void Describe(Type<ArachnophobiaFilter>& type) {
    type.Field("spider", &ArachnophobiaFilter::spider);
  }

  Ref<SceneObject> spider;

 private:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    spider->SetActive(!Singletons::SettingsController::Instance()->ArachnophobiaMode());
  }
};

ENGINE_TYPE(ArachnophobiaFilter);

}  // namespace Scripts::UI
