/*
 * Reads colours from rows of four-byte pixels and saves them as PNG.
 */
#include "engine/render/bitmap.h"

#include <stb_image_write.h>

#include "engine/base/error.h"

namespace Engine {

Color Bitmap::At(int x, int y) const {
  // `at` throws past the end. In a picture 10 wide, (2, 1) starts at byte 48.
  const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * size.x + x) * 4);
  return Color::FromVec4(Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f);
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
  if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4)) {
    throw Error("can't write the picture {}", file.string());
  }
}

}  // namespace Engine
