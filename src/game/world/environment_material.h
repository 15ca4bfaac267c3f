#pragma once

#include "game/core/script.h"

namespace Scripts::Environment {

/// What a surface is made of, which decides how steps on it sound.
class EnvironmentMaterial : public Component {
 public:
  enum class EnvironmentMat { Grass, Wood, Web, Stone, Sand };

  static void Describe(Type<EnvironmentMaterial>& type);

  EnvironmentMat Mat() const { return mat; }

  EnvironmentMat mat = EnvironmentMat::Grass;
};

}  // namespace Scripts::Environment
