// A widget sits on a control and ties it to one setting: it shows the setting whenever it becomes active, and
// content binds the control's change event to its one operation.
#pragma once

#include "game/settings/settings_controller.h"

namespace Engine {
class Dropdown;
}

namespace Scripts::UI::Settings {

inline Singletons::SettingsController& TheSettings() { return *Singletons::SettingsController::Instance(); }

class ToggleWidget : public Component {
 public:
  static void Describe(Type<ToggleWidget>& type);
  virtual void SetToggle(bool value) = 0;

 private:
  void OnEnable() override;
  virtual bool Read() const = 0;
};

class SliderWidget : public Component {
 protected:
  void OnEnable() override { Show(Read()); }
  /// Without the slider's change event.
  void Show(float value);
  virtual float Read() const = 0;
};

/// Its entries are fields of the text tables.
class DropdownWidget : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Makes the entries, unless content did, and returns the index to show.
  virtual int Prepare(Dropdown& dropdown) = 0;
};

}  // namespace Scripts::UI::Settings
