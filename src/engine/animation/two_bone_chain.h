#pragma once

#include "engine/scene/transform.h"

namespace Engine {

/// Bends a limb so that its tip reaches a target. This object is the upper bone; each bone points along
/// its own forward axis, at the child that follows it.
class TwoBoneChain : public Component {
 public:
  static void Describe(Type<TwoBoneChain>& type);

  Ref<Transform> middle;
  Ref<Transform> tip;
  Ref<Transform> target;
  Vec3 bend{0, 1, 0};  ///< Where the middle joint points, in the space of this object's parent.
  float stretch = 1;   ///< How many times its length the limb may grow to reach a far target.

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Solve();

  Vec3 restScale_{1};
};

}  // namespace Engine
