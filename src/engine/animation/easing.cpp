/*
 * Maps a share of time to a share of the way, with one formula for each ease. Eased settles both
 * ends before it chooses a formula, so the curves need to hold only between 0 and 1.
 */
#include "engine/animation/easing.h"

#include "engine/base/math.h"

namespace Engine {
namespace {

float Back(float t) {
  constexpr float kPull = 1.70158f;  // Gives 10% of overshoot.
  // Below zero until t is about 0.63: at 0.42 it gives about -0.1, and at 1 it gives exactly the
  // pull's difference, 1.
  return t * t * ((kPull + 1) * t - kPull);
}

float Bounce(float t) {
  struct Arc {
    float end, middle, height;
  };
  // Four parabolas that meet at 1, where the bounces touch. For t = 0.5, x is 1.375, which falls
  // in the second arc and gives 0.125 squared + 0.75 = 0.765625. The last end lies just above
  // 2.75, so the search finds an arc even for t = 1.
  static constexpr Arc kArcs[] = {
      {1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.76f, 2.625f, 0.984375f}};
  const float x = t * 2.75f;
  const Arc& arc = *std::ranges::find_if(kArcs, [x](const Arc& a) { return x < a.end; });
  return (x - arc.middle) * (x - arc.middle) + arc.height;
}

}  // namespace

float Eased(Ease ease, float t) {
  // The negated test also turns a NaN into 0.
  if (!(t > 0)) return 0;
  // Gives an exact 1 at the end, which the formulas need not reach: OutElastic would give about
  // 1.0005.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return 1 - Back(1 - t);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::Step:
      break;
  }
  return 0;
}

}  // namespace Engine
