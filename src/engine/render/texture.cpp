/*
 * Keeps a texture's pixels in memory, replaced whole by SetPixels or in part by Update. Both check
 * before they change anything, so a throw leaves the texture as it was, and both raise version_ at
 * the end.
 */
#include "engine/render/texture.h"

#include "engine/base/error.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

size_t BytesOf(IVec2 size, PixelFormat format) {
  return static_cast<size_t>(size.x) * size.y * (format == PixelFormat::Red ? 1 : 4);
}

}  // namespace

ENGINE_TYPE(Texture);
ENGINE_TYPE(RenderTexture);

void Texture::Describe(Type<Texture>& type) {
  type.Field("smooth", &Texture::smooth).Field("mipmaps", &Texture::mipmaps).Field("tiles", &Texture::repeat);
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
  type.Inherit<Texture>().Field("size", &RenderTexture::Size, &RenderTexture::SetSize);
}

const std::shared_ptr<RenderTexture>& RenderTexture::Depth() {
  if (!depth_) depth_ = std::make_shared<RenderTexture>(size_, PixelFormat::Depth);
  // Done on each call, so the depth follows when the size of the picture has changed since.
  depth_->SetSize(size_);
  return depth_;
}

void Texture::SetPixels(IVec2 size, PixelFormat format, std::vector<uint8_t> pixels) {
  // No pixels stand for zeros throughout: 4 x 2 in Rgba makes 32 bytes.
  if (pixels.empty()) pixels.resize(BytesOf(size, format));
  if (pixels.size() != BytesOf(size, format)) throw Error("the pixels don't fill {} x {}", size.x, size.y);
  size_ = size;
  format_ = format;
  pixels_ = std::move(pixels);
  ++version_;
}

void Texture::Update(IVec2 corner, IVec2 size, std::span<const uint8_t> pixels) {
  const IVec2 end = corner + size;
  // More pixels than needed are accepted, but a texture that was never given any can't be updated.
  if (std::min({corner.x, corner.y, size.x, size.y}) < 0 || end.x > size_.x || end.y > size_.y ||
      pixels.size() < BytesOf(size, format_) || pixels_.empty()) {
    throw Error("the update doesn't fit the texture");
  }
  const size_t row = BytesOf({size.x, 1}, format_);
  for (int y = 0; y < size.y; ++y) {
    // In an Rgba texture 8 wide, the corner (2, 1) starts at byte (1 * 8 + 2) * 4 = 40.
    std::copy_n(pixels.data() + y * row, row,
                pixels_.data() + BytesOf({(corner.y + y) * size_.x + corner.x, 1}, format_));
  }
  ++version_;
}

}  // namespace Engine
