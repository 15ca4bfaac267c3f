/*
 * Loads the player settings at creation, hands them to the window, the renderer, the text tables
 * and the volume profiles, and carries out later changes. Creation measures the display first,
 * because the frame rate and the upper bound of the stored resolution index come from it; then it
 * reads the store, and then it applies what it read. Setters with an effect outside the controller
 * bring that about first and end in `Change`, which saves the value and raises
 * `OnSettingsUpdated`. The performance overlay follows one frame after the start. Selectors get
 * their entries and present index here, in numbers that must agree with the index setters.
 */
#include "game/settings/settings_controller.h"

#include <fmt/format.h>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/platform/window.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/volume.h"
#include "engine/ui/performance_overlay.h"

namespace Scripts::Singletons {
namespace {

using General::DefaultSettingType;

Window& TheWindow() { return World::Current().Get<Window>(); }

// A language without an entry, such as English, gives an empty code; the test comes first because
// `at` throws on a missing key. The table is built once, on the first call.
std::string LanguageCode(SystemLanguage language) {
  using enum SystemLanguage;
  static const std::map<SystemLanguage, std::string> kCodes{
      {Chinese, "ch"},  {French, "fr"},  {German, "de"},  {Italian, "it"},
      {Japanese, "jp"}, {Russian, "ru"}, {Spanish, "es"}, {ChineseSimplified, "ch_simplified"}};
  return kCodes.contains(language) ? kCodes.at(language) : "";
}

}  // namespace

void SettingsController::OnCreate() {
  Singleton::OnCreate();
  // A copy that is not the instance stops here, so it neither reads the store nor touches the
  // window and the renderer.
  if (!IsInstance()) return;
  CalculateMaxSettings();
  LoadSettings();
}

void SettingsController::OnStart() { StartSequence(MetrixCor()); }

void SettingsController::CalculateMaxSettings() {
  const DisplayMode display = TheWindow().Display();
  maxResolution_ = {display.width, display.height};
  // Decided once before the loop, because the loop itself fills the list. Asking again for each
  // mode would stop after the first size.
  const bool takeModes = resolutions.empty();
  for (const DisplayMode& mode : TheWindow().DisplayModes()) {
    maxRefreshRate_ = std::max(maxRefreshRate_, mode.refreshRate);
    const IVec2 size(mode.width, mode.height);
    // Modes that differ only in refresh rate make one entry: 1920 x 1080 at 60 and at 144 is
    // listed once, while the highest rate, counted above this test, becomes 144.
    if (!takeModes || std::ranges::count(resolutions, size) > 0) continue;
    resolutions.push_back(size);
    // Pushed together with the size, so that a label and its resolution share one index.
    options.push_back(fmt::format("{} x {}", size.x, size.y));
  }
}

void SettingsController::LoadSettings() {
  TheWindow().SetTargetFrameRate(maxRefreshRate_);
  // Everything below applies members, so the store has to be read first.
  ReadStore();
  // The language setting decides, and the text tables follow it, so that menus and choice agree.
  Localization::Get().SetLanguage(LanguageCode(language_));
  World::Current().Get<Renderer>().SetQuality(qualityIndex_);
  ApplyColorAdjustments();
  OnSettingsUpdated.Raise();
  UpdateMobileResolution();
  TheWindow().SetFullscreen(fullscreen_);
}

/// The control scheme, the shoot mode, vertical sync and full screen start afresh on every run.
void SettingsController::ReadStore() {
  // The member's present value goes along with the key, so the initial values in the header act as
  // the defaults. Numbers also pass their lowest and highest value; flags and the language pass
  // none.
  const auto load = [&store = World::Current().Get<SaveStore>()](const char* key, auto& setting,
                                                                 auto... range) {
    setting = store.Load(key, setting, range...);
  };
  load("MouseSensitivityX", mouseSensitivityX_, 0.0f, 1.0f);
  load("MouseSensitivityY", mouseSensitivityY_, 0.0f, 1.0f);
  load("GamepadSensitivityX", gamepadSensitivityX_, 0.0f, 1.0f);
  load("GamepadSensitivityY", gamepadSensitivityY_, 0.0f, 1.0f);
  load("joystickShootWebSensitivityX", joystickShootWebSensitivityX_, 0.0f, 1.0f);
  load("joystickShootWebSensitivityY", joystickShootWebSensitivityY_, 0.0f, 1.0f);
  load("MouseInvertXAxis", mouseInvertXAxis_);
  load("MouseInvertYAxis", mouseInvertYAxis_);
  load("GamepadInvertXAxis", gamepadInvertXAxis_);
  load("GamepadInvertYAxis", gamepadInvertYAxis_);
  load("MasterVolume", masterVolume_, 0.0f, 1.0f);
  load("MusicVolume", musicVolume_, 0.0f, 1.0f);
  load("SoundVolume", soundVolume_, 0.0f, 1.0f);
  load("UiVolume", uiVolume_, 0.0f, 1.0f);
  load("DialogueVolume", dialogueVolume_, 0.0f, 1.0f);
  load("TrailerVolume", trailerVolume_, 0.0f, 1.0f);
  load("ArachnophobiaMode", arachnophobiaMode_);
  load("Sprint", sprint_);
  load("AutoZoom", autoZoom_);
  load("AutoStopSprint", autoStopSprint_);
  load("MultiTouch", multiTouch_);
  load("AlternativeQuickBuildButton", alternativeQuickBuildButton_);
  load("WaterWalking", waterWalking_);
  load("AdvanceBuildingMode", advanceBuildingMode_);
  load("QuestMarkerSize", questMarkerSize_, 0.0f, 3.0f);
  load("UISize", uiSize_, 0.25f, 3.0f);
  load("GrassShaderEnabled", grassShaderEnabled_);
  load("MetrixEnabled", metrixEnabled_);
  load("Language", language_);
  load("Brightness", brightness_, -3.0f, 3.0f);
  load("Saturation", saturation_, -100.0f, 100.0f);
  load("Contrast", contrast_, -100.0f, 100.0f);
  // The upper bound depends on the list that `CalculateMaxSettings` fills. With five resolutions
  // the range is -1 to 4, and with none it shrinks to -1 alone, which stands for no choice.
  load("ResolutionIndex", resolutionIndex_, -1, static_cast<int>(resolutions.size()) - 1);
  load("QualityIndex", qualityIndex_, 0, static_cast<int>(kQualityLevels.size()) - 1);
  load("MobileResolution", mobileResolution_, 0, 2);
}

Sequence SettingsController::MetrixCor() {
  // The overlay is looked up a frame later than the start, which gives objects that appear in the
  // same frame time to exist.
  co_await NextFrame();
  ApplyMetrix();
}

void SettingsController::ApplyMetrix() const {
  // A world without an overlay is no error; the flag is kept all the same.
  if (auto* overlay = World::Current().FindFirst<PerformanceOverlay>()) overlay->SetEnabled(metrixEnabled_);
}

void SettingsController::ApplyColorAdjustments() {
  for (const auto& profile : globalVolumeProfiles) {
    // Empty slots and profiles that have no colour adjustments are passed over, so this never adds
    // the effect to a profile. The others get all three values at once, whichever of them changed.
    if (!profile || !profile->colorAdjustments) continue;
    profile->colorAdjustments = {
        .postExposure = brightness_, .contrast = contrast_, .saturation = saturation_};
  }
}

/// The render scale draws the world at a share of the window's size; only the resolution sizes the window.
void SettingsController::UpdateMobileResolution() {
  // Maps 0, 1 and 2 to a scale of 0.5, 0.75 and 1.
  World::Current().Get<Renderer>().SetRenderScale(0.5f + 0.25f * static_cast<float>(mobileResolution_));
}

// Each setter has saved its own key, and only that: saving the other one too would write back this game's
// old value over another game's change.
void SettingsController::SaveSettings() { OnSettingsUpdated.Raise(); }

void SettingsController::SetControlScheme(General::ControlSchemeType value) {
  Change(controlScheme_, "ControlScheme", value);
}

void SettingsController::SetGrassShaderEnabled(bool value) {
  Change(grassShaderEnabled_, "GrassShaderEnabled", value);
}

void SettingsController::SetVSync(bool value) {
  // The window changes before `Change` raises the event, so listeners find it in its new state.
  TheWindow().SetVSync(value);
  Change(vSync_, "VSync", value);
}

void SettingsController::SetFullscreen(bool value) {
  TheWindow().SetFullscreen(value);
  Change(fullscreen_, "Fullscreen", value);
}

void SettingsController::SetQualityIndex(int value) {
  // The cast turns a negative index into a huge number, so this one comparison rejects -1 as well
  // as an index past the end. A rejected index is neither applied nor saved, and no event is
  // raised.
  if (static_cast<size_t>(value) >= kQualityLevels.size()) return;
  World::Current().Get<Renderer>().SetQuality(value);
  Change(qualityIndex_, "QualityIndex", value);
}

void SettingsController::SetResolutionIndex(int value) {
  if (static_cast<size_t>(value) >= resolutions.size()) return;
  const IVec2 size = resolutions[static_cast<size_t>(value)];
  // Passes the present full screen state along, so that choosing a size does not switch between
  // window and full screen.
  TheWindow().SetResolution(size.x, size.y, fullscreen_);
  Change(resolutionIndex_, "ResolutionIndex", value);
}

void SettingsController::SetMobileResolution(int value) {
  // Stored ahead of `Change` because `UpdateMobileResolution` takes no argument and reads the
  // member. `Change` then stores the same value again, which does no harm. The colour, overlay and
  // language setters below keep this order too.
  mobileResolution_ = value;
  UpdateMobileResolution();
  Change(mobileResolution_, "MobileResolution", value);
}

void SettingsController::SetBrightness(float value) {
  brightness_ = value;
  ApplyColorAdjustments();
  Change(brightness_, "Brightness", value);
}

void SettingsController::SetSaturation(float value) {
  saturation_ = value;
  ApplyColorAdjustments();
  Change(saturation_, "Saturation", value);
}

void SettingsController::SetContrast(float value) {
  contrast_ = value;
  ApplyColorAdjustments();
  Change(contrast_, "Contrast", value);
}

void SettingsController::SetMetrixEnabled(bool value) {
  metrixEnabled_ = value;
  ApplyMetrix();
  Change(metrixEnabled_, "MetrixEnabled", value);
}

void SettingsController::SetLanguage(SystemLanguage value) {
  language_ = value;
  // The text tables switch before the tracker is updated and before the event is raised, because
  // dropdowns redraw their translated entry on that event and would otherwise show the old
  // language.
  Localization::Get().SetLanguage(LanguageCode(value));
  DialogueSystem::Get().UpdateTracker();
  Change(language_, "Language", value);
}

void SettingsController::SetLanguage(int index) {
  if (index == 0) SetLanguageToEnglish();
  if (index == 1) SetLanguageToGerman();
}

void SettingsController::SetPhobia(int index) {
  // An index other than 0 and 1 changes nothing, whereas forms such as `SetSprintIndex` take
  // anything but 1 as off.
  if (index == 0 || index == 1) SetArachnophobiaMode(index == 1);
}

// Flags convert to 0 or 1, which are the positions of the two entries from `GetFields`. The
// resolution can be -1, when none has been chosen yet.
int SettingsController::GetDefaultValue(DefaultSettingType type) const {
  switch (type) {
    case DefaultSettingType::None:
      return 0;
    case DefaultSettingType::Language:
      return GetLanguage();
    case DefaultSettingType::Phobia:
      return arachnophobiaMode_;
    case DefaultSettingType::Resolution:
      return resolutionIndex_;
    case DefaultSettingType::Fullscreen:
      return fullscreen_;
    case DefaultSettingType::VSync:
      return vSync_;
    case DefaultSettingType::Quality:
      return qualityIndex_;
    case DefaultSettingType::MouseInvertX:
      return mouseInvertXAxis_;
    case DefaultSettingType::MouseInvertY:
      return mouseInvertYAxis_;
    case DefaultSettingType::GamepadInvertX:
      return gamepadInvertXAxis_;
    case DefaultSettingType::GamepadInvertY:
      return gamepadInvertYAxis_;
    case DefaultSettingType::Sprint:
      return sprint_;
    case DefaultSettingType::AutoZoom:
      return autoZoom_;
  }
  // Each case above returns, so only a type without a case gets here. There is no `default`, which
  // lets a compiler warn about an enumerator that was left out.
  throw std::out_of_range("type");
}

// The order of the entries is a contract with the index setters: for sprint, entry 1 is "Hold",
// and `SetSprintIndex(1)` stores true. Reordering a list would change what a choice means.
std::vector<std::string> SettingsController::GetFields(DefaultSettingType type) const {
  if (type == DefaultSettingType::Language) return {"English", "German", "French"};
  if (type == DefaultSettingType::Resolution) return options;
  if (type == DefaultSettingType::Sprint) return {"Toggle", "Hold"};
  if (type != DefaultSettingType::Quality) return {"Off", "On"};
  std::vector<std::string> names;
  names.reserve(std::size(kQualityLevels));
  // Keeps the order of the levels, so that a name's position is the index `SetQualityIndex`
  // accepts.
  for (const QualityLevel& level : kQualityLevels) names.emplace_back(level.name);
  return names;
}

}  // namespace Scripts::Singletons
