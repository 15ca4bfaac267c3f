#pragma once

#include <vector>

#include "game/core/script.h"

namespace Scripts::Spider {

/// Keeps things switched off while the player is far from this object.
class AutoDisable : public Component {
 public:
  static void Describe(Type<AutoDisable>& type);

  float disableDistance = 10;
  std::vector<Ref<SceneObject>> gameObjectsToDisable;
  std::vector<Ref<Component>> componentsToDisable;

 private:
  void OnStart() override;
  void OnFrame() override;
  void EnableComponents();

  Ref<Transform> player_;
  bool isEnabled_ = false;
};

}  // namespace Scripts::Spider
