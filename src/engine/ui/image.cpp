/*
 * Paints the shadow first, then the outline, then the face, so that each covers the one before; a
 * sprite has a shadow but no outline. The hit test follows the rounded corners, but takes no
 * account of stroke, arc or sprite.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "engine/ui/painter.h"

namespace Engine {

ENGINE_TYPE(Image);

void Image::Describe(Type<Image>& type) {
  type.Inherit<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("texture", &Image::texture)
      .Field("radius", &Image::radius)
      .Field("stroke", &Image::stroke)
      .Field("arc", &Image::arc)
      .Field("softness", &Image::softness)
      .Field("shade", &Image::shade)
      .Field("outline", &Image::outline)
      .Field("outlineColor", &Image::outlineColor)
      .Field("shadowColor", &Image::shadowColor)
      .Field("shadowOffset", &Image::shadowOffset)
      .Field("shadowSoftness", &Image::shadowSoftness);
}

void Image::Paint(Painter& painter, const Rect& rect) {
  const Color shown = color * tint;
  // The shadow fades with the image's own alpha but ignores the tint: 0.5 of 0.5 leaves 0.25.
  const Color shadow = shadowColor.WithAlpha(shadowColor.a * color.a);
  const Rect shadowRect{rect.min + shadowOffset, rect.max + shadowOffset};
  if (sprite) {
    sprite.Paint(painter, shadowRect, shadow);
    sprite.Paint(painter, rect, shown);
    return;
  }

  // Growing the radius with the outline keeps both curves around one centre; square corners stay
  // square.
  const float outerRadius = radius > 0 ? radius + outline : 0;
  painter.Box(
      shadowRect.Grown(outline),
      {.color = shadow, .radius = outerRadius, .stroke = stroke, .softness = shadowSoftness, .arc = arc});
  if (outline > 0) {
    // Hollow, so that it doesn't show through; it reaches a little under the face, so that no seam does
    // either.
    const float width = stroke > 0 ? stroke + 2 * outline : outline + 1;
    // A ring with stroke 4 and outline 2 gets a width of 8 here, a filled box with outline 2 gets
    // 3.
    painter.Box(rect.Grown(outline),
                {.color = outlineColor, .radius = outerRadius, .stroke = width, .arc = arc});
  }
  if (texture) {
    painter.Picture(rect, *texture, shown, radius);
  } else {
    painter.Box(rect, {.color = shown,
                       .shade = shade,
                       .radius = radius,
                       .stroke = stroke,
                       .softness = softness,
                       .arc = arc});
  }
}

bool Image::IsHit(const Rect& rect, Vec2 point) const {
  const Vec2 half = rect.Size() / 2.0f;
  // No corner can exceed half the shorter side, so a large radius makes a circle or a pill.
  const float corner = std::min({radius, half.x, half.y});
  // Measures how far the point lies outside the box shrunk by the corner. In a box of 100 by 100
  // with radius 20, a point 48 right and 48 up from the centre gives (18, 18), about 25.5 long,
  // and misses.
  return glm::length(glm::max(glm::abs(point - rect.Center()) - half + corner, 0.0f)) <= corner;
}

}  // namespace Engine
