#pragma once

#include <vector>

#include "engine/input/input_action.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Keeps objects active only while the player uses one of some control schemes.
class SchemeFilter : public Component {
 public:
  static void Describe(Type<SchemeFilter>& type);

  std::vector<Scheme> schemes;
  std::vector<Ref<SceneObject>> objects;  ///< Not its own.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Apply();
};

}  // namespace Engine
