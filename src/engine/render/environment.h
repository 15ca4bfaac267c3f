#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace Engine {

class ShaderProperties;

/// The light and air of a place. The defaults are a sunny day.
struct Atmosphere {
  /// Hands the shaders what a camera at `eye` sees; below the sea everything fades into water.
  void Publish(ShaderProperties& globals, Vec3 eye) const;

  Color sunColor{1, 0.98f, 0.92f};
  Color shadeColor{0.62f, 0.7f, 0.92f};    ///< The light in the shade, from above.
  Color bounceColor{0.74f, 0.72f, 0.72f};  ///< The same from below.
  Color skyColor{0.25f, 0.58f, 0.95f};
  Color horizonColor{0.78f, 0.93f, 0.98f};  ///< Also that of the haze.
  Color cloudColor{1, 1, 1};
  float stars = 0;
  float hazeStart = 50;
  float hazeDistance = 650;  ///< How much further on half of a thing's colour is haze.
  Color shallowWater{0.33f, 0.9f, 0.85f};
  Color deepWater{0.1f, 0.56f, 0.86f};
  float seaLevel = -1e9f;
};

/// The sun, which shines along its object's forward direction, with its sky. The last one enabled counts.
class Environment : public Component, public Atmosphere {
 public:
  static void Describe(Type<Environment>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
