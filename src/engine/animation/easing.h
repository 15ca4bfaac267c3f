#pragma once

namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  OutCubic,
  InBack,
  OutBack,  ///< Overshoots a little.
  OutElastic,
  OutBounce,
  Step,  ///< Stays, and jumps at the end.
};

/// The share of the way that is covered at time `t`; both run from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace Engine
