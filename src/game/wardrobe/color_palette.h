#pragma once

#include "engine/base/color.h"
#include "game/core/script.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Scripts::Wardrobe {

/// The index one step on or back in a palette of `count` entries, going round at its ends. An empty palette
/// has nowhere to go, and keeps the index.
constexpr int Cycled(int index, int by, int count) {
  return count > 0 ? (index + by + count) % count : index;
}

/// The colours that something can be given. A colour is saved as its index.
class ColorPaletteSO : public Asset {
 public:
  static void Describe(Type<ColorPaletteSO>& type);

  /// Fills `colors` from the materials.
  void UpdateColors();
  int Count() const { return static_cast<int>(materials.size()); }
  const std::shared_ptr<Material>& MaterialAt(int index) const {
    return materials.at(static_cast<size_t>(index));
  }
  Color ColorAt(int index) const { return colors.at(static_cast<size_t>(index)); }
  /// Empty where there is no palette, or no such entry in it.
  static std::shared_ptr<Material> Find(const ColorPaletteSO* palette, int index) {
    return palette && index >= 0 && index < palette->Count() ? palette->MaterialAt(index) : nullptr;
  }

  std::string displayName;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<Color> colors;  ///< As the pickers show them.

 private:
  void OnLoaded() override { UpdateColors(); }
};

}  // namespace Scripts::Wardrobe
