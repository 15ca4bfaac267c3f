/*
 * Lets the player try on colours and hats and either keep or drop them. `activeWardrobeSelection_`
 * names the choice whose picker is open; the setters, the closing and the restoring all go by it,
 * so they must read it before it is cleared. A try-on passes through `Wear`, which dresses the
 * player's spider and the island's or recolours the web, and saving adds a write to the stored
 * look. Leaving a picker without saving wears the stored index again. `OnEnable` has to run before
 * a spider can be dressed, since it collects them.
 */
#include "game/wardrobe/wardrobe_menu.h"

#include <stdexcept>

#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "game/camera/camera_controller.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"
#include "game/spider/spider_customization.h"
#include "game/wardrobe/color_palette.h"
#include "game/wardrobe/hat.h"
#include "game/wardrobe/pickers.h"
#include "game/wardrobe/tutorial_step.h"
#include "game/wardrobe/wardrobe_island.h"
#include "game/web/web_controller.h"

namespace Scripts::Wardrobe {

using General::WardrobeSelection;
using Singletons::CameraController;
using Singletons::GameController;
using Singletons::WebController;

namespace {

/// A hat comes before its colours, which it would otherwise overwrite.
constexpr WardrobeSelection kChoices[] = {WardrobeSelection::Body,     WardrobeSelection::Leg,
                                          WardrobeSelection::Joint,    WardrobeSelection::Web,
                                          WardrobeSelection::Hat,      WardrobeSelection::HatColor1,
                                          WardrobeSelection::HatColor2};

}  // namespace

ENGINE_TYPE(WardrobeMenu);

void WardrobeMenu::Describe(Type<WardrobeMenu>& type) {
  type.Field("colorPalette", &WardrobeMenu::colorPalette)
      .Field("webColorPalette", &WardrobeMenu::webColorPalette)
      .Field("hatPalette", &WardrobeMenu::hatPalette)
      .Field("bodyColorButton", &WardrobeMenu::bodyColorButton)
      .Field("legColorButton", &WardrobeMenu::legColorButton)
      .Field("jointColorButton", &WardrobeMenu::jointColorButton)
      .Field("webColorButton", &WardrobeMenu::webColorButton)
      .Field("hatButton", &WardrobeMenu::hatButton)
      .Field("hatColor1Button", &WardrobeMenu::hatColor1Button)
      .Field("hatColor2Button", &WardrobeMenu::hatColor2Button)
      .Field("defaultBodyColorIndex", &WardrobeMenu::defaultBodyColorIndex)
      .Field("defaultLegColorIndex", &WardrobeMenu::defaultLegColorIndex)
      .Field("defaultJointColorIndex", &WardrobeMenu::defaultJointColorIndex)
      .Field("defaultWebColorIndex", &WardrobeMenu::defaultWebColorIndex)
      .Field("defaultHatIndex", &WardrobeMenu::defaultHatIndex)
      .Field("colorPicker", &WardrobeMenu::colorPicker)
      .Field("colorPickerWindow", &WardrobeMenu::colorPickerWindow)
      .Field("hatPicker", &WardrobeMenu::hatPicker)
      .Field("hatPickerWindow", &WardrobeMenu::hatPickerWindow)
      .Field("backInputAction", &WardrobeMenu::backInputAction)
      .Property("activeWardrobeSelection", &WardrobeMenu::activeWardrobeSelection_)
      .Operation("OpenPickerWindow", &WardrobeMenu::OpenPickerWindow)
      .Operation("ClosePickerWindows", &WardrobeMenu::ClosePickerWindows)
      .Operation("SetColor", &WardrobeMenu::SetColor)
      .Operation("SetHat", &WardrobeMenu::SetHat)
      .Operation("Back", &WardrobeMenu::Back)
      .Operation("RandomizeAllColors", &WardrobeMenu::RandomizeAllColors)
      .Operation("DefaultColors", &WardrobeMenu::DefaultColors)
      .Operation("ChangeBodyColor", &WardrobeMenu::ChangeBodyColor)
      .Operation("ChangeLegColor", &WardrobeMenu::ChangeLegColor)
      .Operation("ChangeJointColor", &WardrobeMenu::ChangeJointColor)
      .Operation("ChangeWebColor", &WardrobeMenu::ChangeWebColor)
      .Operation("ChangeHat", &WardrobeMenu::ChangeHat)
      .Operation("ChangeHatColor1", &WardrobeMenu::ChangeHatColor1)
      .Operation("ChangeHatColor2", &WardrobeMenu::ChangeHatColor2)
      .Operation("SavedIndex", &WardrobeMenu::SavedIndex);
}

// The player and the island each have a customization, and both are fetched anew on every opening
// so that `Wear` dresses the two alike. The pickers are hidden here because `OnDisable` leaves
// their windows as they are.
void WardrobeMenu::OnEnable() {
  backInputAction.Subscribe(this, &WardrobeMenu::OnBack);
  WardrobeIsland& island = *WardrobeIsland::Instance();
  spiderCustomizations_ = {GameController::Instance()->Player()->Customization(), island.Customization()};
  HidePickers();
  island.ShowWardrobeIsland();
  CameraController::Instance()->EnableWardrobeCamera();
  // Builds one preset that is still waiting, if there is one. A built preset is destroyed, so
  // opening the wardrobe again does not build the same web twice.
  WebController::Instance()->CreateDefaultWebs();
  WebController::Instance()->SetWardrobeWebActive(true);
  AdvanceTutorial("Demo0.3/Tutorial/Customization");
}

void WardrobeMenu::OnDisable() {
  backInputAction.Unsubscribe(this);
  RestoreSavedLook();  // The pause button can close the wardrobe over an open picker.
  // Cleared only after the restore, which needs to know whose picker was open. The next opening
  // then starts with no choice active.
  activeWardrobeSelection_ = WardrobeSelection::None;
  WardrobeIsland::Instance()->HideWardrobeIsland();
  CameraController::Instance()->DisableWardrobeCamera();
  WebController::Instance()->SetWardrobeWebActive(false);
}

// Gathers what differs between the choices, so that loading, randomizing and resetting can share
// one path. The colour palette is counted before the switch, so it must be set even for a web or
// hat lookup.
WardrobeMenu::Choice WardrobeMenu::Lookup(WardrobeSelection choice) const {
  const int colors = colorPalette->Count();
  switch (choice) {
    case WardrobeSelection::Body:
      return {bodyColorButton, defaultBodyColorIndex, colors, "Body Color"};
    case WardrobeSelection::Leg:
      return {legColorButton, defaultLegColorIndex, colors, "Leg Color"};
    case WardrobeSelection::Joint:
      return {jointColorButton, defaultJointColorIndex, colors, "Joint Color"};
    case WardrobeSelection::Web:
      return {webColorButton, defaultWebColorIndex, webColorPalette->Count(), "Web Color"};
    case WardrobeSelection::Hat:
      return {hatButton, defaultHatIndex, hatPalette->Count(), ""};
    case WardrobeSelection::HatColor1:
      return {hatColor1Button, 0, colors, "Hat Color 1"};
    case WardrobeSelection::HatColor2:
      return {hatColor2Button, 0, colors, "Hat Color 2"};
    case WardrobeSelection::None:
      break;
  }
  // Reached by `None` and by a value outside the enum, which is why `OpenPickerWindow`,
  // `ClosePickerWindows` and `SetColor` test for `None` before they look anything up.
  throw std::out_of_range("wardrobeSelection");
}

int WardrobeMenu::SavedIndex(WardrobeSelection choice) const {
  const Choice known = Lookup(choice);
  return LoadChoice(choice, known.defaultIndex, known.count);
}

// Expects a colour choice. The web has a palette of its own, so the same index can mean another
// colour there.
Color WardrobeMenu::SavedColor(WardrobeSelection choice) const {
  return (choice == WardrobeSelection::Web ? webColorPalette : colorPalette)->ColorAt(SavedIndex(choice));
}

// Shows without saving. The web is not part of a spider, so its colour goes to the web controller;
// everything else goes to the collected spiders, where an empty reference is skipped.
void WardrobeMenu::Wear(WardrobeSelection choice, int index) {
  if (choice == WardrobeSelection::Web) return WebController::Instance()->SetWebColor(index);
  for (const Ref<Spider::SpiderCustomization>& spider : spiderCustomizations_) {
    if (spider) spider->Wear(choice, index);
  }
}

// The index must belong to the palette of the choice, since it is passed on and stored as given.
void WardrobeMenu::Change(WardrobeSelection choice, int index, bool save) {
  Wear(choice, index);
  if (save) SaveChoice(choice, index);
}

// Only a saved hat replaces the stored hat colours with its own two. A hat that is merely tried on
// leaves them alone, so `RestoreSavedLook` can still find them.
void WardrobeMenu::ChangeHat(int hatIndex, bool saveHat) {
  Change(WardrobeSelection::Hat, hatIndex, saveHat);
  if (!saveHat) return;
  SaveChoice(WardrobeSelection::HatColor1, hatPalette->At(hatIndex).DefaultColor1Index());
  SaveChoice(WardrobeSelection::HatColor2, hatPalette->At(hatIndex).DefaultColor2Index());
}

// Saves nothing: the saved look is on disk already, and writing this game's copy of it again would undo
// another game's change.
void WardrobeMenu::RestoreSavedLook() {
  const WardrobeSelection choice = activeWardrobeSelection_;
  if (choice == WardrobeSelection::None) return;
  Wear(choice, SavedIndex(choice));
  // Putting the saved hat back brings its own colours along, so the saved ones have to follow.
  // With hat 2 saved in colour 5 and hat 4 tried on, wearing hat 2 again shows its default colour
  // until the loop puts 5 back.
  if (choice != WardrobeSelection::Hat) return;
  for (const WardrobeSelection color : {WardrobeSelection::HatColor1, WardrobeSelection::HatColor2}) {
    Wear(color, SavedIndex(color));
  }
}

void WardrobeMenu::HidePickers() {
  colorPickerWindow->SetActive(false);
  hatPickerWindow->SetActive(false);
}

// Whatever the open picker tried on is undone while `activeWardrobeSelection_` still names it;
// only then does the new choice take over. With `None`, the call just drops the try-on and leaves
// both windows hidden.
void WardrobeMenu::OpenPickerWindow(WardrobeSelection wardrobeSelection) {
  RestoreSavedLook();  // A pointer can go straight from one picker to the next.
  HidePickers();
  // Set before the picker selects a button, because `SetColor` and `SetHat` act only on the choice
  // named here.
  activeWardrobeSelection_ = wardrobeSelection;
  if (wardrobeSelection == WardrobeSelection::None) return;
  if (wardrobeSelection == WardrobeSelection::Hat) {
    hatPicker->OpenHatPicker();
    hatPicker->SelectHatButton(SavedIndex(wardrobeSelection));
  } else {
    colorPicker->OpenColorPicker(Lookup(wardrobeSelection).title);
    colorPicker->SelectColorButton(SavedIndex(wardrobeSelection));
  }
}

// Leaves the look as it is worn. A caller that wants to drop a try-on calls `RestoreSavedLook`
// first, since the choice is forgotten here. With no picker open, no button is selected.
void WardrobeMenu::ClosePickerWindows() {
  HidePickers();
  const WardrobeSelection choice = std::exchange(activeWardrobeSelection_, WardrobeSelection::None);
  if (choice != WardrobeSelection::None) Lookup(choice).button->Select();
}

// An index for `None` or `Hat` is ignored, as it would not be a colour. With the leg picker open,
// `SetColor(5, false)` shows colour 5 on the legs and leaves the stored one alone; with `true` it
// stores 5 too.
void WardrobeMenu::SetColor(int colorIndex, bool saveSettings) {
  const WardrobeSelection choice = activeWardrobeSelection_;
  if (choice != WardrobeSelection::None && choice != WardrobeSelection::Hat) {
    Change(choice, colorIndex, saveSettings);
    // Ignored while the selection is moving onto a button of the grid, which therefore keeps it.
    Lookup(choice).button->Select();
  }
  // A saving call closes the picker even when the index was ignored above.
  if (saveSettings) ClosePickerWindows();
}

// Goes through `ChangeHat` rather than `Change`, so that saving a hat also stores its own colours.
void WardrobeMenu::SetHat(int hatIndex, bool saveSettings) {
  if (activeWardrobeSelection_ == WardrobeSelection::Hat) {
    ChangeHat(hatIndex, saveSettings);
    hatButton->Select();
  }
  if (saveSettings) ClosePickerWindows();
}

void WardrobeMenu::OnBack(const InputContext& context) {
  if (context.ReadButton()) Back();
}

// Goes back one level per call: out of an open picker first, and to the pause menu only when none
// is open.
void WardrobeMenu::Back() {
  if (activeWardrobeSelection_ == WardrobeSelection::None) {
    return GameController::Instance()->SetActiveMenuWindow(General::MenuWindow::Pause);
  }
  // Comes before the closing, which resets the choice that the restore goes by.
  RestoreSavedLook();
  ClosePickerWindows();
}

// Each choice draws from the size of its own palette and is stored at once. The hat uses `Change`
// instead of `ChangeHat`, because the two hat colours come later in `kChoices` and store their own
// index anyway.
void WardrobeMenu::RandomizeAllColors() {
  for (const WardrobeSelection choice : kChoices) {
    Change(choice, Random::Shared().Index(static_cast<size_t>(Lookup(choice).count)), true);
  }
  // With the choice cleared first, `ClosePickerWindows` selects no button, so the selection is not
  // pulled away to one of the choices.
  activeWardrobeSelection_ = WardrobeSelection::None;
  ClosePickerWindows();
}

// Overwrites the stored look as well. Unless the fields are set otherwise, body and leg go to
// index 3, and joint, web and hat to 0.
void WardrobeMenu::DefaultColors() {
  for (const WardrobeSelection choice : kChoices) Change(choice, Lookup(choice).defaultIndex, true);
  activeWardrobeSelection_ = WardrobeSelection::None;
  ClosePickerWindows();
}

}  // namespace Scripts::Wardrobe
