/*
 * Builds grids of buttons for colours and hats and passes the player's choice on to
 * `WardrobeMenu`. `BuildGrid` makes one button for each palette entry, wires its events to a
 * callback and links the buttons for navigation. The callback leads to `SetColor` or `SetHat`,
 * which remembers the index and hands it to the menu with a flag: false to try it on, true to keep
 * it. A button's place in its vector is the palette index throughout, so the two orders must stay
 * the same. The buttons are built in `OnCreate`, which has to run before a button can be selected
 * by index.
 */
#include "game/wardrobe/pickers.h"

#include <fmt/format.h>

#include "engine/dialogue/localized_text.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/model_view.h"
#include "engine/ui/text.h"
#include "game/ui/menu_text.h"
#include "game/wardrobe/color_palette.h"
#include "game/wardrobe/hat.h"
#include "game/wardrobe/wardrobe_menu.h"

namespace Scripts::Wardrobe {

ENGINE_TYPE(GridPicker);
ENGINE_TYPE(ColorPicker);
ENGINE_TYPE(HatPicker);

void GridPicker::Describe(Type<GridPicker>& type) {
  type.Field("columns", &GridPicker::columns).Field("backButton", &GridPicker::backButton);
}

// Clones `prefab` into `container` once for each entry. A count of 0 gives an empty vector, and
// `Link` still sets up the back button.
std::vector<Ref<Button>> GridPicker::BuildGrid(int count, const Button& prefab, Transform& container,
                                               const std::function<void(int, bool)>& pick) {
  std::vector<Ref<Button>> buttons;
  for (int i = 0; i < count; ++i) {
    SceneObject& object = Instantiate(prefab.Owner(), &container);
    object.SetName(fmt::format("{} {}", prefab.Owner().Name(), i));
    object.SetActive(true);
    // The handlers capture `pick` and `i` by value, because they run long after this call and its
    // loop variable are gone. A click passes true, while pointing and selecting pass false.
    buttons.emplace_back(object.Get<Button>())->onClick.Add(this, [pick, i] { pick(i, true); });
    const Ref<EventTrigger> trigger = object.Get<EventTrigger>();
    trigger->onPointerEnter.Add(this, [pick, i] { pick(i, false); });
    trigger->onSelect.Add(this, [pick, i] { pick(i, false); });
  }
  Link(buttons);
  return buttons;
}

// Sets the neighbours by hand from the index. With 10 buttons in 4 columns, button 5 has 1 above,
// 9 below, 4 to the left and 6 to the right. Left and right follow the index across row ends, so
// right of 3 is 4.
void GridPicker::Link(const std::vector<Ref<Button>>& buttons) {
  const int count = static_cast<int>(buttons.size());
  // Gives null outside the list, which leaves the first button without a left neighbour and the
  // last without a right one.
  const auto at = [&](int i) {
    return i >= 0 && i < count ? buttons[static_cast<size_t>(i)].Get() : nullptr;
  };
  for (int i = 0; i < count; ++i) {
    Button& button = *at(i);
    button.navigation = Selectable::Navigation::Explicit;
    button.selectOnUp = at(i - columns);
    // The last `columns` buttons lead down to the back button. With 10 buttons in 4 columns, those
    // are 6 to 9, as 6 + 4 is no longer below 10.
    button.selectOnDown = i + columns < count ? at(i + columns) : backButton.Get();
    button.selectOnLeft = at(i - 1);
    button.selectOnRight = at(i + 1);
  }
  backButton->navigation = Selectable::Navigation::Explicit;
  // Up from the back button goes to the first button that leads down to it: 10 - 4 = 6. With 3
  // buttons the difference is negative and the clamp gives 0; with none, `at` gives null.
  backButton->selectOnUp = at(std::max(count - columns, 0));
}

void ColorPicker::Describe(Type<ColorPicker>& type) {
  type.Inherit<GridPicker>()
      .Field("colorButtonContainer", &ColorPicker::colorButtonContainer)
      .Field("colorButtonPrefab", &ColorPicker::colorButtonPrefab)
      .Field("colorPickerTitle", &ColorPicker::colorPickerTitle)
      .Field("colorPaletteSo", &ColorPicker::colorPaletteSo)
      .Property("selectedColorIndex", &ColorPicker::selectedColorIndex_)
      .Operation("OpenColorPicker", &ColorPicker::OpenColorPicker)
      .Operation("SelectColorButton", &ColorPicker::SelectColorButton)
      .Operation("SetColor", &ColorPicker::SetColor);
}

void ColorPicker::InitializeColorButtons() {
  colorButtons_ = BuildGrid(colorPaletteSo->Count(), *colorButtonPrefab, *colorButtonContainer,
                            [this](int index, bool keep) { SetColor(index, keep); });
  for (size_t i = 0; i < colorButtons_.size(); ++i) {
    // Tints the clone's own image, so the prefab keeps its colour. `colors[i]` is read unchecked
    // and relies on the grid having been built with the palette's count.
    Ref(colorButtons_[i]->Owner().Get<Image>())->color = colorPaletteSo->colors[i];
  }
}

void ColorPicker::OpenColorPicker(const std::string& colorName) {
  Owner().SetActive(true);
  colorPickerTitle->SetText(MenuText(colorName));
}

// Throws `std::out_of_range` for an index outside the grid. The `onSelect` handler from
// `BuildGrid` passes false, so selecting this way tries the colour on without keeping it.
void ColorPicker::SelectColorButton(int colorIndex) {
  colorButtons_.at(static_cast<size_t>(colorIndex))->Select();
}

// Remembers the index for a try-on as well, so `selectedColorIndex_` may differ from the saved
// colour.
void ColorPicker::SetColor(int colorIndex, bool saveSetting) {
  selectedColorIndex_ = colorIndex;
  WardrobeMenu::Instance()->SetColor(colorIndex, saveSetting);
}

void HatPicker::Describe(Type<HatPicker>& type) {
  type.Inherit<GridPicker>()
      .Field("hatButtonContainer", &HatPicker::hatButtonContainer)
      .Field("hatButtonPrefab", &HatPicker::hatButtonPrefab)
      .Field("hatPaletteSo", &HatPicker::hatPaletteSo)
      .Field("hatOffset", &HatPicker::hatOffset)
      .Property("selectedHatIndex", &HatPicker::selectedHatIndex_)
      .Operation("OpenHatPicker", &HatPicker::OpenHatPicker)
      .Operation("SelectHatButton", &HatPicker::SelectHatButton)
      .Operation("SetHat", &HatPicker::SetHat);
}

void HatPicker::InitializeHatButtons() {
  hatButtons_ = BuildGrid(hatPaletteSo->Count(), *hatButtonPrefab, *hatButtonContainer,
                          [this](int index, bool keep) { SetHat(index, keep); });
  for (size_t i = 0; i < hatButtons_.size(); ++i) {
    const SceneObject& button = hatButtons_[i]->Owner();
    // What goes on the button is a copy of the entry's `hatButton`, not of the `hat` that is worn.
    // It hangs under the button's `ModelView`, and the label takes its name from this copy too.
    Hat& hat =
        hatPaletteSo->hatList[i].hatButton->PutOn(Ref(button.GetInChildren<ModelView>())->GetTransform());
    hat.GetTransform().SetLocalPosition(hatOffset);
    Ref(button.GetInChildren<LocalizedText>())->SetField(hat.DisplayName());
  }
}

void HatPicker::SelectHatButton(int hatIndex) { hatButtons_.at(static_cast<size_t>(hatIndex))->Select(); }

// The counterpart of `ColorPicker::SetColor`: the index is remembered even when `saveSetting` is
// false.
void HatPicker::SetHat(int hatIndex, bool saveSetting) {
  selectedHatIndex_ = hatIndex;
  WardrobeMenu::Instance()->SetHat(hatIndex, saveSetting);
}

}  // namespace Scripts::Wardrobe
