/*
 * Merges post-processing settings value by value and keeps the renderer's list of volumes in step
 * with which ones are enabled. Override runs Take once for each value, so what the other profile
 * leaves unset stays as it was here. The merge has no notion of priority: the last profile applied
 * wins, so the order of calls decides.
 */
#include "engine/render/volume.h"

#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

template <class Group>
void Take(std::optional<Group>& into, const std::optional<Group>& from, std::optional<float> Group::*value) {
  if (!from || !((*from).*value)) return;
  // The group is made only once there is a value for it, so a group that sets nothing leaves
  // `into` empty.
  if (!into) into = Group{};
  (*into).*value = (*from).*value;
}

}  // namespace

ENGINE_TYPE(VolumeProfile);
ENGINE_TYPE(Volume);

void ColorAdjustments::Describe(Type<ColorAdjustments>& type) {
  type.Field("postExposure", &ColorAdjustments::postExposure)
      .Field("contrast", &ColorAdjustments::contrast)
      .Field("saturation", &ColorAdjustments::saturation);
}

void DepthOfField::Describe(Type<DepthOfField>& type) {
  type.Field("focusDistance", &DepthOfField::focusDistance).Field("aperture", &DepthOfField::aperture);
}

void VolumeProfile::Describe(Type<VolumeProfile>& type) {
  type.Field("colorAdjustments", &VolumeProfile::colorAdjustments)
      .Field("depthOfField", &VolumeProfile::depthOfField);
}

void VolumeProfile::Override(const VolumeProfile& other) {
  // With postExposure 1 and contrast 20 here, and only contrast 50 in `other`, the result is 1 and
  // 50.
  Take(colorAdjustments, other.colorAdjustments, &ColorAdjustments::postExposure);
  Take(colorAdjustments, other.colorAdjustments, &ColorAdjustments::contrast);
  Take(colorAdjustments, other.colorAdjustments, &ColorAdjustments::saturation);
  Take(depthOfField, other.depthOfField, &DepthOfField::focusDistance);
  Take(depthOfField, other.depthOfField, &DepthOfField::aperture);
}

void Volume::Describe(Type<Volume>& type) {
  type.Field("profile", &Volume::profile).Field("priority", &Volume::priority);
}

void Volume::OnEnable() { World::Current().Get<Renderer>().Contents().volumes.push_back(this); }
// The list holds plain pointers, so this one must go before the volume does.
void Volume::OnDisable() { std::erase(World::Current().Get<Renderer>().Contents().volumes, this); }

}  // namespace Engine
