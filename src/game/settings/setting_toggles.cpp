/*
 * Connects on/off switches to boolean settings, with Read fetching the stored value and SetToggle
 * writing a new one. For plain settings a template takes the getter and setter as arguments, and a
 * macro defines and registers a class per line. MouseAxisToggle instead picks its pair at run time
 * from a field, so one class covers several axes.
 */
#include "engine/scene/type.h"
#include "game/settings/setting_widgets.h"

namespace Scripts::UI::Settings {

using General::Sensitivity;
using Singletons::SettingsController;

/// A toggle for a setting that needs no more than its getter and its setter.
template <auto Getter, auto Setter>
class PlainToggle : public ToggleWidget {
  // Setter is a template argument, so the choice is fixed at compile time and the object stores
  // nothing for it. It must not be an overloaded member, because auto couldn't deduce which one is
  // meant.
  void SetToggle(bool value) override { (TheSettings().*Setter)(value); }
  bool Read() const override { return (TheSettings().*Getter)(); }
};

// NOLINTBEGIN(bugprone-macro-parentheses): a class name can't stand in parentheses.
#define SETTING_TOGGLE(Class, Getter, Setter)                                                    \
  class Class : public PlainToggle<&SettingsController::Getter, &SettingsController::Setter> {}; \
  ENGINE_TYPE(Class)
// NOLINTEND(bugprone-macro-parentheses)

SETTING_TOGGLE(AdvancedBuildingModeToggle, AdvanceBuildingMode, SetAdvancedBuildingMode);
// The names are given bare, since the macro itself puts &SettingsController:: in front of them.
// The getter comes first; swapping the two fails to compile, as their signatures differ.
SETTING_TOGGLE(AlternativeQuickBuildButtonToggle, AlternativeQuickBuildButton,
               SetAlternativeQuickBuildButton);
SETTING_TOGGLE(ArachnophobiaModeToggle, ArachnophobiaMode, SetArachnophobiaMode);
SETTING_TOGGLE(AutoStopSprintToggle, AutoStopSprint, SetAutoStopSprint);
SETTING_TOGGLE(FullscreenToggle, Fullscreen, SetFullscreen);
SETTING_TOGGLE(GrassShaderToggle, GrassShaderEnabled, SetGrassShaderEnabled);
SETTING_TOGGLE(LegacyJumpStyleToggle, ArachnophobiaMode,
               SetArachnophobiaMode);  // The ball jumps the old way.
SETTING_TOGGLE(MetrixToggle, MetrixEnabled, SetMetrixEnabled);
SETTING_TOGGLE(MultiTouchToggle, MultiTouch, SetMultiTouch);
SETTING_TOGGLE(VSyncToggle, VSync, SetVSync);
SETTING_TOGGLE(WaterWalkingToggle, WaterWalking, SetWaterWalking);

/// Inverts one axis of the mouse or the gamepad.
class MouseAxisToggle : public ToggleWidget {
 public:
  static void Describe(Type<MouseAxisToggle>& type) {
    // Inherit adds what the base class describes; the field then comes on top of it.
    type.Inherit<ToggleWidget>().Field("sensitivity", &MouseAxisToggle::sensitivity);
  }

  Sensitivity sensitivity = Sensitivity::MouseX;

 private:
  using S = SettingsController;

  // The pair is looked up at each call, so the field may change between calls. Here second is the
  // setter, and in Read first is the getter.
  void SetToggle(bool value) override { (TheSettings().*Accessors().second)(value); }
  bool Read() const override { return (TheSettings().*Accessors().first)(); }

  std::pair<bool (S::*)() const, void (S::*)(bool)> Accessors() const {
    switch (sensitivity) {
      case Sensitivity::MouseX:
        return {&S::MouseInvertXAxis, &S::SetMouseInvertXAxis};
      case Sensitivity::MouseY:
        return {&S::MouseInvertYAxis, &S::SetMouseInvertYAxis};
      case Sensitivity::GamepadX:
        return {&S::GamepadInvertXAxis, &S::SetGamepadInvertXAxis};
      case Sensitivity::GamepadY:
        return {&S::GamepadInvertYAxis, &S::SetGamepadInvertYAxis};
      // Sensitivity also has two JoystickWebShoot values, for which there is no inversion here.
      // With one of them both Read and SetToggle throw, and no setting is touched.
      default:
        throw std::out_of_range("sensitivity");
    }
  }
};

ENGINE_TYPE(MouseAxisToggle);

}  // namespace Scripts::UI::Settings
