#pragma once

#include <cmath>

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Engine {
class VirtualCamera;
}

namespace Scripts::Camera {

/// A zoom that a wheel moves freely and a button in four steps, and that lasts between runs.
struct ZoomSteps {
  static constexpr int kCount = 4;

  /// A saved value outside the range gives way to `fallback`.
  void Load(float fallback);
  /// Ignored in menus and cutscenes, and while another camera is shown. `wheel` zooms in.
  void Take(const InputContext& context, float wheel, const VirtualCamera& camera);

  std::string key;  ///< Of the value; that of the step has "Index" added.
  float min = 0;
  float max = 0;
  float value = 0;
  int index = 0;
};

/// Eases over `seconds`: each physics step's worth covers 1 / (`smoothness` + 1) of the way that is left, so
/// the zoom takes as long at any frame rate.
inline float EaseZoom(float from, float to, float smoothness, float seconds) {
  const float left = std::pow(smoothness / (smoothness + 1), seconds / Time::kStep);
  return Lerp(from, to, 1 - left);
}

}  // namespace Scripts::Camera
