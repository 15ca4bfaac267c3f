#pragma once

namespace Scripts {

/// The numbers are those that saves hold.
enum class SystemLanguage {
  Chinese = 6,
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Russian = 30,
  Spanish = 34,
  ChineseSimplified = 40,
};

namespace General {

enum class ControlSchemeType { CameraBased, CharacterBased };
enum class WebShootMode { Hold, Toggle };
enum class Sensitivity { MouseX, MouseY, GamepadX, GamepadY, JoystickWebShootX, JoystickWebShootY };

enum class SliderType {
  MusicVolume,
  SoundVolume,
  UiVolume,
  DialogueVolume,
  MasterVolume,
  Brightness,
  Contrast,
  Saturation,
  TrailerVolume,
};

/// Which setting a selector shows.
enum class DefaultSettingType {
  None,
  Language,
  Phobia,
  Resolution,
  Fullscreen,
  VSync,
  Quality,
  MouseInvertX,
  MouseInvertY,
  GamepadInvertX,
  GamepadInvertY,
  Sprint,
  AutoZoom,
};

}  // namespace General
}  // namespace Scripts
