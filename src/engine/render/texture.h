#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/asset.h"

namespace Engine {

enum class PixelFormat {
  Rgba,    ///< Four bytes, alpha not premultiplied.
  Red,     ///< One byte, read from the red channel.
  Float,   ///< One float, read from the red channel.
  Depth,   ///< Only drawn into, like the next.
  Shadow,  ///< Depth that shaders compare with.
};

/// A picture. Its first row is the top one, at v = 0. It reaches the GPU when it is first drawn.
class Texture : public Asset {
 public:
  static void Describe(Type<Texture>& type);

  IVec2 Size() const { return size_; }
  PixelFormat Format() const { return format_; }
  /// Empty for a texture that is only drawn into.
  virtual const std::vector<uint8_t>& Pixels() const { return pixels_; }
  /// Raised by every change of the pixels.
  uint32_t Version() const { return version_; }

  /// Without `pixels` it is all zeros.
  void SetPixels(IVec2 size, PixelFormat format, std::vector<uint8_t> pixels = {});
  /// Replaces a rectangle, given row by row.
  void Update(IVec2 corner, IVec2 size, std::span<const uint8_t> pixels);

  bool smooth = true;  ///< Blends between texels.
  bool mipmaps = false;
  bool repeat = false;

 protected:
  IVec2 size_{0};
  PixelFormat format_ = PixelFormat::Rgba;
  mutable std::vector<uint8_t> pixels_;

 private:
  uint32_t version_ = 1;
};

/// A texture for cameras and passes to draw into.
class RenderTexture : public Texture {
 public:
  static void Describe(Type<RenderTexture>& type);

  explicit RenderTexture(IVec2 size = {256, 256}, PixelFormat format = PixelFormat::Rgba) {
    SetSize(size);
    format_ = format;
  }
  void SetSize(IVec2 size) { size_ = glm::clamp(size, 1, 8192); }
  /// Its depth buffer, made on first use.
  const std::shared_ptr<RenderTexture>& Depth();

 private:
  std::shared_ptr<RenderTexture> depth_;
};

}  // namespace Engine
