/*
 * Shows one choice of a setting as text and steps through the list on input or arrow clicks.
 * OnEnable loads the index and the names from the settings, Step moves the index within the list,
 * and UpdateTextField turns it into a label. The new index leaves through onValueChanged; this
 * class doesn't store it in the settings itself.
 */
#include "game/settings/scrollable_button.h"

#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/ui/menu_text.h"

namespace Scripts {

using Singletons::SettingsController;

ENGINE_TYPE(ScrollableButton);

void ScrollableButton::Describe(Type<ScrollableButton>& type) {
  type.Inherit<Selectable>()
      .Field("leftArrow", &ScrollableButton::leftArrow)
      .Field("rightArrow", &ScrollableButton::rightArrow)
      .Field("textField", &ScrollableButton::textField)
      .Field("navLeft", &ScrollableButton::navLeft)
      .Field("navRight", &ScrollableButton::navRight)
      .Field("settingType", &ScrollableButton::settingType)
      .Field("onValueChanged", &ScrollableButton::onValueChanged)
      .Operation("ChangeIndex", &ScrollableButton::ChangeIndex);
}

void ScrollableButton::OnEnable() {
  Selectable::OnEnable();
  const auto settings = SettingsController::Instance();
  if (!settings) return;
  // Index and names must both be in place before UpdateTextField, which looks one up in the other.
  currIndex_ = settings->GetDefaultValue(settingType);
  fields_ = settings->GetFields(settingType);
  UpdateTextField();
  settings->OnSettingsUpdated.Add(this, &ScrollableButton::UpdateTextField);
}

void ScrollableButton::OnDisable() {
  Selectable::OnDisable();
  // Pairs with the Add in OnEnable, so a disabled button gets no more updates and enabling it
  // again doesn't subscribe it twice.
  if (const auto settings = SettingsController::Instance()) settings->OnSettingsUpdated.Remove(this);
}

void ScrollableButton::OnFrame() {
  leftArrow->SetActive(currIndex_ > 0);
  rightArrow->SetActive(currIndex_ <= 0 || currIndex_ < LastIndex());
  if (!IsSelected()) return;
  if (navLeft.WasPerformedThisFrame()) Step(-1);
  if (navRight.WasPerformedThisFrame()) Step(1);
}

void ScrollableButton::ChangeIndex(int val) {
  Select();
  Step(val);
}

void ScrollableButton::Step(int step) {
  // Steps other than -1 and 1 are refused, as are those that would leave the list. From -1 a step
  // right leads to 0, but no step leads back from 0 to -1.
  const bool possible = (step == -1 && currIndex_ > 0) || (step == 1 && currIndex_ < LastIndex());
  if (!possible) return;
  currIndex_ += step;
  onValueChanged.Raise(currIndex_);
  UpdateTextField();
}

void ScrollableButton::UpdateTextField() {
  if (!textField) return;
  // An index outside the list, such as -1, or any index while the list is empty, reads
  // "Automatic".
  const bool isChosen = currIndex_ >= 0 && currIndex_ <= LastIndex();
  textField->SetText(MenuText(isChosen ? fields_[static_cast<size_t>(currIndex_)] : "Automatic"));
}

}  // namespace Scripts
