#pragma once

#include <array>
#include <string_view>

namespace Engine {

struct QualityLevel {
  std::string_view name;
  int samples;           ///< For each pixel.
  bool smoothEdges;      ///< Anti-aliasing as a full-screen pass.
  int stillShadowSize;   ///< Texels across the map of what never moves; 0 for none.
  int movingShadowSize;  ///< The same for moving things near the camera.
  float pixelError;      ///< How far a simplified mesh may stray.
  float detailReach;     ///< A factor on every draw distance.
};

inline constexpr std::array<QualityLevel, 4> kQualityLevels{{
    {"Low", 1, false, 0, 512, 9, 0.55f},
    {"Medium", 1, false, 2048, 1024, 4, 0.8f},
    {"High", 1, true, 3072, 1024, 2, 1},
    {"Ultra", 4, false, 3072, 1536, 0.7f, 1.5f},
}};

}  // namespace Engine
