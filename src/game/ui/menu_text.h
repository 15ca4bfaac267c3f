#pragma once

#include "engine/dialogue/localization.h"
#include "game/settings/settings_controller.h"

namespace Scripts {

/// A field of the text tables, in the language of the settings.
inline std::string MenuText(const std::string& field) {
  return Localization::Get().Text(field, Singletons::SettingsController::Instance()->GetLanguage());
}

}  // namespace Scripts
