#pragma once

#include "game/core/singleton.h"

namespace Scripts::Spider {
class SpiderCustomization;
}

namespace Scripts::Wardrobe {

/// The stage behind the wardrobe window, far from the level and hidden until that opens.
class WardrobeIsland : public Singletons::Singleton<WardrobeIsland> {
 public:
  static void Describe(Type<WardrobeIsland>& type);

  Ref<Spider::SpiderCustomization> Customization() const { return spiderCustomization; }
  Ref<Transform> WardrobeCameraPosition() const { return wardrobeCameraPosition; }

  /// With its spider in the saved look.
  void ShowWardrobeIsland();
  void HideWardrobeIsland();

  Ref<SceneObject> wardrobeIsland;
  Ref<Spider::SpiderCustomization> spiderCustomization;
  Ref<Transform> wardrobeCameraPosition;

 private:
  void OnStart() override { HideWardrobeIsland(); }
};

}  // namespace Scripts::Wardrobe
