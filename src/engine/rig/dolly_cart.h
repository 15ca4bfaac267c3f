#pragma once

#include "engine/scene/transform.h"

namespace Engine {

class Spline;

/// Carries its object along a track, at its speed or as a timeline sets `position`, and stops at the end.
class DollyCart : public Component {
 public:
  static void Describe(Type<DollyCart>& type);

  Ref<Spline> track;
  float position = 0;     ///< From 0, the track's start, to 1, its end.
  float speed = 0;        ///< Units a second.
  Ref<Transform> lookAt;  ///< Without it the cart faces along the track.

 private:
  void OnLateFrame() override;
};

}  // namespace Engine
