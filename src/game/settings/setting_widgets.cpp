/*
 * Ties toggles, sliders and dropdowns to settings: on becoming active, a widget puts the present
 * setting on its control without raising the control's change event, and a dropdown also redraws
 * its shown entry after settings updates until it is disabled.
 */
#include "game/settings/setting_widgets.h"

#include "engine/scene/type.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/ui/menu_text.h"

namespace Scripts::UI::Settings {

ENGINE_TYPE(ToggleWidget);

void ToggleWidget::Describe(Type<ToggleWidget>& type) {
  type.Operation("SetToggle", &ToggleWidget::SetToggle);
}

// Showing a setting changes nothing: only the player's own change reaches the setter.
void ToggleWidget::OnEnable() { Ref(Owner().Get<Toggle>())->SetIsOnWithoutNotify(Read()); }

void SliderWidget::Show(float value) { Ref(Owner().Get<Slider>())->SetValueWithoutNotify(value); }

void DropdownWidget::OnEnable() {
  const Ref<Dropdown> dropdown = Owner().Get<Dropdown>();
  // Set before the value, so that the first entry shown already goes through the translation.
  dropdown->translate = MenuText;
  dropdown->SetValueWithoutNotify(Prepare(*dropdown));
  TheSettings().OnSettingsUpdated.Add(this, [dropdown] { dropdown->RefreshShownValue(); });
}

void DropdownWidget::OnDisable() {
  // The controller may already be gone when the widget is disabled, and its event with it.
  if (const auto settings = Singletons::SettingsController::Instance())
    settings->OnSettingsUpdated.Remove(this);
}

}  // namespace Scripts::UI::Settings
