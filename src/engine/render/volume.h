#pragma once

#include <optional>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {

/// A value that is set overrides the volumes of lower priority.
struct ColorAdjustments {
  static void Describe(Type<ColorAdjustments>& type);

  std::optional<float> postExposure;  ///< In stops.
  std::optional<float> contrast;      ///< -100 to 100.
  std::optional<float> saturation;    ///< -100 to 100.
};

struct DepthOfField {
  static void Describe(Type<DepthOfField>& type);

  std::optional<float> focusDistance;
  std::optional<float> aperture;  ///< The f-number: 1 blurs most, 32 hardly at all.
};

/// A set of post-processing overrides.
class VolumeProfile : public Asset {
 public:
  static void Describe(Type<VolumeProfile>& type);

  /// Takes over the values that `other` sets.
  void Override(const VolumeProfile& other);

  std::optional<ColorAdjustments> colorAdjustments;
  std::optional<DepthOfField> depthOfField;
};

/// Applies its profile to the window's whole picture while it runs. Overlays stay as they are.
class Volume : public Component {
 public:
  static void Describe(Type<Volume>& type);

  std::shared_ptr<VolumeProfile> profile;
  float priority = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
