// What content and playtests see of the settings.
#include "engine/render/volume.h"
#include "engine/scene/type.h"
#include "game/settings/settings_controller.h"

namespace Scripts::Singletons {
namespace {

using Self = SettingsController;

// Describes one setting as a property to read and an operation to change it. Getter and setter
// share T, so a mismatched pair, such as a `float` getter with a `bool` setter, does not compile.
// The two names are plain strings that nothing here compares with the methods, so a slip in one of
// them compiles unnoticed.
template <class T>
void Setting(Type<Self>& type, std::string_view name, T (Self::*get)() const, std::string_view setterName,
             void (Self::*set)(T)) {
  type.Property(name, get).Operation(setterName, set);
}

}  // namespace

ENGINE_TYPE(SettingsController);

// Content refers to the strings given here, not to the C++ names: renaming a method is harmless as
// long as its string stays, while changing a string breaks what uses it. `SetLanguage` goes
// through a lambda because it is overloaded, and its address alone would not say which form is
// meant; the lambda picks the one that takes a selector's index. The language therefore has no
// call of `Setting` below.
void SettingsController::Describe(Type<SettingsController>& type) {
  type.Inherit<Singleton>()
      .Field("globalVolumeProfiles", &Self::globalVolumeProfiles)
      .Field("options", &Self::options)
      .Field("resolutions", &Self::resolutions)
      .Property("Language", &Self::Language)
      .Operation("SetLanguage", [](Self& self, int index) { self.SetLanguage(index); })
      .Operation("SetLanguageToEnglish", &Self::SetLanguageToEnglish)
      .Operation("SetLanguageToGerman", &Self::SetLanguageToGerman)
      .Operation("SetPhobia", &Self::SetPhobia)
      .Operation("SetVSyncIndex", &Self::SetVSyncIndex)
      .Operation("SetFullscreenIndex", &Self::SetFullscreenIndex)
      .Operation("SetSprintIndex", &Self::SetSprintIndex)
      .Operation("SetAutoZoomIndex", &Self::SetAutoZoomIndex)
      .Operation("SetMouseInvertXIndex", &Self::SetMouseInvertXIndex)
      .Operation("SetMouseInvertYIndex", &Self::SetMouseInvertYIndex)
      .Operation("SetGamepadInvertXIndex", &Self::SetGamepadInvertXIndex)
      .Operation("SetGamepadInvertYIndex", &Self::SetGamepadInvertYIndex)
      .Operation("SaveSettings", &Self::SaveSettings);

  // From here on each setting is a pair. The getter has to be const and the setter has to take its
  // argument by value, because `Setting` spells out both pointer types.
  Setting(type, "MouseSensitivityX", &Self::MouseSensitivityX, "SetMouseSensitivityX",
          &Self::SetMouseSensitivityX);
  Setting(type, "MouseSensitivityY", &Self::MouseSensitivityY, "SetMouseSensitivityY",
          &Self::SetMouseSensitivityY);
  Setting(type, "GamepadSensitivityX", &Self::GamepadSensitivityX, "SetGamepadSensitivityX",
          &Self::SetGamepadSensitivityX);
  Setting(type, "GamepadSensitivityY", &Self::GamepadSensitivityY, "SetGamepadSensitivityY",
          &Self::SetGamepadSensitivityY);
  // The property starts with a small letter and the operation writes "JoyStick" with a capital S,
  // as the methods do, so neither name can be derived from the other.
  Setting(type, "joystickShootWebSensitivityX", &Self::joystickShootWebSensitivityX,
          "SetJoyStickShootWebSensitivityX", &Self::SetJoyStickShootWebSensitivityX);
  Setting(type, "joystickShootWebSensitivityY", &Self::joystickShootWebSensitivityY,
          "SetJoyStickShootWebSensitivityY", &Self::SetJoyStickShootWebSensitivityY);
  Setting(type, "MouseInvertXAxis", &Self::MouseInvertXAxis, "SetMouseInvertXAxis",
          &Self::SetMouseInvertXAxis);
  Setting(type, "MouseInvertYAxis", &Self::MouseInvertYAxis, "SetMouseInvertYAxis",
          &Self::SetMouseInvertYAxis);
  Setting(type, "GamepadInvertXAxis", &Self::GamepadInvertXAxis, "SetGamepadInvertXAxis",
          &Self::SetGamepadInvertXAxis);
  Setting(type, "GamepadInvertYAxis", &Self::GamepadInvertYAxis, "SetGamepadInvertYAxis",
          &Self::SetGamepadInvertYAxis);
  Setting(type, "MasterVolume", &Self::MasterVolume, "SetMasterVolume", &Self::SetMasterVolume);
  Setting(type, "MusicVolume", &Self::MusicVolume, "SetMusicVolume", &Self::SetMusicVolume);
  Setting(type, "SoundVolume", &Self::SoundVolume, "SetSoundVolume", &Self::SetSoundVolume);
  Setting(type, "UiVolume", &Self::UiVolume, "SetUiVolume", &Self::SetUiVolume);
  Setting(type, "DialogueVolume", &Self::DialogueVolume, "SetDialogueVolume", &Self::SetDialogueVolume);
  Setting(type, "TrailerVolume", &Self::TrailerVolume, "SetTrailerVolume", &Self::SetTrailerVolume);
  // Works on the same flag as `SetPhobia`, which takes a selector's index instead of a `bool`.
  Setting(type, "ArachnophobiaMode", &Self::ArachnophobiaMode, "SetArachnophobiaMode",
          &Self::SetArachnophobiaMode);
  // True corresponds to the selector's entry "Hold", false to "Toggle".
  Setting(type, "Sprint", &Self::Sprint, "SetSprint", &Self::SetSprint);
  Setting(type, "AutoZoom", &Self::AutoZoom, "SetAutoZoom", &Self::SetAutoZoom);
  Setting(type, "AutoStopSprint", &Self::AutoStopSprint, "SetAutoStopSprint", &Self::SetAutoStopSprint);
  Setting(type, "MultiTouch", &Self::MultiTouch, "SetMultiTouch", &Self::SetMultiTouch);
  Setting(type, "AlternativeQuickBuildButton", &Self::AlternativeQuickBuildButton,
          "SetAlternativeQuickBuildButton", &Self::SetAlternativeQuickBuildButton);
  Setting(type, "WaterWalking", &Self::WaterWalking, "SetWaterWalking", &Self::SetWaterWalking);
  // The property says "Advance" and the operation "Advanced"; putting "Set" before the property's
  // name would not find the operation.
  Setting(type, "AdvanceBuildingMode", &Self::AdvanceBuildingMode, "SetAdvancedBuildingMode",
          &Self::SetAdvancedBuildingMode);
  Setting(type, "QuestMarkerSize", &Self::QuestMarkerSize, "SetQuestMarkerSize", &Self::SetQuestMarkerSize);
  Setting(type, "UISize", &Self::UISize, "SetUISize", &Self::SetUISize);
  // T is an enumeration for this pair and the next, so these properties and operations deal in the
  // enumeration's own type and not in `int`.
  Setting(type, "WebShootMode", &Self::WebShootMode, "SetWebShootMode", &Self::SetWebShootMode);
  Setting(type, "ControlScheme", &Self::ControlScheme, "SetControlScheme", &Self::SetControlScheme);
  // The `bool` forms of vertical sync and full screen. `SetVSyncIndex` and `SetFullscreenIndex`
  // end in the same setters, so both ways save and announce the change alike.
  Setting(type, "VSync", &Self::VSync, "SetVSync", &Self::SetVSync);
  Setting(type, "Fullscreen", &Self::Fullscreen, "SetFullscreen", &Self::SetFullscreen);
  Setting(type, "GrassShaderEnabled", &Self::GrassShaderEnabled, "SetGrassShaderEnabled",
          &Self::SetGrassShaderEnabled);
  Setting(type, "MetrixEnabled", &Self::MetrixEnabled, "SetMetrixEnabled", &Self::SetMetrixEnabled);
  // A change to any of these three writes all three values into the volume profiles.
  Setting(type, "Brightness", &Self::Brightness, "SetBrightness", &Self::SetBrightness);
  Setting(type, "Saturation", &Self::Saturation, "SetSaturation", &Self::SetSaturation);
  Setting(type, "Contrast", &Self::Contrast, "SetContrast", &Self::SetContrast);
  // The resolution and quality operations ignore an index outside their lists, so after such a
  // call the property still gives the old value.
  Setting(type, "ResolutionIndex", &Self::ResolutionIndex, "SetResolutionIndex", &Self::SetResolutionIndex);
  Setting(type, "QualityIndex", &Self::QualityIndex, "SetQualityIndex", &Self::SetQualityIndex);
  Setting(type, "MobileResolution", &Self::MobileResolution, "SetMobileResolution",
          &Self::SetMobileResolution);
}

}  // namespace Scripts::Singletons
