#pragma once

#include "engine/base/color.h"
#include "engine/input/input_action.h"
#include "game/core/singleton.h"
#include "game/wardrobe/saved_look.h"

namespace Engine {
class Button;
}

namespace Scripts::Spider {
class SpiderCustomization;
}

namespace Scripts::Wardrobe {

class ColorPaletteSO;
class ColorPicker;
class HatPaletteSO;
class HatPicker;

/// The window in which the player dresses the spider. Trying something on changes only what is shown; the
/// saved look is what it goes back to.
class WardrobeMenu : public Singletons::Singleton<WardrobeMenu> {
 public:
  using WardrobeSelection = General::WardrobeSelection;

  static void Describe(Type<WardrobeMenu>& type);

  void OpenPickerWindow(WardrobeSelection wardrobeSelection);
  void ClosePickerWindows();
  /// For the choice whose picker is open. Saving closes the picker.
  void SetColor(int colorIndex, bool saveSettings);
  void SetHat(int hatIndex, bool saveSettings);
  /// Out of a picker, with the saved look restored; or out of the wardrobe.
  void Back();
  void RandomizeAllColors();
  void DefaultColors();

  void ChangeBodyColor(int colorIndex, bool saveColor) {
    Change(WardrobeSelection::Body, colorIndex, saveColor);
  }
  void ChangeLegColor(int colorIndex, bool saveColor) {
    Change(WardrobeSelection::Leg, colorIndex, saveColor);
  }
  void ChangeJointColor(int colorIndex, bool saveColor) {
    Change(WardrobeSelection::Joint, colorIndex, saveColor);
  }
  void ChangeWebColor(int colorIndex, bool saveColor) {
    Change(WardrobeSelection::Web, colorIndex, saveColor);
  }
  void ChangeHatColor1(int colorIndex, bool saveColor) {
    Change(WardrobeSelection::HatColor1, colorIndex, saveColor);
  }
  void ChangeHatColor2(int colorIndex, bool saveColor) {
    Change(WardrobeSelection::HatColor2, colorIndex, saveColor);
  }
  /// A hat comes in its own two colours.
  void ChangeHat(int hatIndex, bool saveHat);

  int SavedIndex(WardrobeSelection choice) const;
  Color SavedColor(WardrobeSelection choice) const;

  std::shared_ptr<ColorPaletteSO> colorPalette, webColorPalette;
  std::shared_ptr<HatPaletteSO> hatPalette;
  Ref<Button> bodyColorButton, legColorButton, jointColorButton, webColorButton;
  Ref<Button> hatButton, hatColor1Button, hatColor2Button;
  int defaultBodyColorIndex = 3;
  int defaultLegColorIndex = 3;
  int defaultJointColorIndex = 0;
  int defaultWebColorIndex = 0;
  int defaultHatIndex = 0;
  Ref<ColorPicker> colorPicker;
  Ref<SceneObject> colorPickerWindow;
  Ref<HatPicker> hatPicker;
  Ref<SceneObject> hatPickerWindow;
  InputActionReference backInputAction;

 private:
  struct Choice {
    Ref<Button> button;
    int defaultIndex;
    int count;  ///< Of its palette.
    const char* title;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnBack(const InputContext& context);

  /// Throws for a value that is none of the seven.
  Choice Lookup(WardrobeSelection choice) const;
  void Change(WardrobeSelection choice, int index, bool save);
  void Wear(WardrobeSelection choice, int index);
  /// Undoes whatever was tried on in the open picker.
  void RestoreSavedLook();
  void HidePickers();

  std::vector<Ref<Spider::SpiderCustomization>> spiderCustomizations_;
  WardrobeSelection activeWardrobeSelection_ = WardrobeSelection::None;
};

}  // namespace Scripts::Wardrobe
