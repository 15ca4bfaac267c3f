/*
 * Holds the player settings as private members with a getter and a setter each, and tells
 * listeners about changes through one event. A plain setter goes straight to `Change`, which
 * stores the value, saves it under its key and raises `OnSettingsUpdated`; setters that also reach
 * the window, the renderer or other systems are defined in the source file. Selectors use a second
 * layer on top: they ask for entries and the present index by setting type, and call the index
 * forms, which translate into the ordinary setters. Listeners get no argument, so they read what
 * they need from the getters.
 */
#pragma once

#include "engine/storage/stores.h"
#include "game/core/singleton.h"
#include "game/settings/setting_types.h"

namespace Engine {
// Declaring the name is enough for the shared pointers below; code that works with a profile
// includes the full type.
class VolumeProfile;
}

namespace Scripts::Singletons {

/// Every player setting. A setter applies its value, saves it and raises `OnSettingsUpdated`, all at once.
class SettingsController : public Singleton<SettingsController> {
 public:
  using SettingsEvent = Event<>;

  // Middle of the range from 0 to 1 that `ReadStore` uses for the sensitivities.
  static constexpr float defaultSensitivity = 0.5f;
  static constexpr float defaultVolume = 1;

  static void Describe(Type<SettingsController>& type);

  float MouseSensitivityX() const { return mouseSensitivityX_; }
  float MouseSensitivityY() const { return mouseSensitivityY_; }
  float GamepadSensitivityX() const { return gamepadSensitivityX_; }
  float GamepadSensitivityY() const { return gamepadSensitivityY_; }
  float joystickShootWebSensitivityX() const { return joystickShootWebSensitivityX_; }
  float joystickShootWebSensitivityY() const { return joystickShootWebSensitivityY_; }
  bool MouseInvertXAxis() const { return mouseInvertXAxis_; }
  bool MouseInvertYAxis() const { return mouseInvertYAxis_; }
  bool GamepadInvertXAxis() const { return gamepadInvertXAxis_; }
  bool GamepadInvertYAxis() const { return gamepadInvertYAxis_; }
  float MasterVolume() const { return masterVolume_; }
  float MusicVolume() const { return musicVolume_; }
  float SoundVolume() const { return soundVolume_; }
  float UiVolume() const { return uiVolume_; }
  float DialogueVolume() const { return dialogueVolume_; }
  float TrailerVolume() const { return trailerVolume_; }
  bool ArachnophobiaMode() const { return arachnophobiaMode_; }
  bool Sprint() const { return sprint_; }
  bool AutoZoom() const { return autoZoom_; }
  bool AutoStopSprint() const { return autoStopSprint_; }
  bool MultiTouch() const { return multiTouch_; }
  bool AlternativeQuickBuildButton() const { return alternativeQuickBuildButton_; }
  bool WaterWalking() const { return waterWalking_; }
  bool AdvanceBuildingMode() const { return advanceBuildingMode_; }
  float QuestMarkerSize() const { return questMarkerSize_; }
  float UISize() const { return uiSize_; }
  // The method has the same name as its type, so inside this class the type needs its `General::`
  // prefix.
  General::WebShootMode WebShootMode() const { return webShootMode_; }
  General::ControlSchemeType ControlScheme() const { return controlScheme_; }
  bool VSync() const { return vSync_; }
  bool Fullscreen() const { return fullscreen_; }
  bool GrassShaderEnabled() const { return grassShaderEnabled_; }
  bool MetrixEnabled() const { return metrixEnabled_; }
  SystemLanguage Language() const { return language_; }
  float Brightness() const { return brightness_; }
  float Saturation() const { return saturation_; }
  float Contrast() const { return contrast_; }
  int ResolutionIndex() const { return resolutionIndex_; }
  int QualityIndex() const { return qualityIndex_; }
  int MobileResolution() const { return mobileResolution_; }

  // The setters in this group need nothing but `Change`, because whoever uses the value reads it
  // through the getter, at the latest on the event. The key has to match the one in `ReadStore`
  // letter for letter, or the choice is lost on the next run.
  void SetMouseSensitivityX(float value) { Change(mouseSensitivityX_, "MouseSensitivityX", value); }
  void SetMouseSensitivityY(float value) { Change(mouseSensitivityY_, "MouseSensitivityY", value); }
  void SetGamepadSensitivityX(float value) { Change(gamepadSensitivityX_, "GamepadSensitivityX", value); }
  void SetGamepadSensitivityY(float value) { Change(gamepadSensitivityY_, "GamepadSensitivityY", value); }
  void SetJoyStickShootWebSensitivityX(float value) {
    // This key begins with a small letter, unlike most of the others, and `ReadStore` spells it
    // the same way.
    Change(joystickShootWebSensitivityX_, "joystickShootWebSensitivityX", value);
  }
  void SetJoyStickShootWebSensitivityY(float value) {
    Change(joystickShootWebSensitivityY_, "joystickShootWebSensitivityY", value);
  }
  void SetMouseInvertXAxis(bool value) { Change(mouseInvertXAxis_, "MouseInvertXAxis", value); }
  void SetMouseInvertYAxis(bool value) { Change(mouseInvertYAxis_, "MouseInvertYAxis", value); }
  void SetGamepadInvertXAxis(bool value) { Change(gamepadInvertXAxis_, "GamepadInvertXAxis", value); }
  void SetGamepadInvertYAxis(bool value) { Change(gamepadInvertYAxis_, "GamepadInvertYAxis", value); }
  void SetMasterVolume(float value) { Change(masterVolume_, "MasterVolume", value); }
  void SetMusicVolume(float value) { Change(musicVolume_, "MusicVolume", value); }
  void SetSoundVolume(float value) { Change(soundVolume_, "SoundVolume", value); }
  void SetUiVolume(float value) { Change(uiVolume_, "UiVolume", value); }
  void SetDialogueVolume(float value) { Change(dialogueVolume_, "DialogueVolume", value); }
  void SetTrailerVolume(float value) { Change(trailerVolume_, "TrailerVolume", value); }
  // `BodyMovement` swaps the spider's model for the ball on the event that this raises.
  void SetArachnophobiaMode(bool value) { Change(arachnophobiaMode_, "ArachnophobiaMode", value); }
  void SetSprint(bool value) { Change(sprint_, "Sprint", value); }
  void SetAutoZoom(bool value) { Change(autoZoom_, "AutoZoom", value); }
  void SetAutoStopSprint(bool value) { Change(autoStopSprint_, "AutoStopSprint", value); }
  void SetMultiTouch(bool value) { Change(multiTouch_, "MultiTouch", value); }
  void SetAlternativeQuickBuildButton(bool value) {
    Change(alternativeQuickBuildButton_, "AlternativeQuickBuildButton", value);
  }
  // On the event, `BodyMovement` picks its other ground mask, so the change takes effect at once.
  void SetWaterWalking(bool value) { Change(waterWalking_, "WaterWalking", value); }
  void SetAdvancedBuildingMode(bool value) { Change(advanceBuildingMode_, "AdvanceBuildingMode", value); }
  void SetQuestMarkerSize(float value) { Change(questMarkerSize_, "QuestMarkerSize", value); }
  void SetUISize(float value) { Change(uiSize_, "UISize", value); }
  void SetWebShootMode(General::WebShootMode value) { Change(webShootMode_, "WebShootMode", value); }
  void SetControlScheme(General::ControlSchemeType value);
  void SetVSync(bool value);
  void SetFullscreen(bool value);
  void SetGrassShaderEnabled(bool value);
  void SetMetrixEnabled(bool value);
  void SetLanguage(SystemLanguage value);
  void SetBrightness(float value);
  void SetSaturation(float value);
  void SetContrast(float value);
  // An index outside the list is ignored, so the value cannot be set back to -1 once a resolution
  // has been chosen.
  void SetResolutionIndex(int value);
  void SetQualityIndex(int value);
  void SetMobileResolution(int value);

  // The forms that a selector calls with the index of its entry.
  void SetVSyncIndex(int index) { SetVSync(index == 1); }
  // Only 1 means on: index 1 gives true, while 0, or -1 for no selection, gives false. The index
  // forms of the other flags work alike.
  void SetFullscreenIndex(int index) { SetFullscreen(index == 1); }
  void SetSprintIndex(int index) { SetSprint(index == 1); }
  void SetAutoZoomIndex(int index) { SetAutoZoom(index == 1); }
  void SetMouseInvertXIndex(int index) { SetMouseInvertXAxis(index == 1); }
  void SetMouseInvertYIndex(int index) { SetMouseInvertYAxis(index == 1); }
  void SetGamepadInvertXIndex(int index) { SetGamepadInvertXAxis(index == 1); }
  void SetGamepadInvertYIndex(int index) { SetGamepadInvertYAxis(index == 1); }
  void SetPhobia(int index);
  void SetLanguage(int index);
  // Passing the enumerator selects the `SystemLanguage` overload; the `int` overload calls this
  // method in turn, so the two do not loop.
  void SetLanguageToEnglish() { SetLanguage(SystemLanguage::English); }
  void SetLanguageToGerman() { SetLanguage(SystemLanguage::German); }

  /// The index that a selector shows for the setting's present value.
  int GetDefaultValue(General::DefaultSettingType type) const;
  /// The text fields of a selector's entries.
  std::vector<std::string> GetFields(General::DefaultSettingType type) const;
  /// True for German.
  bool GetLanguage() const { return language_ == SystemLanguage::German; }

  /// Announces the settings. Every setter saves its own setting as it changes it, and nothing else.
  void SaveSettings();
  // Reads the stored step and sets the render scale, without saving or raising the event.
  void UpdateMobileResolution();

  // Slots may be empty. The profiles are shared, so a colour change shows wherever the same
  // profile is in use.
  std::vector<std::shared_ptr<VolumeProfile>> globalVolumeProfiles;
  /// Left empty, these two take the display's own resolutions, smallest first.
  std::vector<std::string> options;
  // Entry i of `options` labels entry i here. If content fills this list, no display mode is added
  // to either list, so content must then supply the labels as well, in the same order.
  std::vector<IVec2> resolutions;
  // Raised once after loading and again on each change. A listener that can go away must remove
  // itself, as `BodyMovement` does when it is disabled.
  SettingsEvent OnSettingsUpdated;

 private:
  void OnCreate() override;
  void OnStart() override;

  // Must run before `LoadSettings`, which uses the highest refresh rate and the number of
  // resolutions.
  void CalculateMaxSettings();
  void LoadSettings();
  void ReadStore();
  void ApplyColorAdjustments();
  void ApplyMetrix() const;
  Sequence MetrixCor();

  // T is deduced from the member and from the value, so both must have exactly the same type; an
  // `int` for a `float` setting does not compile. The value is not compared with the old one, so
  // setting the same value again still saves and raises the event.
  template <class T>
  void Change(T& setting, std::string_view key, T value) {
    // Stored before the event, so that listeners calling the getter see the new value.
    setting = value;
    World::Current().Get<SaveStore>().Save(key, value);
    OnSettingsUpdated.Raise();
  }

  IVec2 maxResolution_{0};
  // Starts at 0 so that the first mode's rate replaces it; it stays 0 if the display lists no
  // modes.
  int maxRefreshRate_ = 0;

  // The initial values from here on also serve as defaults, since `ReadStore` passes them to the
  // store.
  float mouseSensitivityX_ = defaultSensitivity;
  float mouseSensitivityY_ = defaultSensitivity;
  float gamepadSensitivityX_ = defaultSensitivity;
  float gamepadSensitivityY_ = defaultSensitivity;
  float joystickShootWebSensitivityX_ = defaultSensitivity;
  float joystickShootWebSensitivityY_ = defaultSensitivity;
  bool mouseInvertXAxis_ = false;
  bool mouseInvertYAxis_ = false;
  bool gamepadInvertXAxis_ = false;
  bool gamepadInvertYAxis_ = false;
  // Full volume, the top of the range from 0 to 1.
  float masterVolume_ = defaultVolume;
  float musicVolume_ = defaultVolume;
  float soundVolume_ = defaultVolume;
  float uiVolume_ = defaultVolume;
  float dialogueVolume_ = defaultVolume;
  float trailerVolume_ = defaultVolume;
  bool arachnophobiaMode_ = false;
  bool sprint_ = false;
  bool autoZoom_ = false;
  bool autoStopSprint_ = false;
  bool multiTouch_ = false;
  bool alternativeQuickBuildButton_ = false;
  bool waterWalking_ = false;
  bool advanceBuildingMode_ = false;
  float questMarkerSize_ = 1;
  // Loaded within 0.25 to 3, so the stored size never comes back as zero.
  float uiSize_ = 1;
  General::WebShootMode webShootMode_ = General::WebShootMode::Hold;
  General::ControlSchemeType controlScheme_ = General::ControlSchemeType::CameraBased;
  bool vSync_ = false;
  // Not read from the store, so each run begins in full screen; `LoadSettings` hands this value to
  // the window.
  bool fullscreen_ = true;
  bool grassShaderEnabled_ = false;
  bool metrixEnabled_ = false;
  SystemLanguage language_ = SystemLanguage::English;
  // Zero is the middle of each colour range: -3 to 3 for brightness, -100 to 100 for the other
  // two.
  float brightness_ = 0;
  float saturation_ = 0;
  float contrast_ = 0;
  // No resolution chosen yet; the index counts from 0 in `resolutions`.
  int resolutionIndex_ = -1;
  // A position in `kQualityLevels`, so it has to stay below the number of levels.
  int qualityIndex_ = 2;
  // The highest step, which draws at the full size: 0.5 + 0.25 * 2 = 1.
  int mobileResolution_ = 2;
};

}  // namespace Scripts::Singletons
