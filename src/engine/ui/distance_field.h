#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

struct GrayImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  ///< Rows from the top.
};

/// Turns anti-aliased coverage (of even size) into a distance field of half its size: 128 on the edge, 255 at
/// `reach` pixels of the result inside it and 0 as far outside.
GrayImage DistanceField(const GrayImage& coverage, float reach);

}  // namespace Engine
