#pragma once

#include "engine/base/color.h"
#include "game/core/script.h"
#include "game/wardrobe/saved_look.h"

namespace Engine {
class MeshRenderer;
}

namespace Scripts {
class Hat;
}

namespace Scripts::Wardrobe {
class ColorPaletteSO;
class HatPaletteSO;
}  // namespace Scripts::Wardrobe

namespace Scripts::Spider {

class BodyMovement;

/// Dresses a spider. The `default...` indices are its own look, which `Refresh` puts on; the setters change
/// only what is shown, so that things can be tried on.
class SpiderCustomization : public Component {
 public:
  using Choice = General::WardrobeSelection;

  static void Describe(Type<SpiderCustomization>& type);

  /// Makes the saved look its own.
  void LoadDefaultIndices();
  void Refresh();

  void SetBodyColor(int colorIndex) { Paint(bodies, "_Body", colorIndex); }
  void SetLegColor(int colorIndex) { Paint(legs, "_Leg", colorIndex); }
  void SetJointColor(int colorIndex) { Paint(joints, "_Joint", colorIndex); }
  void SetHatColor1(int colorIndex) { PaintHats(0, colorIndex); }
  void SetHatColor2(int colorIndex) { PaintHats(1, colorIndex); }
  /// The hat comes in its own two colours.
  void ChangeHat(int hatIndex);
  /// Whichever of those six the choice names.
  void Wear(Choice choice, int index);

  void EnableHat(bool value);
  /// Only other spiders than the player's wear one.
  void RandomizeBow();
  void MakeVisible() { SetVisible(true); }
  void MakeInvisible() { SetVisible(false); }

  // These change its own look.
  /// To the next entry of the palette, or with -1 to the previous one.
  void Step(Choice choice, int by);
  void RandomizeAllColors();
  void DefaultColors();

  Ref<BodyMovement> bodyMovement;
  std::shared_ptr<Wardrobe::ColorPaletteSO> colorPalette;
  std::shared_ptr<Wardrobe::HatPaletteSO> hatPalette;
  Ref<SceneObject> bow;
  float bowChance = 0;
  std::vector<Ref<MeshRenderer>> bodies, legs, joints;
  std::vector<Ref<SceneObject>> eyes;
  std::vector<Ref<Transform>> hatContainers;
  Ref<MeshRenderer> arachnophobiaMeshRenderer;
  int defaultBodyColorIndex = 3;
  int defaultLegColorIndex = 3;
  int defaultJointColorIndex = 0;
  int defaultHatIndex = 0;
  int defaultHatColor1Index = 0;
  int defaultHatColor2Index = 0;

 private:
  void OnStart() override;

  int& OwnIndex(Choice choice);
  int PaletteSize(Choice choice) const;
  /// Stores an index and wears it.
  void Adopt(Choice choice, int index);
  void Paint(const std::vector<Ref<MeshRenderer>>& renderers, const std::string& ballPart, int colorIndex);
  void PaintHats(int slot, int colorIndex);
  void SetVisible(bool visible);

  Ref<Hat> activeHat_;
};

}  // namespace Scripts::Spider
