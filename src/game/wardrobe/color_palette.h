#pragma once

#include "engine/base/color.h"
#include "game/core/script.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Scripts::Wardrobe {

/// The colours that something can be given. A colour is saved as its index.
class ColorPaletteSO : public Asset {
 public:
  static void Describe(Type<ColorPaletteSO>& type);

  /// Fills `colors` from the materials.
  void UpdateColors();

  std::string displayName;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<Color> colors;  ///< As the pickers show them.

 private:
  void OnLoaded() override { UpdateColors(); }
};

}  // namespace Scripts::Wardrobe
