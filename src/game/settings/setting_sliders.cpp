/*
 * Connects sliders to numeric settings: Read fetches the stored value, and the public setters
 * store a new one and then pass it to Show. Two of the classes serve many settings each, choosing
 * a getter and setter by an enum field through AccessorsOf. The others are tied to a single
 * setting and call it directly.
 */
#include "engine/scene/type.h"
#include "game/settings/setting_widgets.h"

namespace Scripts::UI::Settings {
namespace {

using General::Sensitivity;
using General::SliderType;
using S = Singletons::SettingsController;

// Pointers to member functions, bound to no object: they are called on TheSettings() at the moment
// of use. Keeping both in one value means that reading and writing can't be matched to different
// settings by accident.
struct Accessors {
  float (S::*get)() const;
  void (S::*set)(float);
};

// The overload is picked by the enum's type. Both enums are scoped, so a number or a value of the
// other enum can't slip in without a cast.
Accessors AccessorsOf(Sensitivity sensitivity) {
  switch (sensitivity) {
    case Sensitivity::MouseX:
      return {&S::MouseSensitivityX, &S::SetMouseSensitivityX};
    case Sensitivity::MouseY:
      return {&S::MouseSensitivityY, &S::SetMouseSensitivityY};
    case Sensitivity::GamepadX:
      return {&S::GamepadSensitivityX, &S::SetGamepadSensitivityX};
    case Sensitivity::GamepadY:
      return {&S::GamepadSensitivityY, &S::SetGamepadSensitivityY};
    case Sensitivity::JoystickWebShootX:
      return {&S::joystickShootWebSensitivityX, &S::SetJoyStickShootWebSensitivityX};
    case Sensitivity::JoystickWebShootY:
      return {&S::joystickShootWebSensitivityY, &S::SetJoyStickShootWebSensitivityY};
  }
  // Reached only by a number that names no enumerator, for example one cast from an integer. The
  // switch has no default, which lets a compiler warn when a new enumerator lacks a case.
  throw std::out_of_range("sensitivity");
}

Accessors AccessorsOf(SliderType sliderType) {
  switch (sliderType) {
    case SliderType::MusicVolume:
      return {&S::MusicVolume, &S::SetMusicVolume};
    case SliderType::SoundVolume:
      return {&S::SoundVolume, &S::SetSoundVolume};
    case SliderType::UiVolume:
      return {&S::UiVolume, &S::SetUiVolume};
    case SliderType::DialogueVolume:
      return {&S::DialogueVolume, &S::SetDialogueVolume};
    case SliderType::MasterVolume:
      return {&S::MasterVolume, &S::SetMasterVolume};
    case SliderType::Brightness:
      return {&S::Brightness, &S::SetBrightness};
    case SliderType::Contrast:
      return {&S::Contrast, &S::SetContrast};
    case SliderType::Saturation:
      return {&S::Saturation, &S::SetSaturation};
    case SliderType::TrailerVolume:
      return {&S::TrailerVolume, &S::SetTrailerVolume};
  }
  // As above, a value outside the enum throws rather than falling back to some other setting.
  throw std::out_of_range("sliderType");
}

}  // namespace

class MouseSensitivitySlider : public SliderWidget {
 public:
  static void Describe(Type<MouseSensitivitySlider>& type) {
    type.Field("sensitivity", &MouseSensitivitySlider::sensitivity)
        .Operation("SetSensitivity", &MouseSensitivitySlider::SetSensitivity);
  }

  // Despite the class's name, the field may also select the gamepad's or the joystick's
  // sensitivity. The setting is written first, and Show then gets the value as passed in, not one
  // read back.
  void SetSensitivity(float value) {
    (TheSettings().*AccessorsOf(sensitivity).set)(value);
    Show(value);
  }

  Sensitivity sensitivity = Sensitivity::MouseX;

 private:
  // The accessors are looked up at every call, so a change of the field takes effect at the next
  // read. The outer parentheses are needed because a call binds more tightly than the .* operator.
  float Read() const override { return (TheSettings().*AccessorsOf(sensitivity).get)(); }
};

/// A volume or a colour adjustment.
class SettingsSlider : public SliderWidget {
 public:
  static void Describe(Type<SettingsSlider>& type) {
    type.Field("sliderType", &SettingsSlider::sliderType).Operation("SetValue", &SettingsSlider::SetValue);
  }

  // A sliderType outside the enum throws in AccessorsOf, before the setting or the display
  // changes.
  void SetValue(float value) {
    (TheSettings().*AccessorsOf(sliderType).set)(value);
    Show(value);
  }

  SliderType sliderType = SliderType::MusicVolume;

 private:
  float Read() const override { return (TheSettings().*AccessorsOf(sliderType).get)(); }
};

class QuestMarkerSlider : public SliderWidget {
 public:
  static void Describe(Type<QuestMarkerSlider>& type) {
    type.Operation("SetQuestMarkerSize", &QuestMarkerSlider::SetQuestMarkerSize);
  }

  // With one fixed setting there is nothing to look up, so neither an enum field nor AccessorsOf
  // is involved.
  void SetQuestMarkerSize(float value) {
    TheSettings().SetQuestMarkerSize(value);
    Show(value);
  }

 private:
  float Read() const override { return TheSettings().QuestMarkerSize(); }
};

class UISizeSlider : public SliderWidget {
 public:
  static void Describe(Type<UISizeSlider>& type) { type.Operation("SetUISize", &UISizeSlider::SetUISize); }

  void SetUISize(float value) {
    TheSettings().SetUISize(value);
    Show(value);
  }

 private:
  float Read() const override { return TheSettings().UISize(); }
};

/// The share of the screen's resolution that the scene is drawn at.
class ResolutionSlider : public SliderWidget {
 public:
  static void Describe(Type<ResolutionSlider>& type) {
    type.Operation("SetValue", &ResolutionSlider::SetValue);
  }

  void SetValue(float value) {
    // The setting is a whole number, and the cast drops the fraction instead of rounding: 75.8 is
    // stored as 75. MobileResolutionDropdown writes the same setting.
    TheSettings().SetMobileResolution(static_cast<int>(value));
    Show(value);
  }

 private:
  float Read() const override { return static_cast<float>(TheSettings().MobileResolution()); }
};

ENGINE_TYPE(MouseSensitivitySlider);
ENGINE_TYPE(SettingsSlider);
ENGINE_TYPE(QuestMarkerSlider);
ENGINE_TYPE(UISizeSlider);
ENGINE_TYPE(ResolutionSlider);

}  // namespace Scripts::UI::Settings
