#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Mat4 Lens::Projection(float aspect) const {
  if (!orthographic) {
    return glm::perspectiveLH_NO(std::clamp(fieldOfView, 1.f, 179.f) * kDegToRad, aspect, nearClip, farClip);
  }
  const float width = orthographicSize * aspect;
  return glm::orthoLH_NO(-width, width, -orthographicSize, orthographicSize, nearClip, farClip);
}

View::View(const Lens& lens, Vec3 position, Quat rotation, IVec2 size)
    : lens(lens), position(position), rotation(rotation), size(size) {
  const Mat4 projection = lens.Projection(static_cast<float>(size.x) / static_cast<float>(size.y));
  viewProjection = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
  pixelScale_ = projection[1][1] * static_cast<float>(size.y) / 2;
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) planes_[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
}

namespace {

/// Whether the box of this centre and these extents lies wholly on the outer side of the plane.
bool IsOutside(const Vec4& plane, const Vec4& center, const Vec3& extents) {
  return !(glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0);
}

}  // namespace

bool View::Sees(const Bounds& bounds) const {
  const Vec4 center(bounds.Center(), 1);
  const Vec3 extents = bounds.Extents();
  return std::ranges::none_of(planes_, [&](const Vec4& plane) { return IsOutside(plane, center, extents); });
}

bool View::MaySeeShadowOf(const Bounds& bounds, Vec3 light) const {
  const Vec4 center(bounds.Center(), 1);
  const Vec3 extents = bounds.Extents();
  // A box wholly outside one side of the picture stays outside it as it travels on, unless the light
  // carries it back in.
  return std::ranges::none_of(planes_, [&](const Vec4& plane) {
    return IsOutside(plane, center, extents) && glm::dot(Vec3(plane), light) <= 0;
  });
}

}  // namespace Engine
