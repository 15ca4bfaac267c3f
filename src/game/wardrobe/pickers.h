#pragma once

#include <functional>

#include "game/core/script.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Scripts::Wardrobe {

class ColorPaletteSO;
class HatPaletteSO;

/// A palette as a grid of buttons: pointing at one or selecting it tries it on, a click keeps it.
class GridPicker : public Component {
 public:
  static void Describe(Type<GridPicker>& type);

  int columns = 4;
  Ref<Button> backButton;

 protected:
  /// `pick` gets an entry's index, and whether it is to be kept.
  std::vector<Ref<Button>> BuildGrid(int count, const Button& prefab, Transform& container,
                                     const std::function<void(int, bool)>& pick);

 private:
  void Link(const std::vector<Ref<Button>>& buttons);
};

/// Serves all six colour choices.
class ColorPicker : public GridPicker {
 public:
  static void Describe(Type<ColorPicker>& type);

  /// `colorName` is a field of the text tables.
  void OpenColorPicker(const std::string& colorName);
  void SelectColorButton(int colorIndex);
  void SetColor(int colorIndex, bool saveSetting);

  Ref<Transform> colorButtonContainer;
  Ref<Button> colorButtonPrefab;
  Ref<Text> colorPickerTitle;
  std::shared_ptr<ColorPaletteSO> colorPaletteSo;

 private:
  void OnCreate() override { InitializeColorButtons(); }
  void InitializeColorButtons();

  std::vector<Ref<Button>> colorButtons_;
  int selectedColorIndex_ = 0;
};

class HatPicker : public GridPicker {
 public:
  static void Describe(Type<HatPicker>& type);

  void OpenHatPicker() { Owner().SetActive(true); }
  void SelectHatButton(int hatIndex);
  void SetHat(int hatIndex, bool saveSetting);

  Ref<Transform> hatButtonContainer;
  Ref<Button> hatButtonPrefab;  ///< With a `ModelView` for the hat, and a `LocalizedText` for its name.
  std::shared_ptr<HatPaletteSO> hatPaletteSo;
  Vec3 hatOffset{0, 0, -50};

 private:
  void OnCreate() override { InitializeHatButtons(); }
  void InitializeHatButtons();

  std::vector<Ref<Button>> hatButtons_;
  int selectedHatIndex_ = 0;
};

}  // namespace Scripts::Wardrobe
