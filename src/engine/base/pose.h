#pragma once

#include "engine/base/math.h"

namespace Engine {

/// A place, a rotation and a size. Scales combine axis by axis, so no chain of poses can skew.
struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  Vec3 PointToWorld(Vec3 point) const { return position + rotation * (scale * point); }
  Vec3 PointToLocal(Vec3 point) const { return Unscaled(glm::conjugate(rotation) * (point - position)); }

  Pose ToWorld(const Pose& local) const {
    return {PointToWorld(local.position), rotation * local.rotation, scale * local.scale};
  }
  Pose ToLocal(const Pose& world) const {
    return {PointToLocal(world.position), glm::normalize(glm::conjugate(rotation) * world.rotation),
            Unscaled(world.scale)};
  }

  /// An axis that is scaled to nothing can't be undone, and gives 0.
  Vec3 Unscaled(Vec3 v) const {
    for (int i = 0; i < 3; ++i) v[i] = std::abs(scale[i]) > 1e-12f ? v[i] / scale[i] : 0;
    return v;
  }

  Mat4 Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
  }

  bool operator==(const Pose&) const = default;
};

}  // namespace Engine
