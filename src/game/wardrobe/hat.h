#pragma once

#include "engine/base/color.h"
#include "game/core/script.h"

namespace Engine {
class MeshRenderer;
}

namespace Scripts::Wardrobe {
class ColorPaletteSO;
}

namespace Scripts {

/// Its renderers show its two colours in their first two material slots.
class Hat : public Component {
 public:
  static void Describe(Type<Hat>& type);

  const std::string& DisplayName() const { return displayName; }
  int DefaultColor1Index() const { return defaultColor1Index; }
  int DefaultColor2Index() const { return defaultColor2Index; }

  /// A copy of this template.
  Hat& PutOn(Transform& mount) const;
  /// `index` 0 is the first colour, any other the second.
  void SetHatColor(int index, int colorIndex);
  void NextColor1() { Step(0, 1); }
  void PreviousColor1() { Step(0, -1); }
  void NextColor2() { Step(1, 1); }
  void PreviousColor2() { Step(1, -1); }

  std::string displayName;
  std::vector<Ref<MeshRenderer>> meshRenderers;
  std::shared_ptr<Wardrobe::ColorPaletteSO> colorPalette;
  int numberOfColors = 2;
  int defaultColor1Index = 0;  ///< On a hat that is worn, its current colour.
  Color defaultColor1;
  int defaultColor2Index = 0;
  Color defaultColor2;

 private:
  void Step(int index, int by);
};

struct HatListEntry {
  static void Describe(Type<HatListEntry>& type);

  Ref<Hat> hat;
  Ref<Hat> hatButton;  ///< What the hat picker shows for it.
};

namespace Wardrobe {

/// The hats in the picker's order. A hat is saved as its index.
class HatPaletteSO : public Asset {
 public:
  static void Describe(Type<HatPaletteSO>& type);

  const Hat& At(int index) const { return *hatList.at(static_cast<size_t>(index)).hat; }
  int Count() const { return static_cast<int>(hatList.size()); }

  std::string displayName;
  std::vector<HatListEntry> hatList;
};

}  // namespace Wardrobe
}  // namespace Scripts
