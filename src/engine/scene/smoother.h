#pragma once

#include <optional>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

/// Shows what moved in the last physics step between its two stepped poses. It blends local poses, so a
/// rider stays on its carrier, and what didn't move costs nothing.
class Smoother {
 public:
  /// Call before a transform's first change in a step.
  void Track(Transform& transform);
  /// Puts back the stepped poses, if others are shown, and forgets the last step.
  void BeginStep();
  /// `fraction` runs from 0, the pose before the last step, to 1, the pose after it.
  void Show(float fraction);

 private:
  std::vector<Ref<Transform>> moved_;
  std::optional<float> shownFraction_;
};

}  // namespace Engine
