/*
 * Connects dropdowns to the settings in both directions. Prepare returns the index that matches
 * the stored setting, and the quality and resolution lists are also filled there. The public
 * setters are registered as operations and take the index of a chosen entry. An entry's position
 * therefore carries the meaning, and the order of a list must agree with what its setter expects.
 */
#include "engine/platform/window.h"

#include <fmt/format.h>
#include "engine/render/quality.h"
#include "engine/scene/type.h"
#include "engine/ui/dropdown.h"
#include "game/settings/setting_widgets.h"

namespace Scripts::UI::Settings {

class ControlSchemeDropdown : public DropdownWidget {
 public:
  enum class ControlScheme { Camera, Character };

  static void Describe(Type<ControlSchemeDropdown>& type) {
    type.Operation("SetControlScheme", &ControlSchemeDropdown::SetControlScheme);
  }

  void SetControlScheme(int controlSchemeIndex) {
    // Only index 1 means Character; any other index selects the camera scheme.
    const bool isCharacter = controlSchemeIndex == static_cast<int>(ControlScheme::Character);
    TheSettings().SetControlScheme(isCharacter ? General::ControlSchemeType::CharacterBased
                                               : General::ControlSchemeType::CameraBased);
  }

 private:
  // The cast works because ControlSchemeType lists its values in the same order as ControlScheme:
  // camera 0, character 1. Reordering either one would select the wrong entry.
  int Prepare(Dropdown&) override { return static_cast<int>(TheSettings().ControlScheme()); }
};

class LanguageDropdown : public DropdownWidget {
 public:
  enum class Languages { English, German };

  static void Describe(Type<LanguageDropdown>& type) {
    type.Operation("SetLanguage", &LanguageDropdown::SetLanguage);
  }

  void SetLanguage(int index) { TheSettings().SetLanguage(index); }

 private:
  int Prepare(Dropdown&) override {
    return static_cast<int>(TheSettings().GetLanguage() ? Languages::German : Languages::English);
  }
};

class MobileResolutionDropdown : public DropdownWidget {
 public:
  static void Describe(Type<MobileResolutionDropdown>& type) {
    type.Operation("SetResolution", &MobileResolutionDropdown::SetResolution);
  }

  // The index is stored unchanged, and Prepare returns the stored number as an index again.
  // ResolutionSlider writes the same setting.
  void SetResolution(int index) { TheSettings().SetMobileResolution(index); }

 private:
  int Prepare(Dropdown&) override { return TheSettings().MobileResolution(); }
};

class QualityDropdown : public DropdownWidget {
 public:
  static void Describe(Type<QualityDropdown>& type) {
    type.Operation("SetQuality", &QualityDropdown::SetQuality);
  }

  void SetQuality(int qualityIndex) { TheSettings().SetQualityIndex(qualityIndex); }

 private:
  int Prepare(Dropdown& dropdown) override {
    // Emptied first, or another call would append the levels a second time. The entries follow
    // kQualityLevels, so a position in the list is also the quality index.
    dropdown.options.clear();
    for (const QualityLevel& level : kQualityLevels) dropdown.options.emplace_back(level.name);
    return TheSettings().QualityIndex();
  }
};

/// The display's own resolutions. The settings list the same ones unless content gives them others.
class ResolutionDropdown : public DropdownWidget {
 public:
  static void Describe(Type<ResolutionDropdown>& type) {
    type.Operation("SetResolution", &ResolutionDropdown::SetResolution);
  }

  void SetResolution(int resolutionIndex) {
    // Looked up before anything is applied: an index outside the list, including -1 after the
    // cast, makes at() throw, and window and settings stay as they were.
    const IVec2 size = resolutions_.at(static_cast<size_t>(resolutionIndex));
    World::Current().Get<Window>().SetResolution(size.x, size.y, TheSettings().Fullscreen());
    TheSettings().SetResolutionIndex(resolutionIndex);
  }

 private:
  int Prepare(Dropdown& dropdown) override {
    const Window& window = World::Current().Get<Window>();
    // Both lists are cleared and filled together, so that entry n of the dropdown always stands
    // for resolutions_[n].
    resolutions_.clear();
    dropdown.options.clear();
    for (const DisplayMode& mode : window.DisplayModes()) {
      const IVec2 size(mode.width, mode.height);
      // Modes that share a size are listed once. Skipping them here keeps them out of the
      // numbering as well.
      if (std::ranges::count(resolutions_, size) > 0) continue;
      // An index of -1 is replaced by that of the window's present size. This runs before the
      // push, when the list's length equals the coming entry's index: for modes 1280x720, 1280x720
      // and 1920x1080 in a 1920x1080 window, that is 1. If no mode matches, nothing is stored
      // here.
      if (TheSettings().ResolutionIndex() == -1 && size == window.Resolution()) {
        TheSettings().SetResolutionIndex(static_cast<int>(resolutions_.size()));
      }
      resolutions_.push_back(size);
      dropdown.options.push_back(fmt::format("{} + {}", size.x, size.y));
    }
    return TheSettings().ResolutionIndex();
  }

  std::vector<IVec2> resolutions_;
};

ENGINE_TYPE(ControlSchemeDropdown);
ENGINE_TYPE(LanguageDropdown);
ENGINE_TYPE(MobileResolutionDropdown);
ENGINE_TYPE(QualityDropdown);
ENGINE_TYPE(ResolutionDropdown);

}  // namespace Scripts::UI::Settings
