#pragma once

namespace Scripts {

/// The numbers are those that saves hold: every language that a system may report, of which the menus offer
/// English and German, and which a stored choice keeps.
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};
static_assert(static_cast<int>(SystemLanguage::English) == 10 &&
              static_cast<int>(SystemLanguage::German) == 15 &&
              static_cast<int>(SystemLanguage::ChineseSimplified) == 40);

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
