/*
 * Turns the meshes of one view into instanced draws. `Add` drops what is hidden, too far or too
 * small and makes an item of each filled material slot; `Sort` gathers the items into runs and
 * uploads their instance data. `DrawThrough` walks the runs with a cursor that keeps its place
 * between calls, so queues must be asked for in rising order. `Begin` must come first, as `Add`
 * reads the view it sets.
 */
#include "engine/render/mesh_pass.h"

namespace Engine {
namespace {

constexpr float kSmallestPixels = 2.5f;
/// The eye rests on what is nearer than this, so it is drawn more finely.
constexpr float kCloseUp = 50;
/// Ground this near always has its full detail, whatever its pixel error: feet stand on it.
constexpr float kExactGround = 20;

}  // namespace

void MeshPass::Begin(const View& view, float pixelError, float detailReach) {
  view_ = &view;
  pixelError_ = pixelError;
  detailReach_ = detailReach;
  items_.clear();
}

void MeshPass::Add(const MeshInstance& instance) {
  if (!view_->lens.cullingMask.Contains(instance.layer) || !view_->Sees(instance.bounds)) return;
  const float distance = instance.bounds.DistanceTo(view_->position);
  const bool perspective = !view_->lens.orthographic;
  if (perspective && instance.drawDistance > 0 && distance > instance.drawDistance * detailReach_) return;
  const float pixelsPerUnit = view_->PixelsPerUnit(distance);
  if (glm::length(instance.bounds.Size()) * pixelsPerUnit < kSmallestPixels) return;

  // The longest axis stands for the whole matrix, so that an unevenly scaled mesh is judged where
  // its error shows most.
  const glm::mat3 axes(instance.matrix);
  const float scale =
      std::sqrt(std::max({LengthSquared(axes[0]), LengthSquared(axes[1]), LengthSquared(axes[2])}));
  // At 25 units the allowance is halved, and from 15 units inwards it stays at 0.3 of itself.
  float pixelError = pixelError_ * (perspective ? std::clamp(distance / kCloseUp, 0.3f, 1.f) : 1);
  if (instance.pixelError > 0) pixelError = distance < kExactGround ? 0 : instance.pixelError;
  const Resources::Entry& mesh = device_.resources.Of(*instance.mesh);
  // Pixels become mesh units here: 1 pixel at 100 pixels per unit and a scale of 2 allows an error
  // of 0.005.
  const MeshLevels::Level& level = mesh.levels->Within(pixelError / (pixelsPerUnit * scale));

  const auto& materials = *instance.materials;
  for (size_t slot = 0; slot < level.slots.size(); ++slot) {
    if (level.slots[slot].count == 0) continue;
    const Material* given =
        materials.empty() ? nullptr : materials[std::min(slot, materials.size() - 1)].get();
    const Material& material = given ? *given : plain_;
    // A negative determinant means that the matrix mirrors the mesh, which turns its triangles'
    // winding round.
    items_.push_back({material.GetShader().queue, &material, &mesh, level.slots[slot],
                      glm::determinant(axes) < 0, IsFar(material, distance),
                      glm::distance(instance.bounds.Center(), view_->position), &instance});
  }
}

void MeshPass::Sort() {
  // Transparent things must go from far to near; the rest may be gathered freely.
  std::ranges::sort(items_, [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue == Shader::Queue::Transparent) return a.distance > b.distance;
    return std::pair(a.Likeness(), a.distance) < std::pair(b.Likeness(), b.distance);
  });
  groups_.clear();
  instances_.clear();
  nextGroup_ = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    // Items and instances keep the same order, so a group's range counts in both.
    if (i == 0 || items_[i].Likeness() != items_[i - 1].Likeness()) groups_.push_back({i, 0});
    ++groups_.back().count;
    const Mat4 rows = glm::transpose(items_[i].instance->matrix);
    instances_.push_back({{rows[0], rows[1], rows[2]}, items_[i].instance->tint});
  }
  // Near things first, and the ground last, so that hidden pixels are never shaded.
  std::ranges::stable_sort(groups_, {}, [&](MeshLevels::Range group) {
    const Item& item = items_[group.first];
    const bool opaque = item.queue == Shader::Queue::Opaque;
    return std::tuple(item.queue, item.instance->pixelError > 0, opaque ? item.distance : -item.distance);
  });
  device_.SetInstances(instances_);
}

bool MeshPass::IsFar(const Material& material, float distance) const {
  const Shader& shader = material.GetShader();
  if (shader.farShader.empty() || view_->lens.orthographic) return false;
  const ShaderProperties::Entry* set = material.Find(shader.nearReach);
  const float reach = set ? material.GetFloat(shader.nearReach) : shader.defaults.GetFloat(shader.nearReach);
  // Far along the picture's corners, a point is further off than it is ahead.
  const float up = std::tan(glm::radians(view_->lens.fieldOfView / 2));
  const float aside = up * static_cast<float>(view_->size.x) / static_cast<float>(std::max(view_->size.y, 1));
  // With a 60 degree field of view and a 16:9 picture the root is about 1.54, so 5 units ahead
  // become about 7.7 from the eye.
  return distance > (view_->lens.nearClip + reach) * std::sqrt(1 + up * up + aside * aside);
}

void MeshPass::DrawThrough(Shader::Queue queue, float distance) {
  // No item has a null material, so the first group of a call binds its own, whatever was drawn
  // between calls.
  std::pair<const Material*, bool> current{nullptr, false};
  bool usable = false;
  for (; nextGroup_ < groups_.size(); ++nextGroup_) {
    const Item& item = items_[groups_[nextGroup_].first];
    // Returning leaves the group under the cursor for the next call. Distances aren't negative, so
    // the default of -1 holds no transparent group back.
    if (item.queue > queue || (item.queue == Shader::Queue::Transparent && item.distance < distance)) return;
    if (std::exchange(current, {item.material, item.far}) != current) {
      usable = device_.Use(*item.material, nullptr, item.far);
    }
    if (usable) device_.DrawMesh(*item.mesh, item.indices, groups_[nextGroup_], item.mirrored);
  }
}

}  // namespace Engine
