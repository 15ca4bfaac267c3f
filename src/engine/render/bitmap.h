#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

/// Pixels read back from the GPU: four bytes each, from the top row down.
struct Bitmap {
  Color At(int x, int y) const;
  /// Throws when the file can't be written.
  void WritePng(const std::filesystem::path& file) const;

  IVec2 size{0};
  std::vector<uint8_t> pixels;
};

}  // namespace Engine
